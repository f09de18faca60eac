#pragma once
// One variable that a layout declares for the code generated from it; the values are
// code, given separately for the two platforms the code is built for.

#include "PNFC/Strings/TXString.h"

namespace Formwright {

struct SLayoutVariable {
  TXString Name;
  TXString Type;
  TXString WinValue;
  TXString MacValue;
};

}  // namespace Formwright
