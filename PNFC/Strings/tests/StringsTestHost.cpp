/*
 * Backs the string tests with a host whose allocate and free services keep a map of live blocks. A
 * test can count allocations, make allocation fail and catch frees of blocks the map never held.
 * The fixture constructor resets that map, registers both services and installs the callback.
 * TearDown reports leaks and foreign frees, then frees what remains and clears the callback.
 */
#include "PNFC/Strings/tests/StringsTestHost.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "PNFC/Host/HostCallback.h"
#include "PNFC/Strings/TXString.h"
#include "planora/contract/Services.h"

namespace {

PlanoraMemoryLedger gLedger;

void* PN_CDECL AllocateFromLedger(uint32_t size) {
  if (gLedger.refuse) return nullptr;
  // A zero-byte request still gets a distinct block to key the map, while the recorded size stays
  // 0.
  void* block = std::malloc(size == 0 ? 1 : size);
  gLedger.live[block] = size;
  ++gLedger.allocations;
  return block;
}

void PN_CDECL FreeToLedger(void* block) {
  // erase answers 0 for an unknown pointer, so such a free is only counted and never passed to
  // free.
  if (gLedger.live.erase(block) == 0) {
    ++gLedger.foreignFrees;
    return;
  }
  std::free(block);
}

// The services' prototypes are the contract's.
constexpr Planora::Services::AllocateMemory::Fn kAllocate = &AllocateFromLedger;
constexpr Planora::Services::FreeMemory::Fn kFree = &FreeToLedger;

}  // namespace

PlanoraMemoryLedger& Ledger() { return gLedger; }

void ReleaseLedgerBlock(void* block) { FreeToLedger(block); }

StringsTest::StringsTest() {
  gLedger = PlanoraMemoryLedger{};
  host_.SetService(Planora::Services::AllocateMemory::kNumber, reinterpret_cast<void*>(kAllocate));
  host_.SetService(Planora::Services::FreeMemory::kNumber, reinterpret_cast<void*>(kFree));
  SetHostCallback(host_.Callback());
}

void StringsTest::TearDown() {
  EXPECT_TRUE(gLedger.live.empty()) << gLedger.live.size() << " Planora block(s) never freed";
  EXPECT_EQ(gLedger.foreignFrees, 0) << "a block went back to Planora that Planora never handed out";
  for (const auto& [block, size] : gLedger.live) std::free(block);
  gLedger.live.clear();
  SetHostCallback(nullptr);
}

void ExpectSound(const TXString& s) {
  const unsigned char* counted = s.GetCountedString();
  ASSERT_NE(counted, nullptr);
  EXPECT_EQ(reinterpret_cast<const unsigned char*>(s.GetText()), counted + 1);
  EXPECT_EQ(counted[0], std::min(s.GetLength(), 255));
  EXPECT_EQ(s.GetText()[s.GetLength()], '\0');
  EXPECT_GE(s.GetCapacity(), s.GetLength() + 2);
}
