/*
 * Wraps one Planora dialog event: the dialog ID, the control ID with the item hit's sign split
 * off, and the event's data word, read as a 32-bit value or passed to the host for a list
 * browser's event type, row and column.
 */
#include "PNFC/UI/PNDialogEventArgs.h"

#include "PNFC/Host/HostServices.h"

namespace PNFC::PNUI {

PNDialogEventArgs::PNDialogEventArgs(long dialogID, long itemHit, intptr_t data)
    : dialogID_(dialogID), controlID_(itemHit < 0 ? -itemHit : itemHit), data_(data), negative_(itemHit < 0) {}

PNDialogEventArgs::~PNDialogEventArgs() {
  dialogID_ = 0;
  controlID_ = 0;
  data_ = 0;
}

long PNDialogEventArgs::GetEventDataValue() const {
  // Planora's word points to a 32-bit value that lives while the event is served.
  if (data_ == 0) return 0;
  return *reinterpret_cast<const int32_t*>(data_);
}

long PNDialogEventArgs::GetListBrowserEventInfo(long& row, long& column) const {
  int32_t type = 0;
  int32_t eventRow = 0;
  int32_t eventColumn = 0;
  // When the host call fails, 0 is returned and row and column keep whatever the caller held.
  if (!HostGetLBEventInfo(gHostCallback, static_cast<int32_t>(dialogID_), static_cast<int32_t>(controlID_), &type,
                          &eventRow, &eventColumn))
    return 0;
  row = eventRow;
  column = eventColumn;
  return type;
}

}  // namespace PNFC::PNUI
