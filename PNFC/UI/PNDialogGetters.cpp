// The dialog's typed getters: a wrapper of the asked class for a control ID, made and
// owned by the dialog when none is registered.
#include "PNFC/UI/PNDialog.h"

namespace PNFC::PNUI {

// Returns the registered control when the ID is known, cast to the asked class. A control of
// another class yields null, and no wrapper is made in its place.
template <class Wrapper>
Wrapper* PNDialog::TypedControl(long controlID) {
  if (PNControl* found = FindControl(controlID)) return dynamic_cast<Wrapper*>(found);
  // Without a control list the dialog cannot keep a new wrapper, so none is made.
  if (!controls_) return nullptr;
  auto* made = new Wrapper(controlID);
  // The wrapper is tied to this dialog before registration. It is registered with true, unlike the
  // false that AddControl and the AddControlBelow/Right calls pass.
  made->SetDialog(this);
  RegisterControl(made, true);
  return made;
}

// Each use defines one public getter that just forwards to TypedControl for its class, so adding a
// control class takes one more line below.
#define PNFC_TYPED_GETTER(Class, Getter) \
  Class* PNDialog::Getter(long controlID) { return TypedControl<Class>(controlID); }

PNFC_TYPED_GETTER(PNCheckButtonCtrl, GetCheckButtonCtrlByID)
PNFC_TYPED_GETTER(PNRadioButtonCtrl, GetRadioButtonCtrlByID)
PNFC_TYPED_GETTER(PNCheckGroupBoxCtrl, GetCheckGroupBoxCtrlByID)
PNFC_TYPED_GETTER(PNRadioGroupBoxCtrl, GetRadioGroupBoxCtrlByID)
PNFC_TYPED_GETTER(PNStaticTextCtrl, GetStaticTextCtrlByID)
PNFC_TYPED_GETTER(PNEditTextCtrl, GetEditTextCtrlByID)
PNFC_TYPED_GETTER(PNEditIntegerCtrl, GetEditIntegerCtrlByID)
PNFC_TYPED_GETTER(PNEditRealCtrl, GetEditRealCtrlByID)
PNFC_TYPED_GETTER(PNSliderCtrl, GetSliderCtrlByID)
PNFC_TYPED_GETTER(PNColorButtonCtrl, GetColorButtonCtrlByID)
PNFC_TYPED_GETTER(PNColorPopupCtrl, GetColorPopupCtrlByID)
PNFC_TYPED_GETTER(PNColorPopupCustomCtrl, GetColorPopupCustomCtrlByID)
PNFC_TYPED_GETTER(PNPatternPopupCtrl, GetPatternPopupCtrlByID)
PNFC_TYPED_GETTER(PNLineAttributePopupCtrl, GetLineAttributePopupCtrlByID)
PNFC_TYPED_GETTER(PNLineStylePopupCtrl, GetLineStylePopupCtrlByID)
PNFC_TYPED_GETTER(PNLineWeightPopupCtrl, GetLineWeightPopupCtrlByID)
PNFC_TYPED_GETTER(PNMarkerPopupCtrl, GetMarkerPopupCtrlByID)
PNFC_TYPED_GETTER(PNChooseClassPopupCtrl, GetChooseClassPopupCtrlByID)
PNFC_TYPED_GETTER(PNPullDownMenuCtrl, GetPullDownMenuCtrlByID)
PNFC_TYPED_GETTER(PNListBoxCtrl, GetListBoxCtrlByID)
PNFC_TYPED_GETTER(PNListBrowserCtrl, GetListBrowserCtrlByID)

#undef PNFC_TYPED_GETTER

}  // namespace PNFC::PNUI
