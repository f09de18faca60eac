// How a module finds a numbered service: every number the contract names answers
// the stand-in's function until a test removes it; any other number, a negative one or
// one past the largest included, answers null, as Planora answers a service it lacks.

#include <gtest/gtest.h>

#include <cstdint>

#include "planora/contract/Services.h"
#include "planora/standin/Host.h"

namespace {

namespace Svc = Planora::Services;

int32_t PN_CDECL AnswerSeven() { return 7; }

TEST(ServiceTable, UnknownNumbersAnswerNullAndRemovedServicesStayRemoved) {
  standin::Host host;
  EXPECT_NE(host.LookupService(Svc::AllocateMemory::kNumber), nullptr);
  EXPECT_NE(host.LookupService(Svc::FreeMemory::kNumber), nullptr);
  for (const int32_t unknown : {-1, -503, 99999, INT32_MAX, INT32_MIN})
    EXPECT_EQ(host.LookupService(unknown), nullptr) << unknown;

  host.RemoveService(Svc::AllocateMemory::kNumber);
  EXPECT_EQ(host.LookupService(Svc::AllocateMemory::kNumber), nullptr);
  EXPECT_NE(host.LookupService(Svc::FreeMemory::kNumber), nullptr) << "only the one removed is gone";
  // Removing what is not there changes nothing.
  host.RemoveService(99999);
  host.RemoveService(-1);

  // A service installed past every number known so far is found; the numbers in
  // between still answer null.
  host.SetService(4000, reinterpret_cast<void*>(&AnswerSeven));
  ASSERT_NE(host.LookupService(4000), nullptr);
  EXPECT_EQ(reinterpret_cast<int32_t(PN_CDECL*)()>(host.LookupService(4000))(), 7);
  EXPECT_EQ(host.LookupService(3999), nullptr);
  EXPECT_EQ(host.LookupService(4001), nullptr);
  // No service has a negative number: installing one installs nothing.
  host.SetService(-4, reinterpret_cast<void*>(&AnswerSeven));
  EXPECT_EQ(host.LookupService(-4), nullptr);
}

}  // namespace
