// Groups: names, value slots by index and name, and subgroups by id.

#include <vector>

#include "PNFC/Tools/PNDataGroup.h"
#include "PNFC/Tools/PNDataSerializer.h"
#include "PNFC/Tools/tests/ByteTestSupport.h"

using namespace PNFC::Tools;

namespace {

// Inherits the fixture that resets the byte order before each test.
class DataGroupTest : public ByteOrderTest {};

// Without a name, a group is "Gr" plus its id in upper-case hexadecimal without leading zeros:
// 4352 is 0x1100, giving "Gr1100", and 0 gives "Gr0".
TEST_F(DataGroupTest, NamesItselfByIdWithoutAName) {
  EXPECT_STREQ(PNDataGroup(4352, nullptr).GetName().GetText(), "Gr1100");
  EXPECT_STREQ(PNDataGroup(0, nullptr).GetName().GetText(), "Gr0");
  EXPECT_STREQ(PNDataGroup(0xFFFF, nullptr).GetName().GetText(), "GrFFFF");
  EXPECT_STREQ(PNDataGroup(4352, "CLayoutData").GetName().GetText(), "CLayoutData");
  // The serializer's main group has id 0 and is called "MainGroup" unless the constructor is given
  // a name.
  EXPECT_STREQ(PNDataSerializer().GetMainGroup()->GetName().GetText(), "MainGroup");
  EXPECT_STREQ(PNDataSerializer("Root").GetMainGroup()->GetName().GetText(), "Root");
  EXPECT_EQ(PNDataSerializer().GetMainGroup()->GetId(), 0);
}

// Index 3 in an empty group grows it to four slots, and slots 0 to 2 stay null.
TEST_F(DataGroupTest, SetValueBeyondTheEndLeavesEmptySlots) {
  PNDataGroup group(1, nullptr);
  group.SetValue(PNDataValue("x"), 3, nullptr);
  ASSERT_EQ(group.GetValueCount(), 4u);
  for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(group.GetValueSlot(i), nullptr) << i;
  ASSERT_NE(group.GetValueSlot(3), nullptr);
  // Named by the number of slots before the call, not by the index.
  EXPECT_STREQ(group.GetValueSlot(3)->GetName().GetText(), "Value0");

  // The slot is named "Value4" because the group held four slots when SetValue was called; filling
  // an existing slot leaves the count at 4.
  group.SetValue(PNDataValue("y"), 1, nullptr);
  EXPECT_STREQ(group.GetValueSlot(1)->GetName().GetText(), "Value4");
  EXPECT_EQ(group.GetValueCount(), 4u);
}

// The second SetValue at index 0 replaces both data and name, and the group keeps one slot.
TEST_F(DataGroupTest, SetValueReplacesTheSlot) {
  PNDataGroup group(1, nullptr);
  group.SetValue(PNDataValue("first"), 0, "kA");
  group.SetValue(PNDataValue("second"), 0, "kB");
  ASSERT_EQ(group.GetValueCount(), 1u);
  EXPECT_STREQ(group.GetValue(0, nullptr).GetString().GetText(), "second");
  EXPECT_STREQ(group.GetValueSlot(0)->GetName().GetText(), "kB");
}

// Once stored, the missing value is no longer recognized as missing; its four zero bytes read as a
// three-character text, with the last zero ending it.
TEST_F(DataGroupTest, StoringTheMissingValueStoresFourZeroBytes) {
  PNDataGroup group(1, nullptr);
  group.SetValue(PNDataValue::Missing(), 0, "kZero");
  const PNDataValue stored = group.GetValue(0, nullptr);
  EXPECT_FALSE(stored.IsMissing());
  EXPECT_EQ(stored.GetString().GetLength(), 3);
}

TEST_F(DataGroupTest, GetValueByNameThenIndex) {
  PNDataGroup group(1, nullptr);
  group.SetValue(PNDataValue("zero"), 0, "kZero");
  group.SetValue(PNDataValue("two"), 2, "kTwo");
  // Slot 3 is given the empty name, which the lookups below show never matches.
  group.SetValue(PNDataValue("unnamed"), 3, "");

  struct Lookup {
    uint32_t index;
    const char* name;
    const char* expected;  // null: the missing value
  };
  const Lookup lookups[] = {
      {0, "KTWO", "two"},                            // the name wins over the index, ignoring case
      {2, "kNone", "two"},                           // no such name: the index
      {2, "kZer", "two"},                            // a name's beginning is not the name
      {2, "KZEROS", "two"},                          // nor is a longer one
      {0, "", "zero"},                               // an empty name matches nothing, not even the unnamed value
      {0, nullptr, "zero"},  {1, nullptr, nullptr},  // empty slot
      {9, nullptr, nullptr},                         // beyond the end
      {9, "kNone", nullptr},
  };
  // SCOPED_TRACE labels each failure with the index and name, showing a null name as "(null)".
  for (const Lookup& l : lookups) {
    SCOPED_TRACE(::testing::Message() << l.index << " " << (l.name != nullptr ? l.name : "(null)"));
    const PNDataValue value = group.GetValue(l.index, l.name);
    if (l.expected == nullptr) {
      EXPECT_TRUE(value.IsMissing());
      // The missing value also reads as the number 0.
      EXPECT_EQ(value.GetInt(), 0u);
    } else {
      EXPECT_FALSE(value.IsMissing());
      EXPECT_STREQ(value.GetString().GetText(), l.expected);
    }
  }
}

// Two groups with id 4355 are both kept. GetGroup returns the first one with the id whatever name
// is passed, and an id nobody used gives null even when the name matches.
TEST_F(DataGroupTest, SubgroupsById) {
  PNDataSerializer serializer;
  PNDataGroup* first = serializer.AddGroup(4355, "Table");
  serializer.AddGroup(4357, "Variables");
  PNDataGroup* second = serializer.AddGroup(4355, "Table");

  EXPECT_EQ(serializer.GetGroup(4355, "ignored"), first);
  EXPECT_EQ(serializer.GetGroup(4356, "Table"), nullptr);

  // found starts with an entry, and the result is still exactly the two 4355 groups, so GetGroups
  // empties the vector before filling it; an unused id leaves it empty.
  std::vector<PNDataGroup*> found{first};
  serializer.GetMainGroup()->GetGroups(4355, found);
  EXPECT_EQ(found, (std::vector<PNDataGroup*>{first, second}));
  serializer.GetMainGroup()->GetGroups(1, found);
  EXPECT_TRUE(found.empty());
}

// Clear removes the group's values and subgroups, and with them the nested group 3 and its value.
TEST_F(DataGroupTest, ClearEmptiesValuesAndGroups) {
  PNDataGroup group(1, nullptr);
  group.SetValue(PNDataValue("x"), 0, nullptr);
  group.AddGroup(2, nullptr)->AddGroup(3, nullptr)->SetValue(PNDataValue("deep"), 0, nullptr);
  group.Clear();
  EXPECT_EQ(group.GetValueCount(), 0u);
  EXPECT_EQ(group.GetGroupCount(), 0u);
  EXPECT_EQ(group.FindGroup(2), nullptr);
}

}  // namespace
