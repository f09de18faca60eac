// Formwright Menu keeps the selection on a layout layer consistent: several selected
// objects are reduced to the controls among them, and one selected link gives way to
// the control it starts from. Nothing but the selection changes.

#include <fstream>
#include <iterator>
#include <regex>

#include "PNFC/Math/HostPresets.h"
#include "modules/menu/tests/MenuModuleFixture.h"
#include "planora/contract/Services.h"
#include "planora/standin/MenuModules.h"

namespace {

namespace Svc = Planora::Services;
using ::testing::UnorderedElementsAreArray;

struct SelectionCase {
  std::vector<std::string> selected;
  std::vector<std::string> afterwards;
  // Whether the command redraws (it does whenever it acts on the selection).
  bool redrawn;
};

const SelectionCase kCases[] = {
    {{"control A", "link from A"}, {"control A"}, true},
    {{"link from A", "link from B"}, {}, true},
    {{"control A", "frame"}, {"control A"}, true},
    {{"control A", "control B"}, {"control A", "control B"}, true},
    {{"control B", "link from A"}, {"control B"}, true},
    // The link names its control's UUID in other letter case.
    {{"link from A"}, {"control A"}, true},
    {{"link from B"}, {"control B"}, true},
    {{"link from deleted"}, {}, true},
    // One object that is no link is left alone, undrawn.
    {{"frame"}, {"frame"}, false},
    {{"control A"}, {"control A"}, false},
    // The walk follows the first selected object's own list: the note of another
    // layer is not among "several selected".
    {{"control A", "note"}, {"control A", "note"}, false},
};

std::string ReadFixture(const std::string& name) {
  std::ifstream file(std::string(MENU_TEST_FIXTURES) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// A drawing as text, without the markers of its selection.
std::string WithoutSelection(const std::string& drawing) {
  return std::regex_replace(drawing, std::regex(" selected\n"), "\n");
}

Planora::HostRect gUpdated;
int32_t gUpdateFlag = 0;
int gUpdates = 0;

void PN_CDECL CapturingUpdateRect(Planora::HostRect* area, int32_t flag) {
  gUpdated = *area;
  gUpdateFlag = flag;
  ++gUpdates;
}

class SelectionRulesTest : public MenuModuleTest {
 protected:
  void SetUp() override {
    MenuModuleTest::SetUp();
    host_.Recorder().Start();  // these tests look at the services the code called
    LoadMenuModule(kMenu);
    ASSERT_EQ(Send(kMenu, 1, 0), 0);
  }

  void UserSelects(const std::vector<std::string>& names) {
    std::vector<Planora::HostHandle> objects;
    for (const std::string& name : names) objects.push_back(Named(name));
    standin::UserSelects(host_, objects);
  }

  std::vector<std::string> Selected() {
    std::vector<std::string> names;
    for (const auto& [handle, object] : host_.Drawing().Content().Objects())
      if (object.selected) names.push_back(object.name);
    return names;
  }

  std::size_t Redraws() {
    const std::size_t invalidated = host_.Recorder().CallsOf(Svc::InvalidateRect::kNumber).size();
    EXPECT_EQ(host_.Recorder().CallsOf(Svc::RedrawRect::kNumber).size(), invalidated);
    EXPECT_EQ(host_.Recorder().CallsOf(Svc::UpdateRect::kNumber).size(), invalidated);
    return invalidated;
  }
};

TEST_F(SelectionRulesTest, OnALayoutLayerTheSelectionBecomesWhatTheRulesSay) {
  const std::string fixture = ReadFixture("selection.drawing");
  for (const SelectionCase& c : kCases) {
    SCOPED_TRACE(::testing::PrintToString(c.selected));
    OpenDrawing(fixture);
    const std::string before = WithoutSelection(SavedDrawing());
    host_.Recorder().Clear();

    UserSelects(c.selected);
    EXPECT_THAT(Selected(), UnorderedElementsAreArray(c.afterwards));
    EXPECT_EQ(Redraws(), c.redrawn ? 1u : 0u);
    // The command's own change brings the message once more, and then it rests.
    EXPECT_LT(host_.Notifications().latestDeliveryRounds, standin::kSelectionDeliveryRounds);
    EXPECT_EQ(WithoutSelection(SavedDrawing()), before);
  }
}

TEST_F(SelectionRulesTest, OnALayerWithoutLayoutDataTheSelectionIsNeverChanged) {
  const std::string fixture =
      std::regex_replace(ReadFixture("selection.drawing"), std::regex("  data \"LDOD\" 2A\n"), "");
  for (const SelectionCase& c : kCases) {
    SCOPED_TRACE(::testing::PrintToString(c.selected));
    OpenDrawing(fixture);
    host_.Recorder().Clear();
    UserSelects(c.selected);
    EXPECT_THAT(Selected(), UnorderedElementsAreArray(c.selected));
    EXPECT_EQ(Redraws(), 0u);
  }
}

TEST_F(SelectionRulesTest, TheWholeDrawingIsRedrawnWithTheInvertedRectangle) {
  host_.SetService(Svc::UpdateRect::kNumber, reinterpret_cast<void*>(&CapturingUpdateRect));
  gUpdates = 0;
  OpenDrawing(ReadFixture("selection.drawing"));
  UserSelects({"link from B"});
  ASSERT_EQ(gUpdates, 1);
  const Planora::HostRect inverted = PNFC::Math::InvertedMaximalRect();
  EXPECT_EQ(gUpdated.top, inverted.top);
  EXPECT_EQ(gUpdated.left, inverted.left);
  EXPECT_EQ(gUpdated.bottom, inverted.bottom);
  EXPECT_EQ(gUpdated.right, inverted.right);
  EXPECT_EQ(gUpdateFlag, 1);
}

TEST_F(SelectionRulesTest, AfterTerminateTheSelectionIsNoLongerWatched) {
  ASSERT_EQ(Send(kMenu, 2, 0), 0);
  OpenDrawing(ReadFixture("selection.drawing"));
  UserSelects({"control A", "link from A"});
  EXPECT_THAT(Selected(), UnorderedElementsAreArray({"control A", "link from A"}));
}

}  // namespace
