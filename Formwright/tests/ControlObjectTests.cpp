// A control's settings against its "FormwrightControl" object in the stand-in: what a
// load reads and how it snaps the object, and which parameters a save writes, in
// which order, with which values.

#include <functional>
#include <string>
#include <vector>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/tests/ControlTestSupport.h"
#include "PNFC/Tools/UuidGenerator.h"
#include "planora/standin/Drawing.h"

namespace model_test {
namespace {

using namespace Formwright;  // the parameter indices read best unqualified here
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The own UUID and the two neighbour UUIDs differ in their first group, so the load keeps both
// neighbours; a neighbour equal to the own UUID in any letter case would be cleared instead.
constexpr const char* kOwnUUID = "{11111111-2222-3333-4444-555555555555}";
constexpr const char* kRightUUID = "{AAAAAAAA-2222-3333-4444-555555555555}";
constexpr const char* kBottomUUID = "{BBBBBBBB-2222-3333-4444-555555555555}";

// The two enumerations are shown as their integer values, so a loaded entry with group Cols, edge
// kColumn and mode kShift renders as "Cols 3 1".
std::string Entry(const SAlignmentEntry& entry) {
  return Str(entry.group) + " " + std::to_string(static_cast<int32_t>(entry.edge)) + " " +
         std::to_string(static_cast<int32_t>(entry.mode));
}

// The list's order is kept, so a comparison with ElementsAre also checks which entry comes first.
std::vector<std::string> Entries(const AlignmentList& list) {
  std::vector<std::string> entries;
  for (const SAlignmentEntry& entry : list) entries.push_back(Entry(entry));
  return entries;
}

// One stored value per parameter, with what the load makes of it.
struct StoredParameter {
  // ALoadReadsEveryParameter requires each entry's index to equal its position in the list.
  int32_t index;
  // This value is set on the object before the load; its variant alternative picks the framework
  // setter SetParameter calls.
  FieldData stored;
  // This is null where another entry's check covers the value: kParamAlignGroup's check covers the
  // edge, the mode and the alignment list as well.
  std::function<void(const CControlData&)> check;
};

// The values are picked to show what a load makes of odd input. The ID -5 reads back as the
// unsigned 0xFFFFFFFB, and the name keeps its outer blanks and tab. The unknown bind name
// "sideways" becomes kNone, and enumeration names match in any letter case ("kprop", "KSHIFT").
// The drawn sizes 99.9 and -7.9 become 99 and -7, cut toward zero.
std::vector<StoredParameter> EveryParameter() {
  // The stored list "Old|1|0;Rows|2|1;" loses its first entry to group Cols, edge "kcolumn" and
  // mode "KSHIFT", giving "Cols 3 1" followed by the untouched "Rows 2 1".
  return {
      {kParamUUID, Text(kOwnUUID), [](const CControlData& d) { EXPECT_EQ(Str(d.UUID), kOwnUUID); }},
      {kParamLocked, true, [](const CControlData& d) { EXPECT_TRUE(d.locked); }},
      {kParamType, Text("kCheckBox"), [](const CControlData& d) { EXPECT_EQ(Str(d.typeName), "kCheckBox"); }},
      {kParamCtrlID, int32_t{-5}, [](const CControlData& d) { EXPECT_EQ(d.ID, 0xFFFFFFFBu); }},
      {kParamCtrlName, Text("  my name\t"), [](const CControlData& d) { EXPECT_EQ(Str(d.name), "  my name\t"); }},
      {kParamLabel, Text("Press me"), [](const CControlData& d) { EXPECT_EQ(Str(d.label), "Press me"); }},
      {kParamValue, Text("a&DOTb;c;"), [](const CControlData& d) { EXPECT_EQ(Str(d.value), "a&DOTb;c;"); }},
      {kParamBValue, true, [](const CControlData& d) { EXPECT_TRUE(d.checkValue); }},
      {kParamHelpText, Text("Helps."), [](const CControlData& d) { EXPECT_EQ(Str(d.helpText), "Helps."); }},
      {kParamHorzOffset, Text("-3"), [](const CControlData& d) { EXPECT_EQ(Str(d.horzOffset), "-3"); }},
      {kParamVertOffset, Text("7"), [](const CControlData& d) { EXPECT_EQ(Str(d.vertOffset), "7"); }},
      // alignGroup, alignEdge and alignMode replace the first entry of __arrAlignments.
      {kParamAlignGroup, Text("Cols"),
       [](const CControlData& d) { EXPECT_THAT(Entries(d.alignments), ElementsAre("Cols 3 1", "Rows 2 1")); }},
      {kParamAlignEdge, Text("kcolumn"), nullptr},
      {kParamAlignMode, Text("KSHIFT"), nullptr},
      {kParamVisible, false, [](const CControlData& d) { EXPECT_FALSE(d.visible); }},
      {kParamEnabled, true, [](const CControlData& d) { EXPECT_TRUE(d.enabled); }},
      {kParamBindLeft, Text("kFixed"), [](const CControlData& d) { EXPECT_EQ(d.bindLeft, EBindKind::kFixed); }},
      {kParamBindRight, Text("kprop"), [](const CControlData& d) { EXPECT_EQ(d.bindRight, EBindKind::kProp); }},
      {kParamBindTop, Text("sideways"), [](const CControlData& d) { EXPECT_EQ(d.bindTop, EBindKind::kNone); }},
      {kParamBindBottom, Text("kProp"), [](const CControlData& d) { EXPECT_EQ(d.bindBottom, EBindKind::kProp); }},
      {kParamSizeToText, false, [](const CControlData& d) { EXPECT_FALSE(d.sizeToText); }},
      {kParamCtrlWidth, Text("120"), [](const CControlData& d) { EXPECT_EQ(Str(d.width), "120"); }},
      {kParamCtrlHeight, Text("24"), [](const CControlData& d) { EXPECT_EQ(Str(d.height), "24"); }},
      {kParamCtrlLinesCnt, Text("3"), [](const CControlData& d) { EXPECT_EQ(Str(d.linesCount), "3"); }},
      {kParamRealEditType, Text("kEditRealType_CoordY"),
       [](const CControlData& d) { EXPECT_EQ(d.realEditType, ERealEditType::kEditRealType_CoordY); }},
      {kParamMultiSelect, true, [](const CControlData& d) { EXPECT_TRUE(d.multiSelect); }},
      {kParamMargin, Text("5"), [](const CControlData& d) { EXPECT_EQ(Str(d.margin), "5"); }},
      {kParamRenderMode, Text("kSketch"), [](const CControlData& d) { EXPECT_EQ(d.renderMode, ERenderMode::kSketch); }},
      {kParamViewMode, Text("kBotLeftRIsom"),
       [](const CControlData& d) { EXPECT_EQ(d.viewMode, EViewMode::kBotLeftRIsom); }},
      {kParamHasFrame, false, [](const CControlData& d) { EXPECT_FALSE(d.hasFrame); }},
      {kParamIsLeftCtrl, true, [](const CControlData& d) { EXPECT_TRUE(d.isLeftCtrl); }},
      {kParamRightLinkX, 40.5, [](const CControlData& d) { EXPECT_EQ(d.rightLinkEnd.x, 40.5); }},
      {kParamRightLinkY, -2.25, [](const CControlData& d) { EXPECT_EQ(d.rightLinkEnd.y, -2.25); }},
      {kParamBottomLinkX, 3.0, [](const CControlData& d) { EXPECT_EQ(d.bottomLinkEnd.x, 3.0); }},
      {kParamBottomLinkY, -30.0, [](const CControlData& d) { EXPECT_EQ(d.bottomLinkEnd.y, -30.0); }},
      {kParamGroupWidth, 200.0, [](const CControlData& d) { EXPECT_EQ(d.groupSize.x, 200.0); }},
      {kParamGroupHeight, -150.0, [](const CControlData& d) { EXPECT_EQ(d.groupSize.y, -150.0); }},
      {kParamRightUUID, Text(kRightUUID), [](const CControlData& d) { EXPECT_EQ(Str(d.rightUUID), kRightUUID); }},
      {kParamBottomUUID, Text(kBottomUUID), [](const CControlData& d) { EXPECT_EQ(Str(d.bottomUUID), kBottomUUID); }},
      {kParamPrevRightLinkX, 1.5, [](const CControlData& d) { EXPECT_EQ(d.prevRightLinkEnd.x, 1.5); }},
      {kParamPrevRightLinkY, 2.5, [](const CControlData& d) { EXPECT_EQ(d.prevRightLinkEnd.y, 2.5); }},
      {kParamPrevBottomLinkX, 3.5, [](const CControlData& d) { EXPECT_EQ(d.prevBottomLinkEnd.x, 3.5); }},
      {kParamPrevBottomLinkY, 4.5, [](const CControlData& d) { EXPECT_EQ(d.prevBottomLinkEnd.y, 4.5); }},
      {kParamArrAlignments, Text("Old|1|0;Rows|2|1;"), nullptr},
      {kParamDrawWidth, 99.9, [](const CControlData& d) { EXPECT_EQ(d.drawWidth, 99); }},
      {kParamDrawHeight, -7.9, [](const CControlData& d) { EXPECT_EQ(d.drawHeight, -7); }},
  };
}

// The UUID generator is pinned for each test, so any UUID a Normalize generates is kPinnedUUID.
class ControlObjectTest : public ControlTest {
 protected:
  // The base setup runs first, and the generator in use is kept so TearDown can put it back for
  // later tests.
  void SetUp() override {
    ControlTest::SetUp();
    savedGenerator_ = PNFC::Tools::SetUuidGenerator(&PinnedUuid);
  }
  // This undoes SetUp in reverse order: the generator goes back before the base tear-down.
  void TearDown() override {
    PNFC::Tools::SetUuidGenerator(savedGenerator_);
    ControlTest::TearDown();
  }

  // SetParameter asserts that each stored value took, so every test that uses this control starts
  // from the same known record.
  Planora::HostHandle StoredControl() {
    const Planora::HostHandle control = NewControl();
    for (const StoredParameter& parameter : EveryParameter()) SetParameter(control, parameter.index, parameter.stored);
    return control;
  }

  // Saves with every parameter set to a sentinel first, so that every write shows.
  std::vector<ParameterWrite> Save(Planora::HostHandle control, const CControlData& data) {
    // The sentinels are chosen against the settings about to be saved, so each boolean's sentinel
    // is the opposite of what the save would write.
    SetSentinels(control, data);
    return WritesOf(control, [&] { data.SaveToObject(control); });
  }

  // The bytes run from 0xC0 to 0xCF in order, which kPinnedUUID spells out, so a generated UUID
  // can be compared with a constant.
  static void PinnedUuid(uint8_t bytes[16]) {
    for (int i = 0; i < 16; ++i) bytes[i] = static_cast<uint8_t>(0xC0 + i);
  }
  static constexpr const char* kPinnedUUID = "{C0C1C2C3-C4C5-C6C7-C8C9-CACBCCCDCECF}";

 private:
  // This is null until SetUp stores the generator that was active.
  PNFC::Tools::UuidGenerator savedGenerator_ = nullptr;
};

TEST_F(ControlObjectTest, ALoadReadsEveryParameter) {
  const std::vector<StoredParameter> parameters = EveryParameter();
  // There must be one entry per parameter, so a newly added parameter fails here until
  // EveryParameter lists it.
  ASSERT_EQ(parameters.size(), static_cast<std::size_t>(kControlParameterCount));
  const Planora::HostHandle control = StoredControl();

  CControlData data;
  data.LoadFromObject(control);
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    // The entries must be in index order, so the check run here is the one for parameter i.
    ASSERT_EQ(parameters[i].index, static_cast<int32_t>(i));
    SCOPED_TRACE(ControlParameterInfo(parameters[i].index).name);
    // An entry without a check is covered by another entry's check.
    if (parameters[i].check) parameters[i].check(data);
  }
}

// Every writable parameter changed: the save writes all 44 of them, in Planora's
// order, each in its stored form.
TEST_F(ControlObjectTest, ASaveOfEveryChangeWritesEachParameterOnceInTheFixedOrder) {
  const Planora::HostHandle control = StoredControl();
  CControlData data;
  // The load gives the baseline the save compares against, and every assignment below differs from
  // it.
  data.LoadFromObject(control);

  data.locked = false;        // never written
  data.typeName = "kSlider";  // never written
  data.UUID = "{new}";
  // The ID is written as a signed 32-bit integer, which is why the expected write is int32_t{12}.
  data.ID = 12;
  data.name = "renamed";
  data.label = "Label";
  data.value = "v";
  data.checkValue = false;
  data.helpText = "h";
  data.horzOffset = "1";
  data.vertOffset = "2";
  data.visible = true;
  data.enabled = false;
  data.bindLeft = EBindKind::kNone;
  data.bindRight = EBindKind::kFixed;
  data.bindTop = EBindKind::kProp;
  data.bindBottom = static_cast<EBindKind>(9);  // out of range: written as the name of 0
  data.width = "w";
  data.height = "h";
  data.linesCount = "4";
  data.rightUUID = "{r}";
  data.bottomUUID = "{b}";
  // The save builds the list text from these two entries alone, so the loaded entries leave no
  // trace in it.
  data.alignments.clear();
  data.alignments.push_back({"G1", EAlignEdge::kBottom, EAlignMode::kShift});
  data.alignments.push_back({"G2", EAlignEdge::kLeft, EAlignMode::kResize});
  // These arguments are whole numbers, but the expected writes show every link end as a real, such
  // as 1.0 and 2.0.
  data.rightLinkEnd.Set(1, 2);
  data.bottomLinkEnd.Set(13, 4);
  data.groupSize.Set(5, -6);
  data.prevRightLinkEnd.Set(7, 8);
  data.prevBottomLinkEnd.Set(9, 10);
  data.realEditType = ERealEditType::kEditRealType_Angle;
  data.multiSelect = false;
  data.sizeToText = true;
  // The drawn sizes are whole numbers in the settings but are written as the reals 15.0 and 16.0.
  data.drawWidth = 15;
  data.drawHeight = 16;
  data.margin = "0";
  data.renderMode = ERenderMode::kOpenGL;
  data.viewMode = EViewMode::kFront;
  data.hasFrame = true;
  data.isLeftCtrl = false;

  // The writes follow the save's own order, not the parameter indices, and kParamLocked and
  // kParamType never appear. The alignments are written as the list text, then the first entry
  // split into group, edge and mode by name. G1 with kBottom (1) and kShift (1) gives "G1|1|1;",
  // and G2 with kLeft (2) and kResize (0) gives "G2|2|0;".
  const std::vector<ParameterWrite> expected = {
      {kParamUUID, Text("{new}")},
      {kParamCtrlID, int32_t{12}},
      {kParamCtrlName, Text("renamed")},
      {kParamLabel, Text("Label")},
      {kParamValue, Text("v")},
      {kParamBValue, false},
      {kParamHelpText, Text("h")},
      {kParamHorzOffset, Text("1")},
      {kParamVertOffset, Text("2")},
      {kParamVisible, true},
      {kParamEnabled, false},
      {kParamBindLeft, Text("kNone")},
      {kParamBindRight, Text("kFixed")},
      {kParamBindTop, Text("kProp")},
      {kParamBindBottom, Text("kNone")},
      {kParamCtrlWidth, Text("w")},
      {kParamCtrlHeight, Text("h")},
      {kParamCtrlLinesCnt, Text("4")},
      {kParamRightUUID, Text("{r}")},
      {kParamBottomUUID, Text("{b}")},
      {kParamArrAlignments, Text("G1|1|1;G2|2|0;")},
      {kParamAlignGroup, Text("G1")},
      {kParamAlignEdge, Text("kBottom")},
      {kParamAlignMode, Text("kShift")},
      {kParamRightLinkX, 1.0},
      {kParamRightLinkY, 2.0},
      {kParamBottomLinkX, 13.0},
      {kParamBottomLinkY, 4.0},
      {kParamGroupWidth, 5.0},
      {kParamGroupHeight, -6.0},
      {kParamPrevRightLinkX, 7.0},
      {kParamPrevRightLinkY, 8.0},
      {kParamPrevBottomLinkX, 9.0},
      {kParamPrevBottomLinkY, 10.0},
      {kParamRealEditType, Text("kEditRealType_Angle")},
      {kParamMultiSelect, false},
      {kParamSizeToText, true},
      {kParamDrawWidth, 15.0},
      {kParamDrawHeight, 16.0},
      {kParamMargin, Text("0")},
      {kParamRenderMode, Text("kOpenGL")},
      {kParamViewMode, Text("kFront")},
      {kParamHasFrame, true},
      {kParamIsLeftCtrl, false},
  };
  // Each write must match in value and in position, so a missing, extra or reordered write fails.
  EXPECT_THAT(Save(control, data), ElementsAreArray(expected));
}

// Changes and non-changes, each from a freshly loaded control: only real changes are
// written, and the loaded values stay, so a second save writes the same again.
TEST_F(ControlObjectTest, OnlyChangedParametersAreWrittenAndASecondSaveWritesThemAgain) {
  // what labels the failure trace, change is applied to freshly loaded settings, and writes is
  // what each of the two saves must produce.
  struct Case {
    const char* what;
    std::function<void(CControlData&)> change;
    std::vector<ParameterWrite> writes;
  };
  // UUIDs compare ignoring letter case, while other texts and alignment groups compare exactly,
  // and enumerations compare by value however the stored name was spelt. Emptying the alignments
  // writes the group "0", which a load reads as no alignments at all.
  const std::vector<Case> cases = {
      {"nothing", [](CControlData&) {}, {}},
      // The stored name loses its outer blanks and gets "_" inside; the ID, 0xFFFFFFFB
      // unsigned, is above 4 already.
      {"normalised", [](CControlData& d) { d.Normalize(); }, {{kParamCtrlName, Text("my_name")}}},
      {"letter case of UUIDs: the same UUIDs",
       [](CControlData& d) {
         // This is the same text as kOwnUUID, so nothing differs from the load.
         d.UUID = "{11111111-2222-3333-4444-555555555555}";
         // This is kRightUUID in lower case; since UUIDs compare ignoring case, it is not written.
         d.rightUUID = "{aaaaaaaa-2222-3333-4444-555555555555}";
       },
       {}},
      {"letter case of a text and a group: changed, stored as typed",
       [](CControlData& d) {
         d.label = "PRESS ME";
         // A change to any entry rewrites the whole alignment set: the list text rebuilt from the
         // entries, then the first entry's group, edge and mode. The edge is now spelt "kColumn",
         // though "kcolumn" was stored.
         d.alignments[0].group = "COLS";
       },
       {{kParamLabel, Text("PRESS ME")},
        {kParamArrAlignments, Text("COLS|3|1;Rows|2|1;")},
        {kParamAlignGroup, Text("COLS")},
        {kParamAlignEdge, Text("kColumn")},
        {kParamAlignMode, Text("kShift")}}},
      {"an enumeration stored in another case, unchanged", [](CControlData& d) { d.bindRight = EBindKind::kProp; }, {}},
      {"an enumeration stored in another case, changed",
       [](CControlData& d) { d.bindRight = EBindKind::kFixed; },
       {{kParamBindRight, Text("kFixed")}}},
      {"the ID and one real",
       [](CControlData& d) {
         // 0xFFFFFFFE is written as the signed value -2, and -150.5 differs from the stored
         // -150.0, so that real is written too.
         d.ID = 0xFFFFFFFEu;
         d.groupSize.y = -150.5;
       },
       {{kParamCtrlID, int32_t{-2}}, {kParamGroupHeight, -150.5}}},
      {"the drawn size, compared in whole units",
       [](CControlData& d) { d.drawWidth = 100; },
       {{kParamDrawWidth, 100.0}}},
      {"the alignments emptied",
       [](CControlData& d) { d.alignments.clear(); },
       {{kParamArrAlignments, Text("")},
        {kParamAlignGroup, Text("0")},
        {kParamAlignEdge, Text("kRight")},
        {kParamAlignMode, Text("kResize")}}},
      {"the second alignment's mode",
       [](CControlData& d) { d.alignments[1].mode = EAlignMode::kResize; },
       {{kParamArrAlignments, Text("Cols|3|1;Rows|2|0;")},
        {kParamAlignGroup, Text("Cols")},
        {kParamAlignEdge, Text("kColumn")},
        {kParamAlignMode, Text("kShift")}}},
  };
  // Each case loads a control of its own, so the changes of one case never carry into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Planora::HostHandle control = StoredControl();
    CControlData data;
    data.LoadFromObject(control);
    c.change(data);
    // Save sets the sentinels first, so every write shows even when it repeats a value the record
    // already held.
    EXPECT_THAT(Save(control, data), ElementsAreArray(c.writes));
    // The first save leaves the loaded values as they were, so the same parameters still differ
    // from them and are written again.
    EXPECT_THAT(Save(control, data), ElementsAreArray(c.writes));
  }
}

// What a load followed by Normalize writes for a control fresh from Planora's defaults.
TEST_F(ControlObjectTest, NormalizingANewControlWritesItsNameAndUUID) {
  // This control holds only Planora's default parameters and is never given the stored values.
  const Planora::HostHandle control = NewControl();
  CControlData data;
  data.LoadFromObject(control);
  data.Normalize();
  // Only the UUID and the name differ after Normalize, and the UUID is the one PinnedUuid
  // produces.
  EXPECT_THAT(Save(control, data), ElementsAre(ParameterWrite{kParamUUID, Text(kPinnedUUID)},
                                               ParameterWrite{kParamCtrlName, Text(kDefaultControlName)}));
}

TEST_F(ControlObjectTest, AControlIsNeverItsOwnNeighbour) {
  const Planora::HostHandle control = StoredControl();
  // The own UUID is in upper case, the right neighbour has the same letters in lower case, and the
  // bottom neighbour is identical, so both neighbours match it.
  SetParameter(control, kParamUUID, Text("{ABCDEF01-2222-3333-4444-555555555555}"));
  SetParameter(control, kParamRightUUID, Text("{abcdef01-2222-3333-4444-555555555555}"));
  SetParameter(control, kParamBottomUUID, Text("{ABCDEF01-2222-3333-4444-555555555555}"));

  CControlData data;
  data.LoadFromObject(control);
  // The load clears a neighbour that equals the own UUID, whatever its letter case.
  EXPECT_EQ(data.rightUUID.GetLength(), 0);
  EXPECT_EQ(data.bottomUUID.GetLength(), 0);
  // The loaded data still holds the stored value, so the save sees both cleared neighbours as
  // changed and writes empty texts for them.
  EXPECT_EQ(Str(data.GetLoadedData().rightUUID), "{abcdef01-2222-3333-4444-555555555555}");
  EXPECT_THAT(Save(control, data),
              ElementsAre(ParameterWrite{kParamRightUUID, Text("")}, ParameterWrite{kParamBottomUUID, Text("")}));
}

TEST_F(ControlObjectTest, AnEmptyOrZeroFirstGroupMeansNoAlignmentsAtAll) {
  struct Case {
    const char* group;
    const char* list;
    std::vector<std::string> entries;
  };
  // The first group decides. "0" or an empty group drops the list as well. Otherwise the group,
  // with edge kLeft (2) and mode kShift (1), replaces the list's first entry "a" and keeps the
  // rest.
  const Case cases[] = {
      {"0", "a|1|1;b|2|0;", {}},
      {"", "a|1|1;", {}},
      {"g", "", {"g 2 1"}},  // the first group alone makes an entry
      {"g", "a|1|1;b|2|0;", {"g 2 1", "b 2 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.group) + " / " + c.list);
    const Planora::HostHandle control = NewControl();
    SetParameter(control, kParamAlignGroup, Text(c.group));
    SetParameter(control, kParamAlignEdge, Text("kLeft"));
    SetParameter(control, kParamAlignMode, Text("kShift"));
    SetParameter(control, kParamArrAlignments, Text(c.list));
    CControlData data;
    data.LoadFromObject(control);
    EXPECT_EQ(Entries(data.alignments), c.entries);
  }
}

TEST_F(ControlObjectTest, ALoadSnapsTheObjectToWholeUnitsUnrotatedAtZeroHeight) {
  struct Case {
    double x, y, angle, z;
    double expectedX, expectedY;
  };
  // Positions are cut toward zero: 12.7 and -3.5 become 12 and -3, and -0.9 and 2.999 become 0 and
  // 2. The angles 30 and 90 and the heights 5 and -1 are undone.
  for (const Case& c : {Case{12.7, -3.5, 30, 5, 12, -3}, Case{-0.9, 2.999, 0, -1, 0, 2}, Case{4, 6, 90, 0, 4, 6}}) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    const Planora::HostHandle control = NewControl(c.x, c.y, c.angle);
    // NewControl takes no height, so the z offset is set directly in the host drawing's matrix.
    host_.Drawing().Content().Find(control)->matrix.offset[2] = c.z;

    CControlData data;
    data.LoadFromObject(control);
    EXPECT_EQ(data.location.x, c.expectedX);
    EXPECT_EQ(data.location.y, c.expectedY);

    // The matrix is read after the load, which has rewritten it.
    const Planora::HostMatrix& placed = host_.Drawing().Content().Find(control)->matrix;
    const Planora::HostMatrix identity = standin::IdentityMatrix();
    // The u, v and w axes must equal the identity matrix's, so any rotation has been removed.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(placed.u[i], identity.u[i]);
      EXPECT_EQ(placed.v[i], identity.v[i]);
      EXPECT_EQ(placed.w[i], identity.w[i]);
    }
    EXPECT_EQ(placed.offset[0], c.expectedX);
    EXPECT_EQ(placed.offset[1], c.expectedY);
    EXPECT_EQ(placed.offset[2], 0.0);
  }
}

}  // namespace
}  // namespace model_test
