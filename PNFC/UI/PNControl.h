#pragma once
// One item of a dialog layout, and the items that hold further items (group boxes and
// the dialog itself). A wrapper knows its item's ID and its dialog; it never owns the
// item: destroying a wrapper leaves the layout alone.

#include <cstdint>

#include "PNFC/Strings/TXString.h"

namespace PNFC::PNUI {

class PNDialog;

class PNControl {
 public:
  explicit PNControl(long controlID);
  virtual ~PNControl();
  PNControl(const PNControl&) = delete;
  PNControl& operator=(const PNControl&) = delete;

  virtual long GetControlID();
  virtual void ReservedHook1();
  virtual void ReservedHook2();

  // Stores the dialog; always true.
  bool SetDialog(PNDialog* dialog);
  PNDialog* GetDialog() const { return dialog_; }
  // The item's text (at most 255 characters reach Planora).
  void SetControlText(const TXString& text);

 protected:
  // The ID of the wrapper's dialog as Planora knows it; 0 without a dialog.
  int32_t DialogID() const;
  int32_t ItemID() const { return static_cast<int32_t>(controlID_); }

  long controlID_;
  PNDialog* dialog_ = nullptr;
};

// An item that holds further items: a group box, or the dialog.
class PNControlsContainer : public PNControl {
 public:
  using PNControl::PNControl;

  // Makes the control the first item inside this one and registers it with the
  // dialog (not owned). Nothing happens without a dialog.
  virtual void AddControl(PNControl* control);
};

}  // namespace PNFC::PNUI
