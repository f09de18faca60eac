#pragma once
// Names and UUIDs as the model keeps them in the C++ heap, for lookups that outlast the
// records they were read from (the layer's index, the carriers of UUIDs): copied out
// of TXString, and ordered as TXString::CompareNoCase compares them, so that a lookup
// here and a comparison on the record agree on which texts are the same.

#include <cstddef>
#include <string>

#include "PNFC/Strings/NoCaseCompare.h"
#include "PNFC/Strings/TXString.h"

namespace Formwright {

// The text's bytes, as many as its length.
inline std::string StringOf(const TXString& text) {
  return std::string(text.GetText(), static_cast<std::size_t>(text.GetLength()));
}

// Orders texts ignoring ASCII letter case. The texts hold no zero byte: they were read
// up to the first one.
struct NoCaseStringLess {
  bool operator()(const std::string& left, const std::string& right) const {
    return PNFC::Strings::CompareNoCase(left.c_str(), right.c_str()) < 0;
  }
};

}  // namespace Formwright
