#pragma once
// What pull-down menus, list boxes and the class pop-up share: their choices, added
// and selected through one set of Planora's services.

#include <cstdint>

#include "PNFC/Strings/TXString.h"

namespace PNFC::PNUI::ChoiceItems {

// index -1 adds at the end (after the current count).
void Add(int32_t dialog, int32_t item, const TXString& text, int16_t index);
void Select(int32_t dialog, int32_t item, int16_t index);
// -1 when nothing is selected or Planora does not answer.
int16_t Selected(int32_t dialog, int32_t item);
// 0 when Planora gives no count.
int16_t Count(int32_t dialog, int32_t item);

}  // namespace PNFC::PNUI::ChoiceItems
