// The layout settings as a stream: the bytes written, both byte orders, what a load
// takes from streams that lack groups or values, and the clean-up and table order.

#include <string>
#include <vector>

#include "Formwright/LayoutData/CLayoutData.h"
#include "Formwright/tests/LayoutDataTestSupport.h"
#include "PNFC/Tools/ByteOrder.h"
#include "PNFC/Tools/PNDataSerializer.h"

namespace model_test {
namespace {

using Formwright::CLayoutData;
using Formwright::SLayoutVariable;
using Formwright::SResTable;
using PNFC::Tools::PNDataGroup;
using PNFC::Tools::PNDataSerializer;
using PNFC::Tools::PNDataValue;

bool ReadInto(CLayoutData& layout, const Bytes& stream) {
  return layout.ReadFrom(stream.data(), static_cast<uint32_t>(stream.size()));
}

// Group 4352 of a default layout with the given name, after its six-byte header.
std::string DialogValuesHex(const std::string& name) {
  return "0" + std::to_string(name.size() + 1) + " 00 00 00" + TextHex(name) +  // kNameID
         "01 00 00 00 00 |"                                                     // kTitleID ""
         "03 00 00 00" +
         TextHex("OK") +                                        // kOKTextID
         "19 00 00 00" + TextHex("Accepts the dialog data.") +  // kOKHelpID, 24 + 1 bytes
         "07 00 00 00" + TextHex("Cancel") +                    // kCancelTextID
         "19 00 00 00" + TextHex("Cancels the dialog data.") +  // kCancelHelpID
         "01 00 00 00 01 |"                                     // kHasHelpBoxID true
         "04 00 00 00 F8 2A 00 00 |"                            // kStrStartID 11000
         "01 00 00 00 00 |"                                     // kHelpStrInTableID false
         "04 00 00 00 F9 2A 00 00 |"                            // kHelpStrStartID 11001
         "01 00 00 00 00 | 01 00 00 00 00 |"                    // resizable width, height
         "01 00 00 00 00 |"                                     // kNamespaceID ""
         "04 00 00 00 00 00 00 00 |"                            // kLeftControlID 0
         "01 00 00 00 01 |"                                     // kInsertResIncludesInR true
         "00 00 00 00";                                         // end of values
}

const std::string kVisualGroupHex =
    "01 11 | 1F 00 00 00 | 01 00 00 00 01 | 02 00 00 00 6B 00 | 06 00 00 00 6B 53 74 72 5F 00 | 00 00 00 00";
const std::string kCodeGroupHex = "07 11 | 14 00 00 00 | 01 00 00 00 00 | 01 00 00 00 00 | 00 00 00 00";

using LayoutStreamTest = LayoutDataTest;

TEST_F(LayoutStreamTest, ADefaultLayoutWritesTheKnownStream) {
  const std::string expected =
      "00 00 | EC 00 00 00 | 00 00 00 00 |"  // main group: 236 bytes, no values
      "00 11 | 96 00 00 00 |" +              // 4352, 150 bytes
      DialogValuesHex("") +
      kVisualGroupHex + kCodeGroupHex +
      "02 11 | 0F 00 00 00 | 01 00 00 00 01 | 00 00 00 00"  // 4354: AddToDlgRes, no tables
      "05 11 | 0A 00 00 00 | 00 00 00 00";                  // 4357: no variables
  const CLayoutData layout;
  EXPECT_EQ(layout.GetSerializedSize(), 236u);
  EXPECT_EQ(ToHex(StreamOf(layout)), ToHex(HexBytes(expected)));
}

TEST_F(LayoutStreamTest, TablesAndVariablesAreNestedGroupsAfterTheirOwnValues) {
  CLayoutData layout;
  layout.Name = "dlg";
  layout.SetTables({SResTable{100, "T", {{"Hello", "kStr_Hello"}}}});
  layout.SetVariables({SLayoutVariable{"Variable", "INTEGER", "0", "0"}});

  const std::string expected =
      "00 00 | 59 01 00 00 | 00 00 00 00 |"  // main group: 345 bytes
      "00 11 | 99 00 00 00 |" +              // 4352, 153 bytes
      DialogValuesHex("dlg") +
      kVisualGroupHex + kCodeGroupHex +
      "02 11 | 4A 00 00 00 | 01 00 00 00 01 | 00 00 00 00 |"                 // 4354, 74 bytes
      "03 11 | 3B 00 00 00 | 04 00 00 00 64 00 00 00 | 02 00 00 00 54 00 |"  // 4355: ID 100, "T"
      "00 00 00 00 |"
      "04 11 | 23 00 00 00 | 06 00 00 00" +
      TextHex("Hello") + "0B 00 00 00" + TextHex("kStr_Hello") +
      "00 00 00 00 |"
      "05 11 | 39 00 00 00 | 00 00 00 00 |"  // 4357, 57 bytes
      "06 11 | 2F 00 00 00 | 09 00 00 00" +
      TextHex("Variable") + "08 00 00 00" + TextHex("INTEGER") + "02 00 00 00 30 00 | 02 00 00 00 30 00 | 00 00 00 00";
  EXPECT_EQ(ToHex(StreamOf(layout)), ToHex(HexBytes(expected)));
}

// A number whose swapped form is smaller, made before any other decides, writes the
// whole stream in the other byte order; a reader must follow it there.
TEST_F(LayoutStreamTest, ALayoutWrittenInTheOtherByteOrderReadsBack) {
  for (const int32_t startID : {65536, -2}) {
    SCOPED_TRACE(startID);
    PNFC::Tools::SetByteOrderMode(PNFC::Tools::kByteOrderUndecided);
    CLayoutData layout;
    layout.StringsStartID = startID;
    layout.Precode = "int x;";
    const Bytes stream = StreamOf(layout);
    ASSERT_EQ(ToHex(Bytes(stream.begin(), stream.begin() + 6)), "00 00 00 00 00 F2");  // total 242, big-endian

    CLayoutData loaded;
    ASSERT_TRUE(ReadInto(loaded, stream));
    ExpectSameLayout(loaded, layout);
  }
}

// A stream of exactly 65536 bytes: its total is the first number whose two readings
// differ, and the smaller reading (256) is the wrong one.
TEST_F(LayoutStreamTest, AStreamWhoseFirstDecisiveNumberMisleadsStillLoads) {
  CLayoutData layout;
  layout.Precode = TXString(std::string(65536 - 236, 'p').c_str());
  const Bytes stream = StreamOf(layout);
  ASSERT_EQ(stream.size(), 65536u);
  ASSERT_EQ(ToHex(Bytes(stream.begin(), stream.begin() + 6)), "00 00 00 00 01 00");

  CLayoutData loaded;
  ASSERT_TRUE(ReadInto(loaded, stream));
  ExpectSameLayout(loaded, layout);
}

// Streams built group by group, as an older or foreign writer may have left them.
struct PartialStreamCase {
  const char* what;
  std::vector<uint16_t> groups;
  bool answer;
};

void AddGroupWithFixtureValues(PNDataSerializer& serializer, uint16_t id) {
  PNDataGroup& group = *serializer.AddGroup(id, nullptr);
  switch (id) {
    case 4352:  // the name only: every later value is missing
      group.SetValue(PNDataValue("Stored"), 0, nullptr);
      break;
    case 4353:
      group.SetValue(PNDataValue(uint8_t{0}), 0, nullptr);
      group.SetValue(PNDataValue("pre_"), 1, nullptr);
      group.SetValue(PNDataValue("s_"), 2, nullptr);
      break;
    case 4359:
      group.SetValue(PNDataValue("// precode"), 0, nullptr);
      group.SetValue(PNDataValue("// functions"), 1, nullptr);
      break;
    default:
      break;
  }
}

TEST_F(LayoutStreamTest, GroupsAStreamLacksLeaveTheirFieldsAndOnlyTheMainGroupMakesItWhole) {
  const PartialStreamCase cases[] = {
      {"main and code, no visual settings", {4352, 4359}, true},
      {"visual settings and code, no main group", {4353, 4359}, false},
  };
  for (const PartialStreamCase& c : cases) {
    SCOPED_TRACE(c.what);
    PNDataSerializer serializer;
    for (const uint16_t id : c.groups) AddGroupWithFixtureValues(serializer, id);
    Bytes stream(serializer.GetDataSize());
    serializer.WriteData(stream.data());

    CLayoutData loaded;
    EXPECT_EQ(ReadInto(loaded, stream), c.answer);
    const CLayoutData initial;
    const bool hasMain = c.groups.front() == 4352;
    const bool hasVisual = c.groups.front() == 4353;
    EXPECT_EQ(Str(loaded.Name), hasMain ? "Stored" : "");
    EXPECT_EQ(Str(loaded.OKText), hasMain ? "" : "OK");
    EXPECT_EQ(loaded.GetShowControlIDs(), !hasVisual);
    EXPECT_EQ(Str(loaded.ControlPrefix), hasVisual ? "pre_" : "k");
    EXPECT_EQ(Str(loaded.ResourceConstantPrefix), hasVisual ? "s_" : "kStr_");
    EXPECT_EQ(Str(loaded.Precode), "// precode");
    EXPECT_EQ(Str(loaded.Functions), "// functions");
    EXPECT_EQ(loaded.TablesAddToDlgRes, initial.TablesAddToDlgRes);
  }
}

// A value a group does not hold is the empty text, false or 0 -- never the four zero
// bytes that stand in for it read as a three-character text.
TEST_F(LayoutStreamTest, ValuesMissingFromThePresentMainGroupReadAsEmptyFalseOrZero) {
  PNDataSerializer serializer;
  AddGroupWithFixtureValues(serializer, 4352);
  Bytes stream(serializer.GetDataSize());
  serializer.WriteData(stream.data());

  CLayoutData loaded;
  ASSERT_TRUE(ReadInto(loaded, stream));
  for (const TXString* text : {&loaded.Title, &loaded.OKText, &loaded.OKHelpText, &loaded.CancelText,
                               &loaded.CancelHelpText, &loaded.Namespace}) {
    EXPECT_EQ(text->GetLength(), 0);
  }
  EXPECT_FALSE(loaded.HasHelp);
  EXPECT_EQ(loaded.StringsStartID, 0);
  EXPECT_EQ(loaded.HelpStrStartID, 0);
  EXPECT_FALSE(loaded.GetExportResourcesInR());
}

TEST_F(LayoutStreamTest, AnyNonZeroFlagByteIsTrue) {
  CLayoutData layout;
  layout.HasHelp = false;
  Bytes stream = StreamOf(layout);
  // kHasHelpBoxID's data byte: main header and terminator (10), group header (6), then
  // the six texts of the default layout (5 + 5 + 7 + 29 + 11 + 29) and a size field.
  const std::size_t hasHelpByte = 10 + 6 + 86 + 4;
  ASSERT_EQ(stream[hasHelpByte], 0);
  stream[hasHelpByte] = 7;
  CLayoutData loaded;
  ASSERT_TRUE(ReadInto(loaded, stream));
  EXPECT_TRUE(loaded.HasHelp);
}

TEST_F(LayoutStreamTest, ALoadReplacesTheTablesButAddsToTheVariables) {
  CLayoutData stored;
  stored.SetVariables({SLayoutVariable{"b", "INTEGER", "1", "2"}});
  const Bytes stream = StreamOf(stored);

  CLayoutData loaded;
  loaded.SetTables({SResTable{7, "Old", {}}});
  loaded.SetVariables({SLayoutVariable{"a", "REAL", "0", "0"}});
  ASSERT_TRUE(ReadInto(loaded, stream));
  EXPECT_TRUE(loaded.GetTables().empty());
  ASSERT_EQ(loaded.GetVariables().size(), 2u);
  EXPECT_EQ(Str(loaded.GetVariables()[0].Name), "a");
  EXPECT_EQ(Str(loaded.GetVariables()[1].Name), "b");
}

TEST_F(LayoutStreamTest, NormalizeMakesTheNameAnIdentifierAndFillsEmptyTexts) {
  struct Case {
    const char* name;
    const char* title;
    const char* expectedName;
    const char* expectedTitle;
  };
  const Case cases[] = {
      {"my dlg", "Settings", "my_dlg", "Settings"},
      {"a\tb\nc\rd", "", "a_b_c_d", kDefaultDialogTitle},
      {"  padded ", "T", "__padded_", "T"},  // blanks are replaced, never trimmed
      {"", "", "dlg", kDefaultDialogTitle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLayoutData layout;
    layout.Name = c.name;
    layout.Title = c.title;
    layout.Normalize();
    EXPECT_EQ(Str(layout.Name), c.expectedName);
    EXPECT_EQ(Str(layout.Title), c.expectedTitle);
  }
}

TEST_F(LayoutStreamTest, TablesAreOrderedByUnsignedIDWithTheExchangeOrderForEqualIDs) {
  CLayoutData layout;
  layout.SetTables({{300, "c", {}}, {-1, "last", {}}, {100, "a", {}}, {200, "b", {}}});
  std::vector<std::string> order;
  for (const SResTable& table : layout.GetTables()) order.push_back(Str(table.Name));
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "last"}));

  // Equal IDs: the exchange with the 1 at the end carries "first" behind "second".
  layout.SetTables({{2, "first", {}}, {2, "second", {}}, {1, "one", {}}});
  order.clear();
  for (const SResTable& table : layout.GetTables()) order.push_back(Str(table.Name));
  EXPECT_EQ(order, (std::vector<std::string>{"one", "second", "first"}));
}

TEST_F(LayoutStreamTest, SetDefaultsKeepsNamespaceAndCodeButEmptiesTheLists) {
  CLayoutData layout;
  layout.Name = "n";
  layout.Namespace = "ns";
  layout.Precode = "p";
  layout.Functions = "f";
  layout.OKText = "Go";
  layout.StringsStartID = 5;
  layout.SetShowControlIDs(false);
  layout.SetExportXMLinPLS(false);
  layout.SetTables({{1, "t", {}}});
  layout.SetVariables({{"v", "INTEGER", "", ""}});
  layout.SetDefaults();

  CLayoutData expected;
  expected.Namespace = "ns";
  expected.Precode = "p";
  expected.Functions = "f";
  ExpectSameLayout(layout, expected);
}

}  // namespace
}  // namespace model_test
