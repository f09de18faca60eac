/*
 * Wraps the host's choice services for one item of one dialog. Each reader presets a local, which
 * is returned as is when the host writes nothing.
 */
#include "PNFC/UI/ChoiceItems.h"

#include "PNFC/Host/HostServices.h"

namespace PNFC::PNUI::ChoiceItems {

void Add(int32_t dialog, int32_t item, const TXString& text, int16_t index) {
  // An append asks for the count first, so an item holding 3 choices gets the new one at index 3.
  if (index == -1) index = Count(dialog, item);
  HostAddChoice(gHostCallback, dialog, item, text.GetCountedString(), index);
}

void Select(int32_t dialog, int32_t item, int16_t index) { HostSelectChoice(gHostCallback, dialog, item, index, true); }

int16_t Selected(int32_t dialog, int32_t item) {
  int16_t index = -1;
  HostGetSelectedChoice(gHostCallback, dialog, item, &index);
  return index;
}

int16_t Count(int32_t dialog, int32_t item) {
  int16_t count = 0;
  HostGetChoiceCount(gHostCallback, dialog, item, &count);
  return count;
}

}  // namespace PNFC::PNUI::ChoiceItems
