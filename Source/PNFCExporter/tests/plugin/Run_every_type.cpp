// Runs the generated class of the "every_type" layout with values given to its members
// before it opens, and shows what its members hold after it closed in an information
// alert, so that a test sees both directions of the generated data exchange.

#include "StdAfx.h"

#include "Dialog.h"
#include "PNFC/UI/Alerts.h"
#include "Source/PNFCExporter/tests/plugin/GeneratedDialogs.h"

namespace {

// The generated members are the class's own; a class derived from it may reach them.
class CEveryTypeProbe : public CEvery_Type {
 public:
  void GiveValues() {
    fCheckBox = true;
    fEditInteger = 42;
    fEditReal = 2.5;
    fEditText = "short";
    fCheckGroup = true;
  }

  TXString Members() const {
    TXString text;
    text.Format("check=%d radio=%d int=%ld real=%g text=%s pull=%d group=%d radiogroup=%d weight=%d style=%d",
                fCheckBox, fRadio, fEditInteger, fEditReal, fEditText.GetText(), fTextPopup, fCheckGroup, fRadioGroup,
                fLineWeight, fLineStyle);
    return text;
  }
};

}  // namespace

void RunEveryTypeDialog() {
  CEveryTypeProbe dialog;
  dialog.GiveValues();
  TXString closed;
  closed.Format("closed %ld", dialog.RunDialogLayout());
  PNFC::PNUI::ShowInformationAlert(closed, dialog.Members(), false);
}
