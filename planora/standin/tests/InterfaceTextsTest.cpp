// The stand-in reads and fills the module's string objects by the contract's layout
// alone: a string it fills must be the string the module's own assignment would have
// made (text, length, counted view, capacity, placement), and a buffer it replaces goes
// back to whoever made it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PNFC/Host/HostCallback.h"
#include "PNFC/Strings/TXString.h"
#include "PNFC/Strings/TXStringArray.h"
#include "planora/standin/Host.h"
#include "planora/standin/InterfaceTexts.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kInlineMost(108, 'i');   // capacity 112: the most the object's own storage takes
const std::string kFirstOnHeap(111, 'h');  // capacity 128: the first that leaves it
const std::string kLongerThanCounted(300, 'c');

struct FillCase {
  const char* name;
  std::string initial;
  std::string text;
};

void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }

class InterfaceTextsTest : public ::testing::Test {
 protected:
  standin::Host host_;
};

class FillTest : public InterfaceTextsTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, FillsTheStringAsItsOwnAssignmentWould) {
  const FillCase& c = GetParam();
  TXString filled(c.initial.c_str());
  TXString assigned(c.initial.c_str());
  ASSERT_TRUE(standin::AssignText(&filled, c.text));
  assigned.Assign(c.text.data(), static_cast<int32_t>(c.text.size()));

  EXPECT_EQ(standin::TextOf(filled), standin::TextOf(assigned));
  EXPECT_EQ(filled.GetLength(), assigned.GetLength());
  EXPECT_EQ(filled.GetCapacity(), assigned.GetCapacity());
  EXPECT_EQ(filled.IsInline(), assigned.IsInline());
  EXPECT_EQ(filled.GetCountedString()[0], assigned.GetCountedString()[0]);
  EXPECT_EQ(filled.GetText()[filled.GetLength()], 0);
  EXPECT_EQ(filled.GetCountedString() + 1, reinterpret_cast<const unsigned char*>(filled.GetText()));
  // The module goes on using the string it was handed back.
  filled.Append("!");
  EXPECT_EQ(standin::TextOf(filled), standin::TextOf(assigned) + "!");
}

INSTANTIATE_TEST_SUITE_P(Strings, FillTest,
                         ::testing::Values(FillCase{"EmptyIntoEmpty", "", ""},
                                           FillCase{"ShortIntoEmpty", "", "Demo.xml"},
                                           FillCase{"ShortIntoLonger", "a longer text than the answer", "xml"},
                                           FillCase{"MostInline", "", kInlineMost},
                                           FillCase{"FirstOnHeap", "", kFirstOnHeap},
                                           FillCase{"LongerThanCountedView", "", kLongerThanCounted},
                                           FillCase{"ShortIntoHeap", kFirstOnHeap, "stays on the heap"},
                                           FillCase{"LongIntoHeap", kFirstOnHeap, kLongerThanCounted},
                                           FillCase{"UpToTheFirstZero", "", std::string("before\0after", 12)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterfaceTextsTest, AReplacedBufferOfPlanorasMemoryGoesBackToIt) {
  SetHostCallback(host_.Callback());
  TXString module(kFirstOnHeap.c_str());  // on Planora's memory while the callback is set
  ASSERT_EQ(host_.Memory().LiveBlocks().size(), 1u);
  SetHostCallback(nullptr);

  ASSERT_TRUE(standin::AssignText(&module, kLongerThanCounted));
  EXPECT_EQ(standin::TextOf(module), kLongerThanCounted);
  EXPECT_THAT(host_.Memory().LiveBlocks(), IsEmpty());
  EXPECT_THAT(host_.Memory().Errors(), IsEmpty());
}

TEST_F(InterfaceTextsTest, ReadsTheModulesStringsAndArrays) {
  const TXString text(kLongerThanCounted.c_str());
  EXPECT_EQ(standin::TextOf(text), kLongerThanCounted);
  EXPECT_EQ(standin::CountedOf(text)[0], 255);
  EXPECT_EQ(standin::CountedOf(text), text.GetCountedString());

  TXStringArray array(1, 1);
  EXPECT_THAT(standin::TextsOf(array), IsEmpty());
  ASSERT_TRUE(array.Append("xml"));
  ASSERT_TRUE(array.Append(""));
  ASSERT_TRUE(array.Append(kFirstOnHeap.c_str()));
  EXPECT_THAT(standin::TextsOf(array), ElementsAre("xml", "", kFirstOnHeap));
}

TEST_F(InterfaceTextsTest, NoStringToFill) { EXPECT_FALSE(standin::AssignText(nullptr, "text")); }

}  // namespace
