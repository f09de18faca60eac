#pragma once
// One control event as the dialog's handlers see it.

#include <cstdint>

namespace PNFC::PNUI {

class PNDialogEventArgs {
 public:
  // The control is the item hit's absolute value; a negative item hit marks the event
  // as negative. The data word is Planora's: 0, or the address of a 32-bit value.
  PNDialogEventArgs(long dialogID, long itemHit, intptr_t data);
  virtual ~PNDialogEventArgs();

  long GetDialogID() const { return dialogID_; }
  long GetControlID() const { return controlID_; }
  intptr_t GetData() const { return data_; }
  bool IsNegative() const { return negative_; }

  // The 32-bit value the data word points to; 0 when the data word is 0. List-browser
  // handlers read the row of the event this way.
  long GetEventDataValue() const;
  // The list browser's last event: its type, with row and column filled when Planora
  // answers; 0 with both left as they were otherwise.
  long GetListBrowserEventInfo(long& row, long& column) const;

 private:
  long dialogID_;
  long controlID_;
  intptr_t data_;
  bool negative_;
};

}  // namespace PNFC::PNUI
