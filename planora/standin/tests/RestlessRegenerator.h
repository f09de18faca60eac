#pragma once
// A regenerator under which no layout ever settles, for the tests of what a routine
// tells the user then: each regeneration moves every other object of the kind on the
// active layer one unit to the right.

#include <string>

#include "planora/standin/Drawing.h"
#include "planora/standin/ParametricModules.h"

inline void InstallRestlessRegenerator(standin::DrawingModel& drawing, const std::string& kind) {
  drawing.SetRegenerator([&drawing, kind](Planora::HostHandle object) {
    standin::DrawingContent& content = drawing.Content();
    for (const Planora::HostHandle member : content.Find(content.ActiveLayer())->members)
      if (member != object && standin::ParametricKindOf(member) == kind) content.Find(member)->matrix.offset[0] += 1.0;
  });
}
