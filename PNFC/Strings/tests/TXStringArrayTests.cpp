// TXStringArray: growth in steps, copies across growth, alignment and whose memory it uses.

#include <cstddef>
#include <cstdint>
#include <string>

#include "PNFC/Host/HostCallback.h"
#include "PNFC/Strings/TXStringArray.h"
#include "PNFC/Strings/tests/StringsTestHost.h"

namespace {

TEST_F(StringsTest, ArrayGrowsInStepsAndKeepsItsElements) {
  const std::string longText(300, 'L');
  TXStringArray array(0, 4);
  EXPECT_EQ(array.GetCapacity(), 0);
  for (const char* text : {"one", longText.c_str(), "three", "four", "five"}) EXPECT_TRUE(array.Append(text));

  EXPECT_EQ(array.GetCount(), 5);
  EXPECT_EQ(array.GetCapacity(), 8);
  EXPECT_STREQ(array[0].GetText(), "one");
  EXPECT_EQ(std::string(array[1].GetText()), longText);
  EXPECT_STREQ(array[4].GetText(), "five");
  // Copied by construction: each inline element points into itself, not into the old block.
  EXPECT_TRUE(array[0].IsInline());
  ExpectSound(array[0]);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(&array[0]) % alignof(std::max_align_t), 0u);
}

TEST_F(StringsTest, ArrayCapacityIsAMultipleOfTheStep) {
  TXStringArray array(5, 4);
  EXPECT_EQ(array.GetCapacity(), 8);
  const int32_t allocations = Ledger().allocations;
  EXPECT_TRUE(array.SetCapacity(8));
  EXPECT_TRUE(array.SetCapacity(-1));
  EXPECT_EQ(Ledger().allocations, allocations);  // no new block when there is room
  EXPECT_TRUE(array.SetCapacity(9));
  EXPECT_EQ(array.GetCapacity(), 12);
}

TEST_F(StringsTest, ArrayStepZeroCountsAsOne) {
  TXStringArray array(3, 0);
  EXPECT_EQ(array.GetCapacity(), 3);
  for (const char* text : {"a", "b", "c", "d"}) EXPECT_TRUE(array.Append(text));
  EXPECT_EQ(array.GetCapacity(), 4);
  EXPECT_STREQ(array[3].GetText(), "d");
}

TEST_F(StringsTest, ArrayAppendOfItsOwnElementSurvivesGrowth) {
  TXStringArray array(1, 1);
  array.Append("kept");
  array.Append(array[0].GetText());
  EXPECT_STREQ(array[1].GetText(), "kept");
}

TEST_F(StringsTest, ArrayWithoutRoomAnswersFalse) {
  TXStringArray array(2, 2);
  array.Append("a");
  array.Append("b");
  Ledger().refuse = true;
  EXPECT_FALSE(array.Append("c"));
  EXPECT_FALSE(array.SetCapacity(10));
  EXPECT_EQ(array.GetCount(), 2);
  EXPECT_EQ(array.GetCapacity(), 2);
  EXPECT_STREQ(array[1].GetText(), "b");
}

TEST_F(StringsTest, ArrayClearGivesEverythingBack) {
  TXStringArray array(2, 2);
  array.Append(std::string(300, 'x').c_str());
  array.Append("short");
  EXPECT_EQ(Ledger().live.size(), 2u);  // the element block and the long element's buffer
  array.Clear();
  EXPECT_EQ(array.GetCount(), 0);
  EXPECT_EQ(array.GetCapacity(), 0);
  EXPECT_TRUE(Ledger().live.empty());
  EXPECT_TRUE(array.Append("again"));
}

TEST_F(StringsTest, ArrayWithoutCallbackUsesTheRuntimeHeap) {
  SetHostCallback(nullptr);
  TXStringArray array(4, 4);
  array.Append(std::string(300, 'x').c_str());
  EXPECT_EQ(Ledger().allocations, 0);
  // Given back to the C run-time heap even when a callback is set by then.
  SetHostCallback(host_.Callback());
  array.Clear();
  EXPECT_EQ(Ledger().foreignFrees, 0);
}

}  // namespace
