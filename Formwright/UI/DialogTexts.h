#pragma once
// Small texts that the layout model's dialogs show in their lists.

#include <cstdint>

#include "PNFC/Strings/TXString.h"

namespace Formwright::UI {

// The module's string list that holds the texts its dialogs share: column titles,
// pull-down entries, placeholders and questions.
inline constexpr int32_t kDialogTexts = 12000;

// The number in decimal ("%d").
inline TXString DecimalText(int32_t number) {
  TXString text;
  text.Format("%d", number);
  return text;
}

}  // namespace Formwright::UI
