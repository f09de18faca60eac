// Where a string's buffer lives, how large it is, and whose memory it goes back to.

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "PNFC/Host/HostCallback.h"
#include "PNFC/Strings/TXString.h"
#include "PNFC/Strings/tests/StringsTestHost.h"

namespace {

// One row: a factory that builds and edits a string, and the capacity, length and inline placement
// expected of the result.
struct PlacementCase {
  const char* name;
  std::function<std::unique_ptr<TXString>()> make;
  int32_t capacity;
  int32_t length;
  bool isInline;
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

// Grows a default string by Append. The capacities expected from it are the length plus 2, rounded
// up to a multiple of 16: 110 gives 112, 200 gives 208 and 300 gives 304.
std::unique_ptr<TXString> Filled(int32_t characters) {
  auto s = std::make_unique<TXString>();
  s->Append(std::string(static_cast<size_t>(characters), 'x').c_str());
  return s;
}

class PlacementTest : public StringsTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, CapacityLengthAndPlacement) {
  const PlacementCase& c = GetParam();
  const std::unique_ptr<TXString> s = c.make();
  EXPECT_EQ(s->GetCapacity(), c.capacity);
  EXPECT_EQ(s->GetLength(), c.length);
  EXPECT_EQ(s->IsInline(), c.isInline);
  ExpectSound(*s);
  // While a callback is set, every heap buffer is one block of Planora's memory.
  EXPECT_EQ(Ledger().live.size(), c.isInline ? 0u : 1u);
}

// Constructors from short texts expect a capacity of 16 and the default constructor 32, all
// inline. Reallocate stays inline up to 125, while Append growth stops at 112 because its next
// step is 128.
INSTANTIATE_TEST_SUITE_P(
    Strings, PlacementTest,
    ::testing::Values(
        PlacementCase{"Default", [] { return std::make_unique<TXString>(); }, 32, 0, true},
        PlacementCase{"FromShortText", [] { return std::make_unique<TXString>("ten chars!"); }, 16, 10, true},
        PlacementCase{"FromTextAndCount", [] { return std::make_unique<TXString>("abcdefgh", 5); }, 16, 5, true},
        PlacementCase{"FromNullText", [] { return std::make_unique<TXString>(static_cast<const char*>(nullptr)); }, 16,
                      0, true},
        PlacementCase{"LargestInlineGrowth", [] { return Filled(110); }, 112, 110, true},
        PlacementCase{"OneBeyondInline",
                      [] {
                        auto s = Filled(110);
                        // The 111th character needs 113 bytes, which rounds to 128 and moves the
                        // text to the heap.
                        s->Append('y');
                        return s;
                      },
                      128, 111, false},
        PlacementCase{"InlineUpTo125",
                      [] {
                        auto s = std::make_unique<TXString>();
                        // Reallocate takes the capacity as given, without rounding, so 125 is the
                        // largest inline size and 126 goes to the heap.
                        s->Reallocate(125);
                        return s;
                      },
                      125, 0, true},
        PlacementCase{"HeapFrom126",
                      [] {
                        auto s = std::make_unique<TXString>();
                        s->Reallocate(126);
                        return s;
                      },
                      126, 0, false},
        PlacementCase{"HeapStringShrunkStaysOnHeap",
                      [] {
                        auto s = Filled(200);
                        // Shrinking keeps the heap placement; a capacity of 2 holds only the count
                        // byte and terminator.
                        s->Clear(false);
                        return s;
                      },
                      2, 0, false},
        PlacementCase{"ClearKeepingBuffer",
                      [] {
                        auto s = Filled(200);
                        s->Clear(true);
                        return s;
                      },
                      208, 0, false},
        PlacementCase{"CopyOfHeapStringTakesOnlyItsLength",
                      [] {
                        auto heap = Filled(200);
                        // 20 characters remain in a 208-byte buffer. The copy is sized from those
                        // 20, so 22 rounds to 32 and fits inline.
                        heap->Delete(20, 180);
                        return std::make_unique<TXString>(*heap);
                      },
                      32, 20, true},
        PlacementCase{"FormatOfShortText",
                      [] {
                        auto s = std::make_unique<TXString>();
                        // '42-ok' is 5 characters, and the expected heap capacity of 7 is exactly
                        // 5 plus 2, unrounded.
                        s->Format("%d-%s", 42, "ok");
                        return s;
                      },
                      7, 5, false},
        PlacementCase{"ReallocateSmallerCutsText",
                      [] {
                        auto s = Filled(50);
                        // A capacity of 10 leaves room for 8 characters after the count byte and
                        // terminator, so the 50 characters are cut to 8.
                        s->Reallocate(10);
                        return s;
                      },
                      10, 8, true},
        PlacementCase{"LongText", [] { return Filled(300); }, 304, 300, false}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

TEST_F(StringsTest, HeapBuffersComeFromTheRuntimeHeapWhileNoCallbackIsSet) {
  SetHostCallback(nullptr);
  TXString grown;
  grown.Append(std::string(300, 'x').c_str());
  TXString formatted;
  formatted.Format("%s", "abc");
  EXPECT_FALSE(grown.IsInline());
  EXPECT_FALSE(formatted.IsInline());
  EXPECT_EQ(Ledger().allocations, 0);
}

TEST_F(StringsTest, EachBlockGoesBackWhereItCameFrom) {
  SetHostCallback(nullptr);
  auto runtime = Filled(300);
  SetHostCallback(host_.Callback());
  // Only the second string's block is in the ledger; the first came from the run-time heap.
  auto planora = Filled(300);
  EXPECT_EQ(Ledger().live.size(), 1u);
  // Freed while a callback is set: only the Planora block may reach service 504.
  runtime.reset();
  planora.reset();
  EXPECT_TRUE(Ledger().live.empty());
  EXPECT_EQ(Ledger().foreignFrees, 0);
}

TEST_F(StringsTest, PlanoraBlockFreedWithoutCallbackStaysAllocated) {
  auto s = Filled(300);
  // The ledger key is taken to be one byte before the count byte that GetCountedString points at.
  void* block = const_cast<unsigned char*>(s->GetCountedString()) - 1;
  SetHostCallback(nullptr);
  s.reset();
  // With no callback set at destruction, the block is not given to the free service, so it is
  // still live in the ledger. ReleaseLedgerBlock returns it so that TearDown sees no leak.
  EXPECT_EQ(Ledger().live.count(block), 1u);
  ReleaseLedgerBlock(block);
}

TEST_F(StringsTest, RefusedBlockLeavesTheStringAsItWas) {
  auto s = Filled(100);
  // From here, each call that needs a new block is refused. Even the 20-character Format needs
  // one, since Format's result goes to a heap block in FormatOfShortText too.
  Ledger().refuse = true;
  const std::string before = s->GetText();

  s->Append(std::string(50, 'y').c_str());
  s->Insert(0, std::string(50, 'y').c_str());
  s->AssignRepeated('z', 500);
  s->Format("%s", std::string(20, 'f').c_str());
  *s = std::string(300, 'q').c_str();
  EXPECT_FALSE(s->Reallocate(500));

  // The 100-character text keeps its 112-byte inline buffer through all six refused calls.
  EXPECT_EQ(s->GetText(), before);
  EXPECT_EQ(s->GetCapacity(), 112);
  EXPECT_TRUE(s->IsInline());
  ExpectSound(*s);
}

TEST_F(StringsTest, LongTextsKeepTheirLengthAndShowTheFirst255InTheCountedView) {
  std::string text(300, ' ');
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
  const TXString s(text.c_str());
  EXPECT_EQ(s.GetLength(), 300);
  // The count byte saturates at 255 while GetLength keeps the full 300.
  EXPECT_EQ(s.GetCountedString()[0], 255);
  EXPECT_EQ(std::string(s.GetText()), text);

  // Exactly the 256 bytes of a counted buffer: a byte more would be caught.
  auto counted = std::make_unique<unsigned char[]>(256);
  s.CopyToCountedBuffer(counted.get());
  EXPECT_EQ(counted[0], 255);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(counted.get() + 1), 255), text.substr(0, 255));
}

TEST_F(StringsTest, CopyToBufferStaysInsideTheGivenSize) {
  const TXString s("abcdef");
  auto small = std::make_unique<char[]>(4);
  // A size of 4 holds three characters and the terminator.
  s.CopyToBuffer(small.get(), 4);
  EXPECT_STREQ(small.get(), "abc");

  auto exact = std::make_unique<char[]>(7);
  s.CopyToBuffer(exact.get(), 7);
  EXPECT_STREQ(exact.get(), "abcdef");

  char untouched[2] = {'k', 'k'};
  // A zero size, a null buffer and a null counted buffer are each expected to write nothing.
  s.CopyToBuffer(untouched, 0);
  s.CopyToBuffer(nullptr, 10);
  s.CopyToCountedBuffer(nullptr);
  EXPECT_EQ(untouched[0], 'k');
}

TEST_F(StringsTest, CharAtAnswersAZeroOutsideTheString) {
  const TXString s("abc");
  EXPECT_EQ(s.CharAt(1, false), s.GetText() + 1);
  EXPECT_EQ(s.CharAt(3, true), s.GetText() + 3);
  // Casting -1 to uint32_t gives 4294967295, the largest uint32_t.
  for (const uint32_t outside : {3u, 4u, 1000u, static_cast<uint32_t>(-1)}) {
    const char* byte = s.CharAt(outside, false);
    EXPECT_EQ(*byte, '\0');
    // For an index outside the string, the zero byte lies outside its buffer, not at its
    // terminator. Only a second argument of true lets index 3 answer the terminator.
    EXPECT_FALSE(byte >= s.GetText() && byte <= s.GetText() + s.GetCapacity()) << outside;
  }
}

}  // namespace
