#pragma once
// One resource string table of a layout: its ID, its name, and its strings, each the
// text itself and the name of the constant that generated code uses for it.

#include <cstdint>
#include <vector>

#include "PNFC/Strings/TXString.h"

namespace Formwright {

struct SResTableString {
  TXString Text;
  TXString Constant;
};

struct SResTable {
  int32_t ID = 0;
  TXString Name;
  std::vector<SResTableString> Strings;
};

}  // namespace Formwright
