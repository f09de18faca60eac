#pragma once
// The active multibyte code page, reduced to what the strings need: which bytes
// start a double-byte character. Everything else follows from walking a text from
// its start, since a byte after a lead byte is that character's trail byte.

#include <cstdint>

namespace PNFC::Strings {

enum class ByteKind : uint8_t { kSingle = 0, kLead = 1, kTrail = 2 };

// Answers whether a byte starts a double-byte character. Null means a single-byte
// code page: every byte is a character of its own.
using LeadByteTest = bool (*)(unsigned char byte);

// Installs the test of the code page in force and answers the one it replaces.
// Windows starts with the system's ANSI code page; other platforms with none.
LeadByteTest SetLeadByteTest(LeadByteTest test);

// Classifies the bytes of one text in order, each knowing whether the one before
// it was a lead byte.
class ByteKindWalker {
 public:
  ByteKindWalker();
  ByteKind Next(unsigned char byte);

 private:
  LeadByteTest isLead_;
  bool previousWasLead_ = false;
};

}  // namespace PNFC::Strings
