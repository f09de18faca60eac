#pragma once
// The pop-up of the drawing's classes. Its entries are Planora's; a name that is not
// yet an entry (and not a class of the drawing) can be added when it is selected.

#include "PNFC/UI/PNControl.h"

namespace PNFC::PNUI {

class PNChooseClassPopupCtrl : public PNControl {
 public:
  using PNControl::PNControl;
  virtual bool CreateControl(PNDialog* dialog, short width);

  // -1 when no entry is selected.
  short GetSelectedItem();
  void SelectClassByIndex(short index);
  // Selects the entry of that name. A name that is neither an entry nor a class of
  // the drawing is added first; a class of the drawing that is no entry selects nothing.
  void SelectClassByName(const TXString& name);
  void GetSelectedClassName(TXString& out);
};

}  // namespace PNFC::PNUI
