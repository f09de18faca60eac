#pragma once
// A stand-in host for the string tests: Planora's memory is a test-local ledger of
// live blocks (services 503 and 504), so each test can see which heap a buffer came
// from and that every Planora block was given back. The callback is set for the
// test; a test that wants the C run-time heap clears it.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "planora/standin/Host.h"

struct PlanoraMemoryLedger {
  std::map<void*, uint32_t> live;
  int32_t allocations = 0;
  int32_t foreignFrees = 0;  // frees of blocks that 503 never handed out
  bool refuse = false;       // 503 answers null while set
};

// The ledger of the running test.
PlanoraMemoryLedger& Ledger();

// Gives a block back that a test kept allocated on purpose.
void ReleaseLedgerBlock(void* block);

class StringsTest : public ::testing::Test {
 protected:
  StringsTest();
  void TearDown() override;

  standin::Host host_;
};

// The sound-string invariants that every operation keeps.
void ExpectSound(const class TXString& s);
