#pragma once
// The one comparison of texts ignoring letter case: ASCII letters only, never the
// process locale, byte by byte up to the first zero. TXString::CompareNoCase is this
// comparison; code that keeps texts outside TXString (in the C++ heap) uses it too, so
// both agree on which names and UUIDs are the same.

#include <cstdint>

namespace PNFC::Strings {

// Less than, equal to or greater than 0 as left orders before, with or after right;
// null reads as empty.
int32_t CompareNoCase(const char* left, const char* right);

}  // namespace PNFC::Strings
