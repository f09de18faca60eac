// The preview each control class draws into its "FormwrightControl" object, the size it
// stores, and the order of its last steps. The stand-in measures a text 6 units per
// character and 10 high, its insertion point at the bottom left, and gives an empty
// text no bounds.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "Formwright/Controls/CControlFactory.h"
#include "Formwright/Controls/ControlTypeNames.h"
#include "Formwright/Controls/tests/ControlsTestFixture.h"
#include "PNFC/Objects/PNCannotCreateObjectException.h"
#include "planora/contract/Services.h"
#include "planora/standin/Drawing.h"
#include "planora/standin/DrawingShapes.h"

namespace controls_test {
namespace {

using namespace Formwright;
namespace Svc = Planora::Services;
namespace ObjectType = standin::ObjectType;

// An owner whose links note what the preview had done by the time they were updated.
class LinkWatchingOwner : public CFWControl {
 public:
  using CFWControl::CFWControl;
  void UpdateLinks() override {
    ++updates;
    if (watched != nullptr) groupSizeAtUpdate = watched->groupSize;
    membersAtUpdate = standin::Host::Current().Drawing().Content().Find(GetHandle())->members.size();
    reordersAtUpdate = standin::Host::Current().Recorder().CallsOf(Svc::ReorderObject::kNumber).size();
  }
  // The settings of the behaviour drawn for this owner.
  const CControlData* watched = nullptr;
  int updates = 0;
  PNFC::Math::PNPoint2D groupSizeAtUpdate;
  std::size_t membersAtUpdate = 0;
  std::size_t reordersAtUpdate = 0;
};

// Whole numbers as they are; a negative zero reads as 0.
std::string Number(double value) {
  if (value == 0) value = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

class ControlPreviewTest : public ControlsTest {
 protected:
  void TearDown() override {
    for (CCommonControl* control : controls_) CControlFactory::Destroy(control);
    controls_.clear();
    owners_.clear();
    ControlsTest::TearDown();
  }

  // A control of the type, with its behaviour made by the factory and its settings
  // loaded, drawing without ID labels unless a test asks for them.
  CCommonControl& NewControl(const char* typeName) {
    owners_.push_back(std::make_unique<LinkWatchingOwner>(NewControlObject(typeName)));
    CCommonControl* control = CControlFactory::Instance()->Create(owners_.back().get());
    EXPECT_NE(control, nullptr) << typeName;
    controls_.push_back(control);
    control->GetControlData()->LoadFromObject(owners_.back()->GetHandle());
    owners_.back()->watched = control->GetControlData();
    control->GetLayoutData().SetShowControlIDs(false);
    return *control;
  }
  LinkWatchingOwner& OwnerOf(const CCommonControl& control) {
    return static_cast<LinkWatchingOwner&>(*control.GetOwner());
  }

  // Draws the control as a regeneration of its object does.
  void Draw(CCommonControl& control) {
    standin::DrawingModel::RegenerationScope regenerating(host_.Drawing(), control.GetOwner()->GetHandle());
    control.Draw();
  }

  const standin::DrawingObject& ObjectOf(Planora::HostHandle handle) {
    const standin::DrawingObject* found = host_.Drawing().Content().Find(handle);
    EXPECT_NE(found, nullptr);
    return *found;
  }
  std::vector<Planora::HostHandle> Members(const CCommonControl& control) {
    return ObjectOf(control.GetOwner()->GetHandle()).members;
  }

  // A member as "kind [left top right bottom]", a text with its characters, a line
  // with its ends in drawing direction.
  std::string Describe(Planora::HostHandle member) {
    const standin::DrawingObject& object = ObjectOf(member);
    std::string kind;
    switch (object.type) {
      case ObjectType::kText:
        kind = "text \"" + object.text + "\"";
        break;
      case ObjectType::kPolygon:
        kind = object.closed ? "polygon" : "open polygon";
        break;
      case ObjectType::kLine:
        return "line (" + Number(object.start.x) + " " + Number(object.start.y) + ")-(" + Number(object.end.x) + " " +
               Number(object.end.y) + ")";
      case ObjectType::kArc:
        kind = "circle";
        break;
      default:
        kind = "type " + std::to_string(object.type);
        break;
    }
    const std::optional<Planora::HostRect> box = standin::BoundsOf(host_.Drawing().Content(), member);
    if (!box) return kind + " without bounds";
    return kind + " [" + Number(box->left) + " " + Number(box->top) + " " + Number(box->right) + " " +
           Number(box->bottom) + "]";
  }
  std::vector<std::string> DescribeMembers(const CCommonControl& control) {
    std::vector<std::string> described;
    for (Planora::HostHandle member : Members(control)) described.push_back(Describe(member));
    return described;
  }

 private:
  std::vector<std::unique_ptr<LinkWatchingOwner>> owners_;
  std::vector<CCommonControl*> controls_;
};

struct PreviewCase {
  const char* type;
  const char* label;
  bool checked;
  int32_t width;
  int32_t height;
  std::vector<std::string> members;
};

void PrintTo(const PreviewCase& c, std::ostream* out) {
  *out << c.type << " labelled \"" << c.label << "\"" << (c.checked ? ", checked" : "") << ", " << c.width << " by "
       << c.height;
}

class ControlPreviewTableTest : public ControlPreviewTest, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(ControlPreviewTableTest, DrawsItsShapesIntoTheObjectAndStoresTheDrawnSize) {
  const PreviewCase& c = GetParam();
  CCommonControl& control = NewControl(c.type);
  control.GetControlData()->label = c.label;
  control.GetControlData()->checkValue = c.checked;
  Draw(control);

  EXPECT_EQ(DescribeMembers(control), c.members);
  EXPECT_EQ(control.GetControlData()->drawWidth, c.width);
  EXPECT_EQ(control.GetControlData()->drawHeight, c.height);
  EXPECT_EQ(OwnerOf(control).updates, 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, ControlPreviewTableTest,
    ::testing::Values(
        // The text alone: the type name, or the label.
        PreviewCase{ControlType::kSeparator, "ignored", false, 60, 10, {"text \"kSeparator\" [0 10 60 0]"}},
        PreviewCase{ControlType::kStaticText, "Hello", false, 30, 10, {"text \"Hello\" [0 10 30 0]"}},
        // A box as large as the type name; the measuring text is gone.
        PreviewCase{
            ControlType::kTextPopup, "", false, 60, 10, {"polygon [0 0 60 -10]", "text \"kTextPopup\" [0 10 60 0]"}},
        PreviewCase{ControlType::kSlider, "", false, 42, 10, {"polygon [0 0 42 -10]", "text \"kSlider\" [0 10 42 0]"}},
        // Twice as wide and five times as tall as the type name.
        PreviewCase{
            ControlType::kListBox, "", false, 96, 50, {"polygon [0 0 96 -50]", "text \"kListBox\" [0 10 48 0]"}},
        PreviewCase{ControlType::kTreeControl,
                    "",
                    false,
                    144,
                    50,
                    {"polygon [0 0 144 -50]", "text \"kTreeControl\" [0 10 72 0]"}},
        PreviewCase{ControlType::kCustomControl,
                    "",
                    false,
                    168,
                    50,
                    {"polygon [0 0 168 -50]", "text \"kCustomControl\" [0 10 84 0]"}},
        PreviewCase{ControlType::kSymbolDisplayControl,
                    "",
                    false,
                    252,
                    50,
                    {"polygon [0 0 252 -50]", "text \"kSymbolDisplayControl\" [0 10 126 0]"}},
        // Squares as wide as their fixed text.
        PreviewCase{ControlType::kImagePanel,
                    "",
                    false,
                    78,
                    78,
                    {"polygon [0 0 78 -78]", "text \"<image panel>\" [0 10 78 0]"}},
        PreviewCase{ControlType::kImagePopup,
                    "",
                    false,
                    78,
                    78,
                    {"polygon [0 0 78 -78]", "text \"<image popup>\" [0 10 78 0]"}},
        // A mark one text height square, the label moved one and a half heights right.
        PreviewCase{
            ControlType::kCheckBox, "Yes", false, 33, 10, {"text \"Yes\" [15 10 33 0]", "polygon [0 0 10 -10]"}},
        // The cross ends one tenth of the height inside the square.
        PreviewCase{ControlType::kCheckBox,
                    "Yes",
                    true,
                    33,
                    10,
                    {"text \"Yes\" [15 10 33 0]", "polygon [0 0 10 -10]", "line (1 -1)-(9 -9)", "line (9 -1)-(1 -9)"}},
        PreviewCase{
            ControlType::kRadioButton, "Yes", false, 33, 10, {"text \"Yes\" [15 10 33 0]", "circle [0 0 10 -10]"}},
        // The dot's radius is 0.3 text heights.
        PreviewCase{ControlType::kRadioButton,
                    "Yes",
                    true,
                    33,
                    10,
                    {"text \"Yes\" [15 10 33 0]", "circle [0 0 10 -10]", "circle [2 -2 8 -8]"}},
        // A label without extent collapses the mark and the size.
        PreviewCase{ControlType::kCheckBox,
                    "",
                    true,
                    0,
                    0,
                    {"text \"\" without bounds", "polygon [0 0 0 0]", "line (0 0)-(0 0)", "line (0 0)-(0 0)"}},
        PreviewCase{ControlType::kRadioButton, "", false, 0, 0, {"text \"\" without bounds", "circle [0 0 0 0]"}},
        // The label is moved by a fifth of its height, inside a box that far wider on each side.
        PreviewCase{
            ControlType::kPushButton, "OK", false, 16, 10, {"polygon [0 0 16 -10]", "text \"OK\" [2 10 14 0]"}}),
    [](const ::testing::TestParamInfo<PreviewCase>& info) {
      return std::string(info.param.type + 1) + (info.param.checked ? "Checked" : "") +
             (*info.param.label == '\0' ? "Unlabelled" : "") + std::to_string(info.index);
    });

TEST_F(ControlPreviewTest, APushButtonIsARectangleWithCornersCutByAThirdOfItsHeightInWholeUnits) {
  CCommonControl& control = NewControl(ControlType::kPushButton);
  control.GetControlData()->label = "Cancel";  // 36 by 10: W = 36 + 2 + 2, H = 10, c = 3
  Draw(control);

  ASSERT_EQ(Members(control).size(), 2u);
  const standin::DrawingObject& outline = ObjectOf(Members(control)[0]);
  std::vector<std::string> corners;
  for (const standin::Vertex& vertex : outline.vertices)
    corners.push_back(Number(vertex.point.x) + " " + Number(vertex.point.y) + (vertex.kind == 0 ? "" : " curved"));
  EXPECT_EQ(corners, (std::vector<std::string>{"0 -3", "3 0", "37 0", "40 -3", "40 -7", "37 -10", "3 -10", "0 -7"}));
  EXPECT_TRUE(outline.closed);
  EXPECT_EQ(control.GetControlData()->drawWidth, 40);
}

TEST_F(ControlPreviewTest, AnEditBoxIsFiveTextHeightsTallOnlyWhenItsLineCountReadsAsMoreThanOne) {
  const struct {
    const char* lines;
    int32_t height;
  } cases[] = {{"2", 50}, {"12", 50}, {"1", 10}, {"0", 10}, {"", 10}, {"abc", 10}, {"-4", 10}};
  for (const auto& c : cases) {
    CCommonControl& control = NewControl(ControlType::kEditTextBox);
    control.GetControlData()->linesCount = c.lines;
    Draw(control);
    EXPECT_EQ(control.GetControlData()->drawWidth, 72) << c.lines;
    EXPECT_EQ(control.GetControlData()->drawHeight, c.height) << c.lines;
    EXPECT_EQ(DescribeMembers(control), (std::vector<std::string>{"polygon [0 0 72 -" + std::to_string(c.height) + "]",
                                                                  "text \"kEditTextBox\" [0 10 72 0]"}))
        << c.lines;
  }
}

TEST_F(ControlPreviewTest, TheLooksOfBoxAndTextDependOnTheKind) {
  CCommonControl& edit = NewControl(ControlType::kEditRealBox);
  CCommonControl& list = NewControl(ControlType::kListBrowser);
  Draw(edit);
  Draw(list);
  const standin::Attributes defaults = host_.Drawing().Content().Defaults();
  constexpr int16_t kNone = 0, kSolidFill = 1, kSolidPen = 2;

  // An edit box: an unfilled framed box and a text filled in grey.
  const standin::Attributes& editBox = ObjectOf(Members(edit)[0]).attributes;
  EXPECT_EQ(editBox.fillPattern, kNone);
  EXPECT_EQ(editBox.penPattern, kSolidPen);
  EXPECT_EQ(editBox.colors[2], kBlackIndex);
  const standin::Attributes& editText = ObjectOf(Members(edit)[1]).attributes;
  EXPECT_EQ(editText.fillPattern, kSolidFill);
  EXPECT_EQ(editText.colors[1], kGrey200Index);

  // Others: a solid box and an unfilled text in the colours of a new object.
  const standin::Attributes& listBox = ObjectOf(Members(list)[0]).attributes;
  EXPECT_EQ(listBox.fillPattern, kSolidFill);
  EXPECT_EQ(listBox.penPattern, kSolidPen);
  EXPECT_EQ(listBox.colors[1], defaults.colors[1]);
  EXPECT_EQ(listBox.colors[2], defaults.colors[2]);
  const standin::Attributes& listText = ObjectOf(Members(list)[1]).attributes;
  EXPECT_EQ(listText.fillPattern, kNone);
  EXPECT_EQ(listText.penPattern, kSolidPen);
  EXPECT_EQ(listText.colors[1], defaults.colors[1]);
}

TEST_F(ControlPreviewTest, ACheckedRadioButtonHasABlackDotInAGreyRing) {
  CCommonControl& control = NewControl(ControlType::kRadioButton);
  control.GetControlData()->checkValue = true;
  Draw(control);
  ASSERT_EQ(Members(control).size(), 3u);
  EXPECT_EQ(ObjectOf(Members(control)[1]).attributes.colors[1], kGrey200Index);
  EXPECT_EQ(ObjectOf(Members(control)[2]).attributes.colors[1], kBlackIndex);
  EXPECT_EQ(ObjectOf(Members(control)[2]).attributes.fillPattern, 1);
}

// The stand-in puts the reordered object just after the reference, so the label is drawn over the text.
TEST_F(ControlPreviewTest, TheIDLabelIsOrderedAgainstTheTextAndTheLinksComeLast) {
  CCommonControl& control = NewControl(ControlType::kListBox);
  control.GetLayoutData().SetShowControlIDs(true);
  host_.Recorder().Clear();
  Draw(control);

  const std::vector<Planora::HostHandle> members = Members(control);
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(Describe(members[0]), "polygon [0 0 96 -50]");
  EXPECT_EQ(Describe(members[1]), "text \"kListBox\" [0 10 48 0]");
  EXPECT_EQ(members[2], control.GetIDLabel());

  const std::vector<standin::RecordedCall> reorders = host_.Recorder().CallsOf(Svc::ReorderObject::kNumber);
  ASSERT_EQ(reorders.size(), 1u);
  EXPECT_EQ(std::get<const void*>(reorders[0].arguments.at(0)), control.GetIDLabel());
  EXPECT_EQ(std::get<const void*>(reorders[0].arguments.at(1)), members[1]);
  EXPECT_EQ(OwnerOf(control).updates, 1);
  EXPECT_EQ(OwnerOf(control).reordersAtUpdate, 1u);
  EXPECT_EQ(OwnerOf(control).membersAtUpdate, 3u);
}

TEST_F(ControlPreviewTest, WithoutIDsTheOrderIsAskedWithANullLabel) {
  CCommonControl& control = NewControl(ControlType::kStaticText);
  control.GetControlData()->label = "Name";
  host_.Recorder().Clear();
  Draw(control);

  const std::vector<standin::RecordedCall> reorders = host_.Recorder().CallsOf(Svc::ReorderObject::kNumber);
  ASSERT_EQ(reorders.size(), 1u);
  EXPECT_EQ(std::get<const void*>(reorders[0].arguments.at(0)), nullptr);
  EXPECT_EQ(std::get<const void*>(reorders[0].arguments.at(1)), Members(control).at(0));
  EXPECT_EQ(Members(control).size(), 1u);
}

// kStaticTextGroup is 16 characters: 96 by 10.
TEST_F(ControlPreviewTest, AGroupFrameHoldsItsGroupSizeAndHalfATextHeightAndRedrawsTheSame) {
  const struct {
    double x, y;
    int32_t width, height;
  } cases[] = {
      {0, 0, 96, 10},                       // at least the type name
      {200.7, -120, 205, 125},              // truncated toward zero
      {100, 3, 105, 10},                    // the height's size counts by its magnitude, still at least the name's
      {1e12, -1e12, INT32_MAX, INT32_MAX},  // a damaged size is held at the largest stored size
  };
  for (const auto& c : cases) {
    CCommonControl& control = NewControl(ControlType::kStaticTextGroup);
    CControlData& data = *control.GetControlData();
    data.hasFrame = true;
    data.groupSize.Set(c.x, c.y);
    Draw(control);
    EXPECT_EQ(data.drawWidth, c.width) << c.x;
    EXPECT_EQ(data.drawHeight, c.height) << c.x;
    EXPECT_EQ(DescribeMembers(control),
              (std::vector<std::string>{"polygon [0 0 " + Number(c.width) + " " + Number(-double(c.height)) + "]",
                                        "text \"kStaticTextGroup\" [0 10 96 0]"}))
        << c.x;
    // The size is written back after the links, without the half height.
    EXPECT_EQ(OwnerOf(control).groupSizeAtUpdate.x, c.x);
    EXPECT_EQ(data.groupSize.x, c.width - 5.0);
    EXPECT_EQ(data.groupSize.y, 5.0 - c.height);

    Draw(control);
    EXPECT_EQ(data.drawWidth, c.width) << c.x;
    EXPECT_EQ(data.drawHeight, c.height) << c.x;
  }
}

TEST_F(ControlPreviewTest, AnUnframedGroupIsARedRectangleWithoutTextOrOrder) {
  CCommonControl& control = NewControl(ControlType::kTabPane);
  control.GetControlData()->hasFrame = false;
  control.GetControlData()->groupSize.Set(50, -40);
  control.GetLayoutData().SetShowControlIDs(true);
  host_.Recorder().Clear();
  Draw(control);

  // "kTabPane" is 48 by 10: 55 by 45.
  const std::vector<Planora::HostHandle> members = Members(control);
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[0], control.GetIDLabel());
  EXPECT_EQ(Describe(members[1]), "polygon [0 0 55 -45]");
  const standin::Attributes& frame = ObjectOf(members[1]).attributes;
  EXPECT_EQ(frame.colors[2], kRedIndex);
  EXPECT_EQ(frame.fillPattern, 0);
  EXPECT_EQ(frame.penPattern, 2);
  EXPECT_TRUE(host_.Recorder().CallsOf(Svc::ReorderObject::kNumber).empty());
  EXPECT_EQ(OwnerOf(control).updates, 1);
}

// The wrapper raises for a polygon Planora cannot make; the measuring text is gone by then.
TEST_F(ControlPreviewTest, APolygonPlanoraCannotMakeRaisesAndLeavesNoText) {
  CCommonControl& control = NewControl(ControlType::kSlider);
  host_.RemoveService(Svc::CreatePolygon::kNumber);
  EXPECT_THROW(Draw(control), PNFC::PNObjects::PNCannotCreateObjectException);
  EXPECT_TRUE(Members(control).empty());
  EXPECT_EQ(OwnerOf(control).updates, 0);
}

}  // namespace
}  // namespace controls_test
