// The helpers that every preview drawing uses: the fill and pen of a shape, and the
// red label with the control's ID.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Formwright/Controls/ControlTypeNames.h"
#include "Formwright/Controls/tests/ControlsTestFixture.h"
#include "planora/contract/Services.h"
#include "planora/standin/Drawing.h"
#include "planora/standin/Host.h"

namespace controls_test {
namespace {

using namespace Formwright;
namespace Svc = Planora::Services;
namespace ObjectType = standin::ObjectType;

constexpr int16_t kNoFill = 0;
constexpr int16_t kSolidFill = 1;
constexpr int16_t kSolidPen = 2;

// Planora's text creation, as these tests need it: a text is a box 6 units wide per
// character and 10 high whose bottom-left lies at the point given, placed where new
// objects go. A text "without bounds" is an empty group, for which Planora gives none.
struct MadeText {
  std::string text;
  Planora::HostHandle handle;
};
std::vector<MadeText> gMadeTexts;
bool gTextsWithoutBounds = false;
constexpr double kTextHeight = 10;
constexpr double kCharacterWidth = 6;

Planora::HostHandle PN_CDECL CreateText(const unsigned char* counted, const Planora::HostPoint2D* location,
                                        int32_t /*integerZero*/, double /*realZero*/) {
  standin::DrawingModel& drawing = standin::Host::Current().Drawing();
  const std::string text(reinterpret_cast<const char*>(counted + 1), counted[0]);
  standin::DrawingObject& made =
      drawing.Content().NewObject(gTextsWithoutBounds ? ObjectType::kGroup : ObjectType::kRectangle);
  made.box = {location->y + kTextHeight, location->x, location->y,
              location->x + kCharacterWidth * static_cast<double>(text.size())};
  drawing.PlaceNew(made.handle);
  gMadeTexts.push_back({text, made.handle});
  return made.handle;
}

class ControlDrawingHelperTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    gMadeTexts.clear();
    gTextsWithoutBounds = false;
    host_.SetService(Svc::CreateText::kNumber, reinterpret_cast<void*>(static_cast<Svc::CreateText::Fn>(&CreateText)));
  }

  standin::DrawingObject& ObjectOf(Planora::HostHandle handle) {
    standin::DrawingObject* found = host_.Drawing().Content().Find(handle);
    EXPECT_NE(found, nullptr);
    return *found;
  }
};

TEST_F(ControlDrawingHelperTest, TheIDIsARedTextMovedUpAndLeftByHalfItsHeight) {
  const Made made = MakeControl(ControlType::kPushButton);
  made.control->GetControlData()->ID = 12;
  {
    standin::DrawingModel::RegenerationScope regenerating(host_.Drawing(), made.owner->GetHandle());
    made.control->DrawControlID();
  }

  ASSERT_EQ(gMadeTexts.size(), 1u);
  EXPECT_EQ(gMadeTexts[0].text, "12");
  const Planora::HostHandle label = made.control->GetIDLabel();
  EXPECT_EQ(label, gMadeTexts[0].handle);
  EXPECT_EQ(ObjectOf(label).container, made.owner->GetHandle());

  // Made at (0, 0) with a height of 10: moved by (-5, +5).
  const Planora::HostRect box = ObjectOf(label).box;
  EXPECT_DOUBLE_EQ(box.left, -5);
  EXPECT_DOUBLE_EQ(box.top, 15);
  EXPECT_DOUBLE_EQ(box.right, 7);
  EXPECT_DOUBLE_EQ(box.bottom, 5);

  const standin::Attributes& attributes = ObjectOf(label).attributes;
  EXPECT_EQ(attributes.colors[2], kRedIndex);
  EXPECT_EQ(attributes.fillPattern, kNoFill);
  EXPECT_EQ(attributes.penPattern, kSolidPen);
}

TEST_F(ControlDrawingHelperTest, ALabelWithoutBoundsIsNotMoved) {
  gTextsWithoutBounds = true;
  const Made made = MakeControl(ControlType::kPushButton);
  host_.Recorder().Clear();
  made.control->DrawControlID();

  const std::vector<standin::RecordedCall> moves = host_.Recorder().CallsOf(Svc::MoveObject::kNumber);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(std::get<double>(moves[0].arguments.at(1)), 0.0);
  EXPECT_EQ(std::get<double>(moves[0].arguments.at(2)), 0.0);
}

TEST_F(ControlDrawingHelperTest, WithoutIDsShownNoLabelIsMadeAndNoneIsKept) {
  const Made made = MakeControl(ControlType::kCheckBox);
  made.control->DrawControlID();
  ASSERT_NE(made.control->GetIDLabel(), nullptr);

  made.control->GetLayoutData().SetShowControlIDs(false);
  made.control->DrawControlID();
  EXPECT_EQ(made.control->GetIDLabel(), nullptr);
  EXPECT_EQ(gMadeTexts.size(), 1u);
}

// Attributes set without an object go to the document's defaults for new objects.
TEST_F(ControlDrawingHelperTest, ALabelPlanoraDidNotMakeLeavesTheDefaultsAlone) {
  host_.RemoveService(Svc::CreateText::kNumber);
  const standin::Attributes defaults = host_.Drawing().Content().Defaults();
  const Made made = MakeControl(ControlType::kCheckBox);
  made.control->DrawControlID();
  EXPECT_EQ(made.control->GetIDLabel(), nullptr);
  EXPECT_EQ(host_.Drawing().Content().Defaults(), defaults);
}

TEST_F(ControlDrawingHelperTest, ShapesGetABlackPenAndAGreyFillWhenFilled) {
  struct Case {
    bool filled;
    bool exchangeBlackAndWhite;
    int16_t fillPattern;
    uint16_t fillColor;
  };
  constexpr uint16_t kUntouched = 7;
  // Black is asked for through the palette with the user's black and white exchange,
  // and exchanged again when set: either way the pen comes out black.
  for (const Case& c : {Case{true, false, kSolidFill, kGrey200Index}, Case{true, true, kSolidFill, kGrey200Index},
                        Case{false, false, kNoFill, kUntouched}, Case{false, true, kNoFill, kUntouched}}) {
    SCOPED_TRACE(std::string(c.filled ? "filled" : "not filled") + (c.exchangeBlackAndWhite ? ", exchanged" : ""));
    ASSERT_TRUE(host_.Settings().SetPreferenceValue<uint8_t>(16, c.exchangeBlackAndWhite ? 1 : 0));
    const Made made = MakeControl(ControlType::kSeparator);
    standin::DrawingObject& shape = host_.Drawing().Content().NewObject(ObjectType::kRectangle);
    host_.Drawing().PlaceNew(shape.handle);
    shape.attributes = {{kUntouched, kUntouched, kUntouched, kUntouched}, 5, 5};

    made.control->SetDrawAttributes(shape.handle, c.filled);

    EXPECT_EQ(shape.attributes.fillPattern, c.fillPattern);
    EXPECT_EQ(shape.attributes.colors[1], c.fillColor);
    EXPECT_EQ(shape.attributes.penPattern, kSolidPen);
    EXPECT_EQ(shape.attributes.colors[2], kBlackIndex);
  }
}

}  // namespace
}  // namespace controls_test
