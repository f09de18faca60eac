// A control reaches the code generators through the visitor operation of its type.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "Formwright/Controls/ControlTypeNames.h"
#include "Formwright/Controls/tests/ControlsTestFixture.h"
#include "Formwright/Controls/tests/RecordingVisitor.h"

namespace controls_test {
namespace {

using namespace Formwright;

std::vector<std::string> Operations(const RecordingVisitor& visitor) {
  std::vector<std::string> operations;
  for (const ReceivedVisit& visit : visitor.Received()) operations.push_back(visit.operation);
  return operations;
}

using ControlVisitorTest = ControlsTest;

TEST_F(ControlVisitorTest, EveryTypeCallsItsOwnOperationOnceWithItsSettings) {
  for (const char* name : ControlType::kAll) {
    // Each operation is named after its type: kLWPopup is received by VisitLWPopup.
    const std::string expected = std::string("Visit") + (name + 1);
    for (const std::string& written : {std::string(name), Lower(name)}) {
      SCOPED_TRACE(written);
      const Made made = MakeControl(written.c_str());
      ASSERT_NE(made.control, nullptr);
      RecordingVisitor visitor;
      made.control->Accept(&visitor);
      ASSERT_EQ(Operations(visitor), std::vector<std::string>{expected});
      EXPECT_EQ(visitor.Received().front().data, made.control->GetControlData());

      made.control->Accept(nullptr);  // ignored
    }
  }
}

// A type text can change after the behaviour was made: a class that serves several
// types then calls nothing for a type that is none of them, while a class of one type
// does not look at the text.
TEST_F(ControlVisitorTest, ATypeTheClassDoesNotServe) {
  struct Case {
    const char* madeAs;
    const char* typeNow;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"kStaticText", "kSeparator", {}},
      {"kPushButton", "kCheckBox", {}},
      {"kCheckBox", "kRadioButton", {}},
      {"kEditTextBox", "kEditBox", {}},
      {"kListBox", "kList", {}},
      {"kTextPopup", "kImagePopup", {}},
      {"kSlider", "", {}},
      {"kTabPane", "kTabPanes", {}},
      {"kImagePanel", "kImagePopup", {}},
      {"kSeparator", "kCheckBox", {"VisitSeparator"}},
      {"kRadioButton", "", {"VisitRadioButton"}},
      {"kImagePopup", "kTextPopup", {"VisitImagePopup"}},
      {"kSymbolDisplayControl", "x", {"VisitSymbolDisplayControl"}},
      {"kCustomControl", "kTreeControl", {"VisitCustomControl"}},
      {"kTreeControl", "kCustomControl", {"VisitTreeControl"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.madeAs) + " now " + c.typeNow);
    const Made made = MakeControl(c.madeAs);
    ASSERT_NE(made.control, nullptr);
    made.control->GetControlData()->typeName = c.typeNow;
    RecordingVisitor visitor;
    made.control->Accept(&visitor);
    EXPECT_EQ(Operations(visitor), c.expected);
  }
}

}  // namespace
}  // namespace controls_test
