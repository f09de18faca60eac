// "FW_ConvertOldFW" through FormwrightLibrary, called by name: a layout drawn with the
// previous generation of the designer becomes "FormwrightControl" objects at the old
// places and the layer's layout settings; the old objects go, other kinds stay.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Formwright/Objects/UnsettledLayoutTexts.h"
#include "PNFC/Math/PNPoint2D.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "Source/LibraryTexts.h"
#include "Source/tests/XMLLayoutFixture.h"
#include "planora/contract/Services.h"
#include "planora/standin/tests/CaseNames.h"
#include "planora/standin/tests/RestlessRegenerator.h"

namespace {

namespace Svc = Planora::Services;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

// The kind of each old parameter, one letter per index: i integer, t text, b flag,
// r real. Indices the conversion does not read are texts.
constexpr const char* kCommon = "itttiiitttttttt";        // 0 to 14
constexpr const char* kSliderCommon = "ititiiitttttttt";  // the value at 2 is an integer

struct OldKind {
  const char* name;
  std::string types;
};

const std::vector<OldKind>& OldKinds() {
  static const std::vector<OldKind> kinds = {
      {"FW5 Dialog Window", "ttttttbtttttitt"},
      {"FW5 Static Text", std::string(kCommon) + "bittrrrr"},
      {"FW5 Push Button", std::string(kCommon) + "ttrrrr"},
      {"FW5 Check Box", std::string(kCommon) + "tttrrrr"},
      {"FW5 Radio Button", std::string(kCommon) + "tttrrrr"},
      {"FW5 Edit Integer", std::string(kCommon) + "ttirrrr"},
      {"FW5 Edit Real", std::string(kCommon) + "ttitrrrr"},
      {"FW5 Edit Text", std::string(kCommon) + "ttiirrrr"},
      {"FW5 List Box", std::string(kCommon) + "ttiittttttttrrrr"},
      {"FW5 Pulldown Menu", std::string(kCommon) + "ttitrrrr"},
      {"FW5 Image Popup", std::string(kCommon) + "ttrrrrtttttttt"},
      {"FW5 Slider", std::string(kSliderCommon) + "ttrrrr"},
      {"FW5 Gradient Slider", std::string(kSliderCommon) + "ttrrrr"},
      {"FW5 Group Box", std::string(kCommon) + "ttttrrrrrrtttttt"},
      {"FW5 Image Panel", std::string(kCommon) + "ttttrrrrtttttttttttt"},
      {"FW5 System Color", "itttiiitttttttt"},
  };
  return kinds;
}

const OldKind& KindNamed(const std::string& name) {
  for (const OldKind& kind : OldKinds())
    if (name == kind.name) return kind;
  throw std::invalid_argument(name);
}

// The formats of every old kind, parameter i named "p<i>".
std::string OldFormats() {
  std::ostringstream text;
  for (const OldKind& kind : OldKinds()) {
    text << "format \"" << kind.name << "\" parametric\n";
    for (std::size_t i = 0; i < kind.types.size(); ++i) {
      const char letter = kind.types[i];
      const char* type = letter == 'i' ? "1" : letter == 'b' ? "2" : letter == 'r' ? "3" : "4";
      const char* initial = letter == 'i' ? "0" : letter == 'b' ? "false" : letter == 'r' ? "0" : "\"\"";
      text << "  field " << type << " 0 0 \"p" << i << "\" " << initial << "\n";
    }
    text << "end\n";
  }
  return text.str();
}

// An old object at (x, y), turned by 30 degrees; values by parameter index, written in
// the form of the parameter's kind (texts without their quotes).
std::string OldObject(const std::string& kindName, const std::string& name, double x, double y,
                      const std::vector<std::pair<int, std::string>>& values) {
  const OldKind& kind = KindNamed(kindName);
  std::ostringstream text;
  text << "  parametric \"" << name << "\"\n"
       << "    matrix 0.866025 0.5 0 -0.5 0.866025 0 0 0 1 " << x << " " << y << " 0\n"
       << "    record \"" << kindName << "\"\n";
  for (const auto& [index, value] : values) {
    const char letter = kind.types.at(static_cast<std::size_t>(index));
    const char* word = letter == 'i' ? "integer" : letter == 'b' ? "boolean" : letter == 'r' ? "real" : "text";
    text << "      " << word << " \"p" << index << "\" " << (letter == 't' ? "\"" + value + "\"" : value) << "\n";
  }
  text << "    end\n  end\n";
  return text.str();
}

// What an old control holds, and what its new control must hold (parameters by name,
// as Planora shows them).
struct OldControl {
  std::string kind;
  double x, y;
  std::vector<std::pair<int, std::string>> values;
  std::map<std::string, std::string> expected;
};

// Common values: ID, name, label, help, offsets and bindings; alignment group 0.
std::vector<std::pair<int, std::string>> Common(int id, const std::string& name,
                                                std::vector<std::pair<int, std::string>> more) {
  std::vector<std::pair<int, std::string>> values = {{0, std::to_string(id)},
                                                     {1, name},
                                                     {2, name + " label"},
                                                     {3, name + " help"},
                                                     {4, "2"},
                                                     {5, "-3"},
                                                     {6, "0"},
                                                     {7, "kBottom"},
                                                     {8, "kShift"},
                                                     {11, "kFixed"},
                                                     {12, "kProp"},
                                                     {13, "sideways"},
                                                     {14, "KFIXED"}};
  for (const auto& [index, value] : more) {
    bool replaced = false;
    for (auto& given : values)
      if (given.first == index) given.second = value, replaced = true;
    if (!replaced) values.emplace_back(index, value);
  }
  return values;
}

std::map<std::string, std::string> Expect(const char* type, int id, const std::string& name,
                                          std::map<std::string, std::string> more) {
  std::map<std::string, std::string> expected = {
      {"type", type},
      {"ctrlID", std::to_string(id)},
      {"ctrlName", name},
      {"label", name + " label"},
      {"helpText", name + " help"},
      {"horzOffset", "2"},
      {"vertOffset", "-3"},
      {"bindLeft", "kFixed"},
      {"bindRight", "kProp"},
      // An unknown binding reads as the first one; letter case does not matter.
      {"bindTop", "kNone"},
      {"bindBottom", "kFixed"}};
  for (auto& [field, value] : more) expected[field] = value;
  return expected;
}

// One of each control kind. The reals around each kind's link points differ, so a
// point read from a neighbouring index shows.
std::vector<OldControl> OldControls() {
  return {
      {"FW5 Static Text", 10, 20,
       Common(11, "Caption", {{15, "true"}, {16, "120"}, {19, "1.5"}, {20, "2.5"}, {21, "3.5"}, {22, "4.5"}}),
       Expect("kStaticText", 11, "Caption",
              {{"sizeToText", "true"},
               {"ctrlWidth", "120"},
               {"__rightLinkX", "1.500"},
               {"__rightLinkY", "2.500"},
               {"__bottomLinkX", "3.500"},
               {"__bottomLinkY", "4.500"}})},
      {"FW5 Push Button", 30, 40, Common(12, "Apply", {{17, "5"}, {18, "6"}, {19, "7"}, {20, "8"}}),
       Expect("kPushButton", 12, "Apply",
              {{"__rightLinkX", "5.000"},
               {"__rightLinkY", "6.000"},
               {"__bottomLinkX", "7.000"},
               {"__bottomLinkY", "8.000"}})},
      {"FW5 Check Box", -5, 0, Common(13, "Tick", {{18, "9"}, {19, "10"}, {20, "11"}, {21, "12"}}),
       Expect("kCheckBox", 13, "Tick",
              {{"__rightLinkX", "9.000"},
               {"__rightLinkY", "10.000"},
               {"__bottomLinkX", "11.000"},
               {"__bottomLinkY", "12.000"}})},
      {"FW5 Radio Button", 0, -5, Common(14, "Choice", {{18, "13"}, {19, "14"}, {20, "15"}, {21, "16"}}),
       Expect("kRadioButton", 14, "Choice",
              {{"__rightLinkX", "13.000"},
               {"__rightLinkY", "14.000"},
               {"__bottomLinkX", "15.000"},
               {"__bottomLinkY", "16.000"}})},
      {"FW5 Edit Integer", 1, 1, Common(15, "Count", {{17, "40"}, {18, "17"}, {19, "18"}, {20, "19"}, {21, "20"}}),
       Expect("kEditIntegerBox", 15, "Count",
              {{"ctrlWidth", "40"},
               {"__rightLinkX", "17.000"},
               {"__rightLinkY", "18.000"},
               {"__bottomLinkX", "19.000"},
               {"__bottomLinkY", "20.000"}})},
      {"FW5 Edit Real", 2, 2,
       Common(16, "Length", {{17, "50"}, {18, "dimension"}, {19, "21"}, {20, "22"}, {21, "23"}, {22, "24"}}),
       Expect("kEditRealBox", 16, "Length",
              {{"ctrlWidth", "50"},
               {"realEditType", "kEditRealType_Dimension"},
               {"__rightLinkX", "21.000"},
               {"__rightLinkY", "22.000"},
               {"__bottomLinkX", "23.000"},
               {"__bottomLinkY", "24.000"}})},
      {"FW5 Edit Text", 3, 3,
       Common(17, "Notes", {{17, "60"}, {18, "4"}, {19, "25"}, {20, "26"}, {21, "27"}, {22, "28"}}),
       Expect("kEditTextBox", 17, "Notes",
              {{"ctrlWidth", "60"},
               {"ctrlLinesCnt", "4"},
               {"__rightLinkX", "25.000"},
               {"__rightLinkY", "26.000"},
               {"__bottomLinkX", "27.000"},
               {"__bottomLinkY", "28.000"}})},
      // With alignment group 3: one alignment entry.
      {"FW5 List Box", 4, 4,
       Common(18, "Items",
              {{6, "3"}, {17, "70"}, {18, "6"}, {19, "list browser"}, {27, "29"}, {28, "30"}, {29, "31"}, {30, "32"}}),
       Expect("kListBrowser", 18, "Items",
              {{"ctrlWidth", "70"},
               {"ctrlLinesCnt", "6"},
               {"alignGroup", "3"},
               {"alignEdge", "kBottom"},
               {"alignMode", "kShift"},
               {"__arrAlignments", "3|1|1;"},
               {"__rightLinkX", "29.000"},
               {"__rightLinkY", "30.000"},
               {"__bottomLinkX", "31.000"},
               {"__bottomLinkY", "32.000"}})},
      {"FW5 Pulldown Menu", 5, 5,
       Common(19, "Weight", {{17, "80"}, {18, "LINE WEIGHT POPUP"}, {19, "33"}, {20, "34"}, {21, "35"}, {22, "36"}}),
       Expect("kLWPopup", 19, "Weight",
              {{"ctrlWidth", "80"},
               {"__rightLinkX", "33.000"},
               {"__rightLinkY", "34.000"},
               {"__bottomLinkX", "35.000"},
               {"__bottomLinkY", "36.000"}})},
      {"FW5 Image Popup", 6, 6, Common(20, "Picture", {{17, "37"}, {18, "38"}, {19, "39"}, {20, "40"}}),
       Expect("kImagePopup", 20, "Picture",
              {{"__rightLinkX", "37.000"},
               {"__rightLinkY", "38.000"},
               {"__bottomLinkX", "39.000"},
               {"__bottomLinkY", "40.000"}})},
      // Sliders take their value from parameter 2 and keep the label "None".
      {"FW5 Slider", 7, 7, Common(21, "Volume", {{2, "65"}, {17, "41"}, {18, "42"}, {19, "43"}, {20, "44"}}),
       Expect("kSlider", 21, "Volume",
              {{"label", "None"},
               {"value", "65"},
               {"__rightLinkX", "41.000"},
               {"__rightLinkY", "42.000"},
               {"__bottomLinkX", "43.000"},
               {"__bottomLinkY", "44.000"}})},
      {"FW5 Gradient Slider", 8, 8, Common(22, "Shade", {{2, "-7"}, {17, "45"}, {18, "46"}, {19, "47"}, {20, "48"}}),
       Expect("kGradientSlider", 22, "Shade",
              {{"label", "None"},
               {"value", "-7"},
               {"__rightLinkX", "45.000"},
               {"__rightLinkY", "46.000"},
               {"__bottomLinkX", "47.000"},
               {"__bottomLinkY", "48.000"}})},
      {"FW5 Group Box", 9, 9,
       Common(23, "Frame",
              {{19, "49"}, {20, "50"}, {21, "51"}, {22, "52"}, {23, "200"}, {24, "-90"}, {30, "tab pane"}}),
       Expect("kTabPane", 23, "Frame",
              {{"__groupWidth", "200.000"},
               {"__groupHeight", "-90.000"},
               {"__rightLinkX", "49.000"},
               {"__rightLinkY", "50.000"},
               {"__bottomLinkX", "51.000"},
               {"__bottomLinkY", "52.000"}})},
      {"FW5 Image Panel", 11, 11, Common(24, "Logo", {{19, "53"}, {20, "54"}, {21, "55"}, {22, "56"}}),
       Expect("kImagePanel", 24, "Logo",
              {{"__rightLinkX", "53.000"},
               {"__rightLinkY", "54.000"},
               {"__bottomLinkX", "55.000"},
               {"__bottomLinkY", "56.000"}})},
  };
}

// The dialog window's values, and the same applied to a new layout's settings.
const std::vector<std::pair<int, std::string>> kWindowValues = {{0, "OldDialog"}, {1, "Old Title"}, {2, "Go"},
                                                                {3, "Go help"},   {4, "Stop"},      {5, "Stop help"},
                                                                {6, "false"},     {7, "ignored"},   {12, "4100"}};

void FillLikeTheWindow(Formwright::CLayoutData& layoutData) {
  layoutData.Name = "OldDialog";
  layoutData.Title = "Old Title";
  layoutData.OKText = "Go";
  layoutData.OKHelpText = "Go help";
  layoutData.CancelText = "Stop";
  layoutData.CancelHelpText = "Stop help";
  layoutData.HasHelp = false;
  layoutData.HelpStrStartID = 4100;
}

constexpr const char* kOtherKindFormat = "format \"Beam\" parametric\n  field 4 0 0 \"label\" \"beam\"\nend\n";

// A dialog window, one of each old control kind, a system colour, an object of another
// kind and a rectangle; an old control on another layer.
std::string OldLayoutDrawing() {
  std::string text = "standin-drawing 1\n" + OldFormats() + kOtherKindFormat + "layer \"Dialog\" active\n" +
                     OldObject("FW5 Dialog Window", "window", 0, 0, kWindowValues);
  for (const OldControl& control : OldControls())
    text += OldObject(control.kind, control.expected.at("ctrlName"), control.x, control.y, control.values);
  text += OldObject("FW5 System Color", "colour", 50, 50, {{1, "Tint"}}) +
          "  parametric \"beam\"\n    record \"Beam\"\n    end\n  end\n"
          "  rectangle \"frame\"\n    box 10 0 0 20\n  end\n"
          "end\n"
          "layer \"Elsewhere\"\n" +
          OldObject("FW5 Push Button", "away", 0, 0, Common(99, "Away", {})) + "end\n";
  return text;
}

class ConvertOldControlsTest : public XMLLayoutTest {
 protected:
  // Calls the routine by name, as another module would.
  void RunConversion() {
    // Names of the objects before the run, since deleted ones can no longer be looked up.
    namesBefore_.clear();
    const standin::DrawingContent& content = host_.Drawing().Content();
    if (const standin::DrawingObject* layer = content.Find(content.ActiveLayer()))
      for (const Planora::HostHandle member : layer->members)
        if (const standin::DrawingObject* object = content.Find(member)) namesBefore_[member] = object->name;
    host_.Recorder().Clear();
    const auto service =
        reinterpret_cast<Svc::CallLibraryRoutine::Fn>(host_.LookupService(Svc::CallLibraryRoutine::kNumber));
    ASSERT_NE(service, nullptr);
    Planora::LibraryParameterBlock block{};
    const std::string routine = "FW_ConvertOldFW";
    unsigned char name[256];
    name[0] = static_cast<unsigned char>(routine.size());
    routine.copy(reinterpret_cast<char*>(name + 1), routine.size());
    EXPECT_EQ(service(name, &block, -1), 1);
    ExpectOnlyKeptBlocks(1, 1);
  }

  std::vector<std::string> Names(int32_t serviceNumber) {
    std::vector<std::string> names;
    for (const standin::RecordedCall& call : host_.Recorder().CallsOf(serviceNumber)) {
      const auto handle = const_cast<void*>(std::get<const void*>(call.arguments.at(0)));
      const auto before = namesBefore_.find(handle);
      names.push_back(before != namesBefore_.end() ? before->second : "(new)");
    }
    return names;
  }

  std::vector<int64_t> DeleteFlags() {
    std::vector<int64_t> flags;
    for (const standin::RecordedCall& call : host_.Recorder().CallsOf(Svc::DeleteObject::kNumber))
      flags.push_back(std::get<int64_t>(call.arguments.at(1)));
    return flags;
  }

  // The parameters of a control as Planora's side makes it.
  std::map<std::string, std::string> NewControlDefaults() {
    const std::vector<LayerObject> before = ActiveLayerObjects();
    AsModuleCall([] { PNFC::PNObjects::PNParametricObj("FormwrightControl", PNFC::Math::PNPoint2D(0, 0), 0); });
    const std::vector<LayerObject> after = ActiveLayerObjects();
    EXPECT_EQ(after.size(), before.size() + 1);
    return after.empty() ? std::map<std::string, std::string>{} : after.back().parameters;
  }

  // The differences between two sets of parameters, one line each.
  static std::vector<std::string> Differences(const std::map<std::string, std::string>& actual,
                                              const std::map<std::string, std::string>& expected) {
    std::vector<std::string> lines;
    for (const auto& [field, value] : expected) {
      const auto found = actual.find(field);
      const std::string held = found == actual.end() ? "(missing)" : found->second;
      if (held != value) lines.push_back(field + ": " + held + " instead of " + value);
    }
    for (const auto& [field, value] : actual)
      if (expected.count(field) == 0) lines.push_back(field + ": unexpected " + value);
    return lines;
  }

  std::map<Planora::HostHandle, std::string> namesBefore_;

  std::vector<std::string> LayerKinds() {
    std::vector<std::string> kinds;
    for (const LayerObject& object : ActiveLayerObjects()) kinds.push_back(object.kind);
    return kinds;
  }
};

TEST_F(ConvertOldControlsTest, ConvertsAWholeOldLayoutOnTheActiveLayer) {
  OpenEmptyDrawing();
  StoreLayoutData(FillLikeTheWindow);
  const std::string expectedLayout = DescribeLayoutData();
  const std::map<std::string, std::string> defaults = NewControlDefaults();

  OpenDrawing(OldLayoutDrawing());
  RunConversion();

  const std::vector<OldControl> old = OldControls();
  std::vector<std::string> oldNames = {"window"};
  for (const OldControl& control : old) oldNames.push_back(control.expected.at("ctrlName"));
  EXPECT_THAT(Names(Svc::DeleteObject::kNumber), ElementsAreArray(oldNames)) << "deleted in layer order";
  EXPECT_THAT(DeleteFlags(), ::testing::Each(1));

  const std::vector<LayerObject> objects = ActiveLayerObjects();
  ASSERT_EQ(objects.size(), 2 + old.size());
  EXPECT_EQ(objects[0].kind, "FW5 System Color");
  EXPECT_EQ(objects[1].kind, "Beam");
  static const std::regex wellFormed(R"(\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\})");
  std::set<std::string> UUIDs;
  for (std::size_t i = 0; i < old.size(); ++i) {
    const LayerObject& made = objects[2 + i];
    SCOPED_TRACE(old[i].kind);
    EXPECT_EQ(made.kind, "FormwrightControl");
    EXPECT_EQ(made.x, old[i].x);
    EXPECT_EQ(made.y, old[i].y);
    // A UUID of its own, though no control module regenerated it.
    const std::string UUID = made.parameters.at("__UUID");
    EXPECT_TRUE(std::regex_match(UUID, wellFormed)) << UUID;
    EXPECT_TRUE(UUIDs.insert(UUID).second) << UUID << " twice";
    // Every parameter the old control does not give keeps the new object's value. The
    // link points stay where the old control had them, not dragged there: the converted
    // control's regeneration does not look for a neighbour under them.
    std::map<std::string, std::string> expected = defaults;
    expected["visible"] = "true";
    expected["__UUID"] = UUID;
    for (const auto& [field, value] : old[i].expected) expected[field] = value;
    for (const auto& [point, previous] :
         {std::pair{"__rightLinkX", "__prevRightLinkX"}, std::pair{"__rightLinkY", "__prevRightLinkY"},
          std::pair{"__bottomLinkX", "__prevBottomLinkX"}, std::pair{"__bottomLinkY", "__prevBottomLinkY"}})
      expected[previous] = expected.at(point);
    EXPECT_THAT(Differences(made.parameters, expected), IsEmpty());
  }
  // Resetting asks for the new controls, in the order they were made.
  std::vector<const void*> made;
  for (const standin::RecordedCall& call : host_.Recorder().CallsOf(Svc::ResetObject::kNumber))
    made.push_back(std::get<const void*>(call.arguments.at(0)));
  const standin::DrawingContent& content = host_.Drawing().Content();
  const std::vector<Planora::HostHandle>& members = content.Find(content.ActiveLayer())->members;
  ASSERT_GE(members.size(), old.size());
  EXPECT_THAT(made, ElementsAreArray(members.end() - static_cast<std::ptrdiff_t>(old.size()), members.end()));

  EXPECT_EQ(DescribeLayoutData(), expectedLayout);
  EXPECT_THAT(Alerts(), IsEmpty());
  EXPECT_NE(SavedDrawing().find("parametric \"away\""), std::string::npos) << "other layers are not touched";
}

struct PickedTypeCase {
  const char* label;
  const char* kind;
  int index;
  const char* text;
  const char* type;
};

void PrintTo(const PickedTypeCase& c, std::ostream* out) {
  *out << c.label << ": " << c.kind << " " << c.index << " \"" << c.text << "\"";
}

class ConvertedTypeTest : public ConvertOldControlsTest, public ::testing::WithParamInterface<PickedTypeCase> {};

TEST_P(ConvertedTypeTest, KindsThatPickTheirTypeByTextGetIt) {
  const PickedTypeCase& test = GetParam();
  OpenDrawing("standin-drawing 1\n" + OldFormats() + "layer \"Dialog\" active\n" +
              OldObject(test.kind, "old", 0, 0, {{test.index, test.text}}) + "end\n");
  RunConversion();
  const std::vector<LayerObject> objects = ActiveLayerObjects();
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0].parameters.at("type"), test.type);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ConvertedTypeTest,
    ::testing::Values(PickedTypeCase{"ListBox", "FW5 List Box", 19, "List", "kListBox"},
                      PickedTypeCase{"ListBrowserLowerCase", "FW5 List Box", 19, "list browser", "kListBrowser"},
                      PickedTypeCase{"MarkerPopup", "FW5 Pulldown Menu", 18, "Marker Popup", "kMarkerPopup"},
                      PickedTypeCase{"PatternPopup", "FW5 Pulldown Menu", 18, "pattern popup", "kPatternPopup"},
                      PickedTypeCase{"LineStylePopup", "FW5 Pulldown Menu", 18, "Line Style Popup", "kLSPopup"},
                      PickedTypeCase{"LineAttrPopup", "FW5 Pulldown Menu", 18, "Line Attribute Popup",
                                     "kLineAttrPopup"},
                      PickedTypeCase{"ColorPopup", "FW5 Pulldown Menu", 18, "Color Popup", "kColorPopup"},
                      PickedTypeCase{"UnknownPopup", "FW5 Pulldown Menu", 18, "Font Popup", "kTextPopup"},
                      PickedTypeCase{"StaticTextGroup", "FW5 Group Box", 30, "Static Text", "kStaticTextGroup"},
                      PickedTypeCase{"CheckGroup", "FW5 Group Box", 30, "check box", "kCheckGroup"},
                      PickedTypeCase{"RadioGroup", "FW5 Group Box", 30, "Radio Button", "kRadioGroup"},
                      PickedTypeCase{"TabControl", "FW5 Group Box", 30, "Tab Control", "kTabControl"},
                      PickedTypeCase{"SwapControl", "FW5 Group Box", 30, "Swap Control", "kSwapControl"},
                      PickedTypeCase{"SwapPane", "FW5 Group Box", 30, "SWAP PANE", "kSwapPane"},
                      PickedTypeCase{"UnknownGroup", "FW5 Group Box", 30, "Frame", "kStaticTextGroup"}),
    [](const ::testing::TestParamInfo<PickedTypeCase>& info) { return info.param.label; });

TEST_F(ConvertOldControlsTest, AFalseOrZeroOldSettingReachesTheNewControl) {
  // A new control's own default is sizeToText true; the old static text says false, and
  // so must the converted control.
  OpenDrawing("standin-drawing 1\n" + OldFormats() + "layer \"Dialog\" active\n" +
              OldObject("FW5 Static Text", "old", 0, 0, {{15, "false"}}) + "end\n");
  RunConversion();
  const std::vector<LayerObject> objects = ActiveLayerObjects();
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0].parameters.at("sizeToText"), "false");
}

struct RealEditCase {
  const char* text;
  const char* stored;
};

void PrintTo(const RealEditCase& c, std::ostream* out) { PrintCaseText(c.text, out); }

class RealEditTypeTest : public ConvertOldControlsTest, public ::testing::WithParamInterface<RealEditCase> {};

TEST_P(RealEditTypeTest, OldRealEditTextsMapIgnoringCase) {
  OpenDrawing("standin-drawing 1\n" + OldFormats() + "layer \"Dialog\" active\n" +
              OldObject("FW5 Edit Real", "old", 0, 0, {{18, GetParam().text}}) + "end\n");
  RunConversion();
  const std::vector<LayerObject> objects = ActiveLayerObjects();
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0].parameters.at("realEditType"), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Texts, RealEditTypeTest,
                         ::testing::Values(RealEditCase{"angle", "kEditRealType_Angle"},
                                           RealEditCase{"X-Coordinate", "kEditRealType_CoordX"},
                                           RealEditCase{"y-coordinate", "kEditRealType_CoordY"},
                                           RealEditCase{"Dimension", "kEditRealType_Dimension"},
                                           RealEditCase{"Degrees", "kEditRealType_RealNumber"}),
                         CaseNamedBy<&RealEditCase::text>());

TEST_F(ConvertOldControlsTest, AnOldControlThatCannotBeReplacedStays) {
  OpenDrawing(OldLayoutDrawing());
  host_.SetService(Svc::CreateParametric::kNumber,
                   reinterpret_cast<void*>(+[](const unsigned char*, const Planora::HostPoint2D*, double,
                                               int32_t) -> Planora::HostHandle { return nullptr; }));
  host_.Alerts().Clear();
  RunConversion();
  // Only the dialog window goes; its settings are stored all the same.
  EXPECT_THAT(Names(Svc::DeleteObject::kNumber), ElementsAre("window"));
  EXPECT_THAT(Names(Svc::ResetObject::kNumber), IsEmpty());
  const std::vector<LayerObject> objects = ActiveLayerObjects();
  EXPECT_EQ(objects.size(), OldControls().size() + 2);
  EXPECT_NE(DescribeLayoutData().find("Name \"OldDialog\""), std::string::npos);
  // Not in silence: the one alert names the old controls that stay, as many as it can show.
  ASSERT_THAT(Alerts(), SizeIs(1));
  EXPECT_EQ(Alerts()[0].kind, standin::AlertKind::kCritical);
  EXPECT_THAT(Alerts()[0].text,
              StartsWith("Some controls were not converted, since a new control could not store these values: "
                         "control \"Caption\": no new control could be made; control \"Apply\": no new control "
                         "could be made; "));
  EXPECT_THAT(Alerts()[0].text, EndsWith(" more."));
  EXPECT_EQ(Alerts()[0].advice,
            "Planora could not make a new control for some of them, and a control's texts together hold at most "
            "32767 characters. Those old controls were left as they were; mend what is named, then convert again.");
}

TEST_F(ConvertOldControlsTest, ALayerWithoutOldObjectsIsLeftUnchanged) {
  OpenDrawing(OldLayoutDrawing());
  RunConversion();
  const std::string converted = SavedDrawing();
  RunConversion();
  EXPECT_EQ(SavedDrawing(), converted);
  EXPECT_THAT(Names(Svc::DeleteObject::kNumber), IsEmpty());
  EXPECT_THAT(Names(Svc::ResetObject::kNumber), IsEmpty());
}

TEST_F(ConvertOldControlsTest, ADialogWindowAloneBecomesTheLayoutSettings) {
  OpenDrawing("standin-drawing 1\n" + OldFormats() + "layer \"Dialog\" active\n" +
              OldObject("FW5 Dialog Window", "window", 0, 0, kWindowValues) + "end\n");
  RunConversion();
  EXPECT_THAT(LayerKinds(), IsEmpty());
  EXPECT_NE(DescribeLayoutData().find("Title \"Old Title\""), std::string::npos);
  EXPECT_THAT(Alerts(), IsEmpty());
}

TEST_F(ConvertOldControlsTest, UnreadableStoredSettingsAreKeptAndReportedOnce) {
  // Two dialog windows meet the same unreadable block: one alert.
  const std::string block = "  data \"LDOD\" 2A\n";
  OpenDrawing("standin-drawing 1\n" + OldFormats() + "layer \"Dialog\" active\n" + block +
              OldObject("FW5 Dialog Window", "first", 0, 0, kWindowValues) +
              OldObject("FW5 Dialog Window", "second", 0, 0, kWindowValues) + "end\n");
  RunConversion();
  ASSERT_EQ(Alerts().size(), 1u);
  EXPECT_EQ(Alerts()[0].kind, standin::AlertKind::kCritical);
  EXPECT_EQ(Alerts()[0].text, "The layout settings stored on this layer could not be read.");
  EXPECT_NE(SavedDrawing().find(block), std::string::npos) << "the stored block is kept as it was";
}

// The windows' settings cannot be stored over the unreadable block, so the windows,
// the only holders of their name, title and texts, stay; the old control beside them
// is still converted.
TEST_F(ConvertOldControlsTest, ADialogWindowWhoseSettingsCannotBeStoredStays) {
  OpenDrawing("standin-drawing 1\n" + OldFormats() + "layer \"Dialog\" active\n  data \"LDOD\" 2A\n" +
              OldObject("FW5 Dialog Window", "window", 0, 0, kWindowValues) +
              OldObject("FW5 Push Button", "button", 30, 0, Common(13, "Button", {})) + "end\n");
  RunConversion();
  EXPECT_THAT(Names(Svc::DeleteObject::kNumber), ElementsAre("button"));
  EXPECT_THAT(LayerKinds(), ElementsAre("FW5 Dialog Window", "FormwrightControl"));
}

}  // namespace

namespace {

TEST_F(ConvertOldControlsTest, AnOldControlWhoseTextsANewControlCannotHoldStaysAndIsNamed) {
  // The old record holds a label of 32,500 characters; the new one, with the texts of
  // its other settings, cannot.
  const std::string label(32500, 'L');
  OpenDrawing("standin-drawing 1\n" + OldFormats() + "layer \"Dialog\" active\n" +
              OldObject("FW5 Push Button", "long", 0, 0, Common(12, "Long", {{2, label}})) +
              OldObject("FW5 Push Button", "short", 30, 0, Common(13, "Short", {})) + "end\n");
  RunConversion();
  EXPECT_THAT(Names(Svc::DeleteObject::kNumber), ElementsAre("(new)", "short"))
      << "the new control that could not hold it goes; the old one stays";
  EXPECT_THAT(LayerKinds(), ElementsAre("FW5 Push Button", "FormwrightControl"));
  ASSERT_EQ(Alerts().size(), 1u);
  EXPECT_EQ(Alerts()[0].kind, standin::AlertKind::kCritical);
  EXPECT_EQ(Alerts()[0].text,
            "Some controls were not converted, since a new control could not store these values: "
            "control \"Long\": label.");
}

}  // namespace

// The conversion makes one new object through Planora and copies it for every other old
// control; FormwrightControl regenerates them. Planora's side refusing the copies makes
// the conversion make each object through Planora, one regeneration each, as it did
// before copying: both must leave the same drawing. The old layouts are drawn at random
// from a seed, with what the conversion and the regenerations after it settle: names
// missing or equal but for letter case, IDs taken twice or 0, places off whole units,
// alignments, link points, dialog windows among the controls, objects of other kinds,
// and now and then a label a new control cannot hold. FORMWRIGHT_CONVERSION_CHECK_LAYOUTS
// sets how many layouts (the test takes a few, to stay fast; a longer check takes hundreds).
namespace {

constexpr int kCopyObjectSlot = 738;

Svc::CreateParametric::Fn gCreateParametric = nullptr;
std::size_t gControlsMade = 0;

// Planora's making of parametric objects, counting the new controls among them.
Planora::HostHandle PN_CDECL CountingCreateParametric(const unsigned char* kindName,
                                                      const Planora::HostPoint2D* location, double angle,
                                                      int32_t alwaysOne) {
  if (kindName != nullptr &&
      std::string(reinterpret_cast<const char*>(kindName + 1), kindName[0]) == "FormwrightControl")
    ++gControlsMade;
  return gCreateParametric(kindName, location, angle, alwaysOne);
}

std::string RandomOldLayout(unsigned seed) {
  std::mt19937 random(seed);
  const auto below = [&random](std::size_t bound) { return static_cast<unsigned>(random() % bound); };
  const auto pick = [&below](const auto& choices) { return choices[below(std::size(choices))]; };
  const char* const names[] = {"", "Ok", "ok", "Ok1", "OK2", "Name", "name1"};
  const int IDs[] = {0, 0, 4, 5, 5, 6, 12, -2};
  const double fractions[] = {0.0, 0.0, 0.5, 0.75, -0.25};
  const char* const groups[] = {"0", "0", "1", "2"};
  const char* const texts[] = {"", "x", "Degrees", "kFixed", "Item"};

  std::string text = "standin-drawing 1\n" + OldFormats() + kOtherKindFormat + "layer \"Dialog\" active\n";
  const unsigned count = 3 + below(14);
  for (unsigned i = 0; i < count; ++i) {
    const double x = 30.0 * below(8) + pick(fractions);
    const double y = -20.0 * below(8) + pick(fractions);
    const unsigned choice = below(20);
    if (choice == 0) {
      text += OldObject("FW5 Dialog Window", "window" + std::to_string(i), x, y, kWindowValues);
      continue;
    }
    if (choice == 1) {
      text += "  parametric \"beam" + std::to_string(i) + "\"\n    record \"Beam\"\n    end\n  end\n";
      continue;
    }
    // Every kind but the window: the controls, and one the conversion leaves alone.
    const OldKind& kind = OldKinds()[1 + below(OldKinds().size() - 1)];
    std::vector<std::pair<int, std::string>> values = {{6, pick(groups)}};
    if (kind.types[2] == 'i') values.emplace_back(2, std::to_string(below(100)));
    // Within what an old record holds with its other texts, beyond what a new one holds.
    const bool longLabel = kind.types[2] == 't' && below(12) == 0;
    if (longLabel) values.emplace_back(2, std::string(32500, 'L'));
    for (std::size_t index = 15; index < kind.types.size(); ++index) {
      const char letter = kind.types[index];
      std::ostringstream value;
      // Reals: link points among them, some of which end on another control.
      if (letter == 'r')
        value << 5.0 * below(32) - 60.0 + pick(fractions);
      else if (letter == 'i')
        value << below(4);
      else if (letter == 'b')
        value << (below(2) == 0 ? "true" : "false");
      else if (!longLabel)
        value << pick(texts);
      values.emplace_back(static_cast<int>(index), value.str());
    }
    text += OldObject(kind.name, "old" + std::to_string(i), x, y, Common(pick(IDs), pick(names), values));
  }
  return text + "end\n";
}

// Each UUID replaced by its place in the order of first appearance.
std::string WithUUIDsNumbered(const std::string& drawing) {
  static const std::regex uuid(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\})",
                               std::regex::icase);
  std::map<std::string, std::size_t> numbers;
  std::string masked;
  auto rest = drawing.cbegin();
  for (std::sregex_iterator found(drawing.begin(), drawing.end(), uuid), end; found != end; ++found) {
    masked.append(rest, (*found)[0].first);
    const std::size_t number = numbers.emplace(found->str(), numbers.size() + 1).first->second;
    masked += "{uuid " + std::to_string(number) + "}";
    rest = (*found)[0].second;
  }
  masked.append(rest, drawing.cend());
  return masked;
}

class ConvertOldControlsByCopyTest : public ConvertOldControlsTest {
 protected:
  void SetUp() override {
    ConvertOldControlsTest::SetUp();
    std::string error;
    ASSERT_TRUE(
        host_.Modules().Load("FormwrightControl", FORMWRIGHT_CONTROL_FILE, standin::EntryForm::kParametric, error))
        << error;
    gCreateParametric =
        reinterpret_cast<Svc::CreateParametric::Fn>(host_.LookupService(Svc::CreateParametric::kNumber));
    ASSERT_NE(gCreateParametric, nullptr);
    host_.SetService(Svc::CreateParametric::kNumber, reinterpret_cast<void*>(&CountingCreateParametric));
  }

  void TearDown() override {
    if (gCreateParametric != nullptr)
      host_.SetService(Svc::CreateParametric::kNumber, reinterpret_cast<void*>(gCreateParametric));
    ConvertOldControlsTest::TearDown();
  }

  struct SConversion {
    std::string drawing;
    std::vector<std::string> uuids;
    std::size_t layerWalks = 0;
    std::size_t objectsMade = 0;
    std::size_t regenerations = 0;
  };

  SConversion Converted(const std::string& layout, bool copying) {
    OpenDrawing(layout);
    if (!copying) host_.Interfaces().RefuseOperation(standin::InterfaceKind::kServices, kCopyObjectSlot);
    gControlsMade = 0;
    RunConversion();
    host_.Interfaces().AcceptOperation(standin::InterfaceKind::kServices, kCopyObjectSlot);
    SConversion result;
    result.drawing = SavedDrawing();
    for (const LayerObject& object : ActiveLayerObjects())
      if (object.kind == "FormwrightControl") result.uuids.push_back(object.parameters.at("__UUID"));
    result.layerWalks = host_.Recorder().CallsOf(Svc::FirstMemberObject::kNumber).size();
    result.objectsMade = gControlsMade;
    result.regenerations = host_.Recorder().CallsOf(Svc::ResetObject::kNumber).size();
    return result;
  }

  // The walks of the layer (their first member asked for) when Planora makes one control
  // on the layout: its regeneration reads the layer.
  std::size_t WalksOfOneMadeControl(const std::string& layout) {
    OpenDrawing(layout);
    host_.Recorder().Clear();
    AsModuleCall([] { PNFC::PNObjects::PNParametricObj("FormwrightControl", PNFC::Math::PNPoint2D(0, 0), 0); });
    return host_.Recorder().CallsOf(Svc::FirstMemberObject::kNumber).size();
  }

  // Each control by its name: new ones by their control name, old ones by their own.
  std::map<std::string, LayerObject> ByName() {
    std::map<std::string, LayerObject> objects;
    for (const LayerObject& object : ActiveLayerObjects()) {
      const auto name = object.parameters.find(object.kind == "FormwrightControl" ? "ctrlName" : "p1");
      if (name != object.parameters.end()) objects[name->second] = object;
    }
    return objects;
  }

  // The user shortens a label of the saved drawing and converts again: nothing is left
  // to tell.
  void ConvertAgainWithLabel(const std::string& label, const std::string& shortened) {
    std::string mended = SavedDrawing();
    const std::size_t at = mended.find(label);
    ASSERT_NE(at, std::string::npos);
    mended.replace(at, label.size(), shortened);
    OpenDrawing(mended);
    const std::size_t alertsBefore = Alerts().size();
    RunConversion();
    ASSERT_EQ(Alerts().size(), alertsBefore) << Alerts().back().text;
  }

  static unsigned LayoutCount() {
    const char* count = std::getenv("FORMWRIGHT_CONVERSION_CHECK_LAYOUTS");
    return count != nullptr && std::atoi(count) > 0 ? static_cast<unsigned>(std::atoi(count)) : 12u;
  }
};

TEST_F(ConvertOldControlsByCopyTest, CopiesLeaveTheDrawingThatMakingEachObjectLeaves) {
  static const std::regex wellFormed(R"(\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\})");
  for (unsigned seed = 1; seed <= LayoutCount(); ++seed) {
    const std::string layout = RandomOldLayout(seed);
    const SConversion eachMade = Converted(layout, false);
    const SConversion copied = Converted(layout, true);
    ASSERT_EQ(WithUUIDsNumbered(copied.drawing), WithUUIDsNumbered(eachMade.drawing)) << "seed " << seed << "\n"
                                                                                      << layout;
    // Copies of one object: each control ends with a UUID of its own all the same, as
    // it does when each object is made.
    ASSERT_EQ(copied.uuids.size(), eachMade.uuids.size()) << "seed " << seed;
    std::set<std::string> distinct;
    for (std::size_t i = 0; i < copied.uuids.size(); ++i) {
      const std::string& uuid = copied.uuids[i];
      EXPECT_TRUE(std::regex_match(uuid, wellFormed)) << uuid << ", control " << i << ", seed " << seed;
      EXPECT_TRUE(std::regex_match(eachMade.uuids[i], wellFormed)) << "control " << i << ", seed " << seed;
      EXPECT_TRUE(distinct.insert(uuid).second) << uuid << " twice, seed " << seed;
    }

    // Not two equal drawings for want of copies: Planora made one object where it made
    // one per old control before, and the regeneration of each object it made read the
    // layer.
    EXPECT_EQ(copied.objectsMade, std::min<std::size_t>(eachMade.objectsMade, 1)) << "seed " << seed;
    if (eachMade.objectsMade == 0) continue;
    EXPECT_EQ(copied.regenerations, eachMade.regenerations) << "seed " << seed;
    const std::size_t walksOfEach = WalksOfOneMadeControl(layout);
    EXPECT_GE(walksOfEach, 1u);
    EXPECT_EQ(copied.layerWalks + walksOfEach * (eachMade.objectsMade - 1), eachMade.layerWalks) << "seed " << seed;
  }
}

// A label that a new control's record holds with the control's UUID and type, but not
// with the UUIDs of its neighbours as well: the old control stays rather than lose its
// relations, and the alert names what could not be stored. A control with a link point
// on it, directly or down a chain, stays too: converted, it would name a control that
// is gone and its link point would be lost. Once the label is shortened, a second
// conversion converts them all with every relation.
struct StrandedCase {
  const char* name;
  std::string before;  // old objects on the layer before "Go", "Caption" and "Stop"
  std::string after;   // and after them
  std::vector<std::string> staying;
  std::string alert;
  std::map<std::string, std::string> rightOfOnceMended;
};

void PrintTo(const StrandedCase& c, std::ostream* out) { *out << c.name; }

class StrandedByARefusedNeighbourTest : public ConvertOldControlsByCopyTest,
                                        public ::testing::WithParamInterface<StrandedCase> {};

const std::string kNearlyFull(32355, 'G');

// A push button at (x, -100) whose right link point ends 10 units into what lies 210 to
// its right.
std::string RightOnNext(const std::string& name, double x, int id) {
  return OldObject("FW5 Push Button", name, x, -100, Common(id, name, {{17, "210"}, {18, "-5"}}));
}

TEST_P(StrandedByARefusedNeighbourTest, StaysWithItsLinkPointUntilTheNeighbourCanBeConverted) {
  const StrandedCase& c = GetParam();
  // "Go" has "Caption" on its right and "Stop" below it; "Stop" has "Caption" on its right.
  OpenDrawing("standin-drawing 1\n" + OldFormats() + "layer \"Dialog\" active\n" + c.before +
              OldObject("FW5 Push Button", "Go", 0, -100,
                        Common(5, "Go", {{2, kNearlyFull}, {17, "100"}, {18, "95"}, {19, "14"}, {20, "70"}})) +
              OldObject("FW5 Static Text", "Caption", 100, 0, Common(6, "Caption", {})) +
              OldObject("FW5 Push Button", "Stop", 0, -30, Common(7, "Stop", {{17, "100"}, {18, "25"}})) + c.after +
              "end\n");
  RunConversion();
  ASSERT_EQ(Alerts().size(), 1u);
  EXPECT_EQ(Alerts()[0].text,
            "Some controls were not converted, since a new control could not store these values: " + c.alert + ".");
  std::map<std::string, LayerObject> objects = ByName();
  std::vector<std::string> staying;
  for (const auto& [name, object] : objects)
    if (object.kind != "FormwrightControl") staying.push_back(name);
  EXPECT_THAT(staying, ElementsAreArray(c.staying));
  // "Caption" and "Stop" are converted, with the link from "Stop" to "Caption".
  ASSERT_EQ(objects.at("Stop").kind, "FormwrightControl");
  ASSERT_EQ(objects.at("Caption").kind, "FormwrightControl");
  EXPECT_EQ(objects.at("Stop").parameters.at("__RightUUID"), objects.at("Caption").parameters.at("__UUID"));
  std::vector<std::pair<std::string, std::string>> links;
  for (const LayerObject& object : ActiveLayerObjects())
    if (object.kind == "Formwright Link")
      links.emplace_back(object.parameters.at("__SourceUUID"), object.parameters.at("__TargetUUID"));
  EXPECT_THAT(links, ElementsAre(std::pair{objects.at("Stop").parameters.at("__UUID"),
                                           objects.at("Caption").parameters.at("__UUID")}));

  // The user shortens the label and converts again.
  ASSERT_NO_FATAL_FAILURE(ConvertAgainWithLabel(kNearlyFull, "Go label"));
  objects = ByName();
  std::map<std::string, std::string> rightOf;
  for (const auto& [name, object] : objects) {
    ASSERT_EQ(object.kind, "FormwrightControl") << name;
    for (const auto& [other, neighbour] : objects)
      if (neighbour.parameters.at("__UUID") == object.parameters.at("__RightUUID")) rightOf[name] = other;
  }
  EXPECT_EQ(rightOf, c.rightOfOnceMended);
  EXPECT_EQ(objects.at("Go").parameters.at("__BottomUUID"), objects.at("Stop").parameters.at("__UUID"));
}

INSTANTIATE_TEST_SUITE_P(
    Neighbours, StrandedByARefusedNeighbourTest,
    ::testing::Values(
        StrandedCase{"NoneOnIt",
                     "",
                     "",
                     {"Go"},
                     "control \"Go\": __RightUUID, __BottomUUID",
                     {{"Go", "Caption"}, {"Stop", "Caption"}}},
        StrandedCase{
            "OneOnIt",
            "",
            RightOnNext("Left", -210, 8),
            {"Go", "Left"},
            "control \"Go\": __RightUUID, __BottomUUID; control \"Left\": its neighbour could not be converted",
            {{"Go", "Caption"}, {"Stop", "Caption"}, {"Left", "Go"}}},
        // "A" comes before its neighbour "B" on the layer, "B" after "Go".
        StrandedCase{"AChainOnIt",
                     RightOnNext("A", -420, 9),
                     RightOnNext("B", -210, 8),
                     {"A", "B", "Go"},
                     "control \"Go\": __RightUUID, __BottomUUID; control \"A\": its neighbour could not be converted; "
                     "control \"B\": its neighbour could not be converted",
                     {{"Go", "Caption"}, {"Stop", "Caption"}, {"A", "B"}, {"B", "Go"}}}),
    [](const ::testing::TestParamInfo<StrandedCase>& info) { return std::string(info.param.name); });

// An old control whose own texts a new control cannot hold stays and is never drawn, so
// a link point on it finds no control: the control the link point belongs to stays as
// well rather than lose it (the alert says it may end there), and both convert,
// related, once the label is shortened.
TEST_F(ConvertOldControlsByCopyTest, AControlWithALinkPointOnOneRefusedForItsTextsStays) {
  const std::string label(32500, 'L');
  OpenDrawing("standin-drawing 1\n" + OldFormats() + "layer \"Dialog\" active\n" + RightOnNext("Left", -210, 8) +
              OldObject("FW5 Push Button", "Long", 0, -100, Common(12, "Long", {{2, label}})) +
              OldObject("FW5 Push Button", "Apart", 0, -300, Common(13, "Apart", {})) + "end\n");
  RunConversion();
  ASSERT_EQ(Alerts().size(), 1u);
  EXPECT_EQ(Alerts()[0].text,
            "Some controls were not converted, since a new control could not store these values: "
            "control \"Long\": label; control \"Left\": its link point may end on a control that could not be "
            "converted.");
  std::map<std::string, std::string> kinds;
  for (const auto& [name, object] : ByName()) kinds[name] = object.kind;
  EXPECT_THAT(kinds, ElementsAre(std::pair{std::string("Apart"), std::string("FormwrightControl")},
                                 std::pair{std::string("Left"), std::string("FW5 Push Button")},
                                 std::pair{std::string("Long"), std::string("FW5 Push Button")}));

  ASSERT_NO_FATAL_FAILURE(ConvertAgainWithLabel(label, "Long label"));
  const std::map<std::string, LayerObject> converted = ByName();
  for (const auto& [name, object] : converted) EXPECT_EQ(object.kind, "FormwrightControl") << name;
  ASSERT_EQ(converted.size(), 3u);
  EXPECT_EQ(converted.at("Left").parameters.at("__RightUUID"), converted.at("Long").parameters.at("__UUID"));
}

// Controls held back with an old control that stays, each named once in the alert with
// the reason that holds, and nothing done to the new objects made for them once they
// are deleted. "Long" (a label no new control holds) stays and is never drawn; "Go"
// and "Up" (labels a new control holds only without a neighbour's UUID) are drawn and
// then stay. A push button's right link point ends 10 units into what lies 210 to its
// right, 5 down.
struct HeldBackCase {
  const char* name;
  std::string objects;
  std::vector<std::string> staying;
  std::string alert;
};

void PrintTo(const HeldBackCase& c, std::ostream* out) { *out << c.name; }

class HeldBackControlsTest : public ConvertOldControlsByCopyTest, public ::testing::WithParamInterface<HeldBackCase> {
 protected:
  // Objects Planora was asked to reset after they were deleted, or to delete twice.
  std::vector<std::string> DeadHandlesUsed() {
    std::set<const void*> deleted;
    std::vector<std::string> used;
    for (const standin::RecordedCall& call : host_.Recorder().Calls()) {
      if (call.number != Svc::DeleteObject::kNumber && call.number != Svc::ResetObject::kNumber) continue;
      const void* object = std::get<const void*>(call.arguments.at(0));
      const bool dead = deleted.count(object) != 0;
      if (dead) used.push_back(call.number == Svc::ResetObject::kNumber ? "reset" : "deleted again");
      if (call.number == Svc::DeleteObject::kNumber) deleted.insert(object);
    }
    return used;
  }
};

const std::string kTooLongLabel(32500, 'L');

std::string LongAt(double x, double y) {
  return OldObject("FW5 Push Button", "Long", x, y, Common(12, "Long", {{2, kTooLongLabel}}));
}

// A push button at (x, y) with its right and bottom link points, each null when (0, 0).
std::string Button(const std::string& name, double x, double y, int id, PNFC::Math::PNPoint2D right,
                   PNFC::Math::PNPoint2D bottom = {}, const std::string& label = "") {
  std::vector<std::pair<int, std::string>> values = {{17, std::to_string(right.x)},
                                                     {18, std::to_string(right.y)},
                                                     {19, std::to_string(bottom.x)},
                                                     {20, std::to_string(bottom.y)}};
  if (!label.empty()) values.emplace_back(2, label);
  return OldObject("FW5 Push Button", name, x, y, Common(id, name, values));
}

TEST_P(HeldBackControlsTest, EachIsNamedOnceWithItsReasonAndItsNewObjectLeftAlone) {
  const HeldBackCase& c = GetParam();
  OpenDrawing("standin-drawing 1\n" + OldFormats() + "layer \"Dialog\" active\n" + c.objects + "end\n");
  RunConversion();
  ASSERT_EQ(Alerts().size(), 1u);
  EXPECT_EQ(Alerts()[0].text,
            "Some controls were not converted, since a new control could not store these values: " + c.alert + ".");
  std::vector<std::string> staying;
  for (const auto& [name, object] : ByName())
    if (object.kind != "FormwrightControl") staying.push_back(name);
  EXPECT_THAT(staying, ElementsAreArray(c.staying));
  EXPECT_THAT(DeadHandlesUsed(), IsEmpty());
}

constexpr const char* kMayEndOnUnconverted = "its link point may end on a control that could not be converted";
constexpr const char* kNeighbourStays = "its neighbour could not be converted";

INSTANTIATE_TEST_SUITE_P(
    Layouts, HeldBackControlsTest,
    ::testing::Values(
        // "Left" points at empty space: it may as well point at "Long", never drawn.
        HeldBackCase{"LinkPointOnNothing",
                     Button("Left", -500, -100, 8, {210, -5}) + LongAt(0, -100),
                     {"Left", "Long"},
                     std::string("control \"Long\": label; control \"Left\": ") + kMayEndOnUnconverted},
        HeldBackCase{"BottomLinkPointOnTheStayingControl",
                     Button("Above", 0, 0, 8, {}, {10, -105}) + LongAt(0, -100),
                     {"Above", "Long"},
                     std::string("control \"Long\": label; control \"Above\": ") + kMayEndOnUnconverted},
        // "Left" finds no control; "FarLeft" finds "Left", which stays.
        HeldBackCase{
            "AChainThroughAControlThatFoundNothing",
            Button("FarLeft", -420, -100, 9, {210, -5}) + Button("Left", -210, -100, 8, {210, -5}) + LongAt(0, -100),
            {"FarLeft", "Left", "Long"},
            std::string("control \"Long\": label; control \"FarLeft\": ") + kNeighbourStays +
                "; control \"Left\": " + kMayEndOnUnconverted},
        // "Over" has "Left" below it.
        HeldBackCase{
            "ABottomNeighbourThatStays",
            Button("Over", -210, 0, 9, {}, {10, -105}) + Button("Left", -210, -100, 8, {210, -5}) + LongAt(0, -100),
            {"Left", "Long", "Over"},
            std::string("control \"Long\": label; control \"Over\": ") + kNeighbourStays +
                "; control \"Left\": " + kMayEndOnUnconverted},
        // "Go" names "Up", "Up" names "Caption": neither can store the UUID, and "Go" is
        // named for that alone.
        HeldBackCase{"ARefusedControlOnAnotherRefusedOne",
                     Button("Go", 0, -100, 5, {210, -5}, {}, kNearlyFull) +
                         Button("Up", 200, -100, 6, {210, -5}, {}, kNearlyFull) +
                         OldObject("FW5 Static Text", "Caption", 400, -100, Common(7, "Caption", {})),
                     {"Go", "Up"},
                     "control \"Go\": __RightUUID; control \"Up\": __RightUUID"},
        // "A" has "Go" on its right and "B" below it; "B" points back up at "A".
        HeldBackCase{"TwoControlsNamingEachOtherOnARefusedOne",
                     Button("A", -210, -100, 8, {210, -5}, {10, -105}) + Button("B", -210, -200, 9, {10, 95}) +
                         Button("Go", 0, -100, 5, {210, -5}, {}, kNearlyFull) +
                         OldObject("FW5 Static Text", "Caption", 200, -100, Common(7, "Caption", {})),
                     {"A", "B", "Go"},
                     std::string("control \"Go\": __RightUUID; control \"A\": ") + kNeighbourStays +
                         "; control \"B\": " + kNeighbourStays}),
    [](const ::testing::TestParamInfo<HeldBackCase>& info) { return std::string(info.param.name); });

// A link point on a group box and on a control inside it names the group box, the
// neighbour that shares the control's container, whichever of the two comes first on
// the layer.
struct GroupOrderCase {
  const char* name;
  bool groupBoxFirst;
};

void PrintTo(const GroupOrderCase& c, std::ostream* out) { *out << c.name; }

class GroupUnderALinkPointTest : public ConvertOldControlsByCopyTest,
                                 public ::testing::WithParamInterface<GroupOrderCase> {};

TEST_P(GroupUnderALinkPointTest, NamesTheGroupBoxWhateverTheOrder) {
  const std::string group =
      OldObject("FW5 Group Box", "Frame", 200, 0, Common(20, "Frame", {{23, "200"}, {24, "-100"}}));
  const std::string inner = OldObject("FW5 Static Text", "Inner", 210, -20, Common(21, "Inner", {}));
  OpenDrawing("standin-drawing 1\n" + OldFormats() + "layer \"Dialog\" active\n" +
              (GetParam().groupBoxFirst ? group + inner : inner + group) + Button("Go", 0, -20, 5, {220, -5}) +
              "end\n");
  RunConversion();
  EXPECT_THAT(Alerts(), IsEmpty());
  const std::map<std::string, LayerObject> objects = ByName();
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_EQ(objects.at("Go").parameters.at("__RightUUID"), objects.at("Frame").parameters.at("__UUID"));
}

INSTANTIATE_TEST_SUITE_P(Orders, GroupUnderALinkPointTest,
                         ::testing::Values(GroupOrderCase{"GroupBoxFirst", true},
                                           GroupOrderCase{"InnerControlFirst", false}),
                         [](const ::testing::TestParamInfo<GroupOrderCase>& info) {
                           return std::string(info.param.name);
                         });

// Both link points of an old control on one neighbour: one relation, the right one, and
// one link object, as a control keeps them.
TEST_F(ConvertOldControlsByCopyTest, BothLinkPointsOnOneNeighbourMakeOneRelation) {
  OpenDrawing(
      "standin-drawing 1\n" + OldFormats() + "layer \"Dialog\" active\n" +
      OldObject("FW5 Push Button", "go", 0, 0, Common(5, "Go", {{17, "100"}, {18, "-5"}, {19, "110"}, {20, "0"}})) +
      OldObject("FW5 Static Text", "caption", 100, 0, Common(6, "Caption", {})) + "end\n");
  RunConversion();
  EXPECT_THAT(Alerts(), IsEmpty());
  EXPECT_THAT(LayerKinds(), ElementsAre("FormwrightControl", "FormwrightControl", "Formwright Link"));
  const std::vector<LayerObject> objects = ActiveLayerObjects();
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_EQ(objects[0].parameters.at("__RightUUID"), objects[1].parameters.at("__UUID"));
  EXPECT_EQ(objects[0].parameters.at("__BottomUUID"), "");
  EXPECT_EQ(objects[2].parameters.at("__LinkKind"), "0");
}

// The conversion leaves the layout settled: a reset afterwards changes nothing, the
// export imported into a new drawing exports the same, and no two controls share an ID.
// The new drawing knows the old kinds, for the objects the conversion left as they were.
TEST_F(ConvertOldControlsByCopyTest, TheConvertedLayoutIsSettled) {
  for (unsigned seed = 1; seed <= LayoutCount(); ++seed) {
    OpenDrawing(RandomOldLayout(seed));
    RunConversion();
    EXPECT_EQ(WhatIsUnsettled(OldFormats() + kOtherKindFormat), "") << "seed " << seed;
  }
}

// Regenerations that never settle the converted layout: once its run has ended, the
// conversion says so in its own words.
TEST_F(ConvertOldControlsTest, AConvertedLayoutThatDoesNotSettleIsToldOf) {
  OpenDrawing(OldLayoutDrawing());
  InstallRestlessRegenerator(host_.Drawing(), "FormwrightControl");
  RunConversion();
  EXPECT_THAT(Seen(Alerts()), ::testing::Contains(AlertSeen{standin::AlertKind::kInformation,
                                                            Formwright::LibraryTexts::kConversionUnsettled,
                                                            Formwright::UnsettledLayoutTexts::kAdvice}));
}

}  // namespace
