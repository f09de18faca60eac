#pragma once
// A step of a dialog run as these tests queue it: what the user did or expects to see
// in the item, marked as the test's own in the stand-in's messages.

#include <cstdint>
#include <string>

#include "planora/standin/Dialogs.h"

namespace cpp_test {

inline standin::DialogStep Step(standin::DialogStep::Kind kind, int32_t item, const std::string& text = "") {
  standin::DialogStep step;
  step.kind = kind;
  step.item = item;
  step.text = text;
  step.origin = "test step";
  return step;
}

}  // namespace cpp_test
