/*
 * Holds the process-wide lead-byte test and classifies a text's bytes in order. Each walker copies
 * the test when it is constructed, so SetLeadByteTest affects only walkers made afterwards.
 */
#include "PNFC/Strings/CodePage.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace PNFC::Strings {

namespace {

#ifdef _WIN32
bool IsLeadByteOfAnsiCodePage(unsigned char byte) { return IsDBCSLeadByte(byte) != 0; }
LeadByteTest gLeadByteTest = &IsLeadByteOfAnsiCodePage;
#else
LeadByteTest gLeadByteTest = nullptr;
#endif

}  // namespace

LeadByteTest SetLeadByteTest(LeadByteTest test) {
  const LeadByteTest previous = gLeadByteTest;
  gLeadByteTest = test;
  return previous;
}

ByteKindWalker::ByteKindWalker() : isLead_(gLeadByteTest) {}

ByteKind ByteKindWalker::Next(unsigned char byte) {
  // The byte after a lead byte is always a trail byte, even one the test would call a lead.
  if (previousWasLead_) {
    previousWasLead_ = false;
    return ByteKind::kTrail;
  }
  if (isLead_ != nullptr && isLead_(byte)) {
    previousWasLead_ = true;
    return ByteKind::kLead;
  }
  return ByteKind::kSingle;
}

}  // namespace PNFC::Strings
