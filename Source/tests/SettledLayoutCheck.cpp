// Whether a routine left the layout settled, looked at as a user would find out: the
// previews show two controls with one ID, a reset changes the drawing, or the layout
// exported and imported again exports to other bytes.

#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "Source/tests/XMLLayoutFixture.h"

namespace {

// The first line where the two texts differ, with its number, both ways.
std::string FirstDifference(const std::string& before, const std::string& after) {
  std::istringstream a(before);
  std::istringstream b(after);
  std::string lineA;
  std::string lineB;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) return "no difference";
    if (!moreA || !moreB || lineA != lineB)
      return "line " + std::to_string(line) + ": \"" + (moreA ? lineA : "(end)") + "\" became \"" +
             (moreB ? lineB : "(end)") + "\"";
  }
}

}  // namespace

std::string XMLLayoutTest::WhatIsUnsettled(const std::string& formats) {
  std::map<std::string, std::string> namesByID;
  for (const LayerObject& object : ActiveLayerObjects()) {
    if (object.kind != "FormwrightControl") continue;
    const std::string& ID = object.parameters.at("ctrlID");
    const std::string& name = object.parameters.at("ctrlName");
    const auto [held, first] = namesByID.emplace(ID, name);
    if (!first) return "the controls \"" + held->second + "\" and \"" + name + "\" share the ID " + ID;
  }

  const std::string before = SavedDrawing();
  RunRoutine(kResetElements);
  const std::string reset = SavedDrawing();
  if (reset != before) return "a reset changed the drawing, " + FirstDifference(before, reset);

  const std::optional<std::string> exported = ExportTo("settled-check-first.xml");
  if (!exported) return "the layout was not exported";
  OpenEmptyDrawing("Dialog", formats);
  ImportFrom("settled-check-first.xml");
  const std::optional<std::string> again = ExportTo("settled-check-second.xml");
  if (again != exported)
    return "the export imported into a new drawing exported to other bytes, " +
           FirstDifference(*exported, again.value_or(""));
  return std::string();
}
