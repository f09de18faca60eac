// The dialog's data exchange: bindings registered in order, served in one direction at a time.
#include "PNFC/Host/HostServices.h"
#include "PNFC/Objects/NamingStandards.h"
#include "PNFC/UI/PNDialog.h"

namespace PNFC::PNUI {

namespace {

using Tools::CRGBColor;

// Planora's preference that shows black as white and white as black (a one-byte Boolean).
constexpr int32_t kPreferenceBlackAndWhite = 16;
// Full intensity of a 16-bit colour channel.
constexpr uint16_t kFull = 65535;

bool SwapsBlackAndWhite() {
  // Starts at 0, so a byte the host leaves untouched reads as no swap.
  uint8_t swap = 0;
  HostGetPreference(gHostCallback, kPreferenceBlackAndWhite, &swap);
  return swap != 0;
}

CRGBColor SwappedBlackAndWhite(const CRGBColor& color) {
  CRGBColor swapped = color;
  // Only pure black and pure white change, e.g. (0,0,0) becomes (65535,65535,65535) while
  // (65535,65535,0) stays as it is; swapping twice gives the colour back, so one function serves
  // both directions.
  if (color.red == 0 && color.green == 0 && color.blue == 0) {
    swapped.red = swapped.green = swapped.blue = kFull;
  } else if (color.red == kFull && color.green == kFull && color.blue == kFull) {
    swapped.red = swapped.green = swapped.blue = 0;
  }
  return swapped;
}

template <class T>
T& As(void* variable) {
  // The type has to be the one the binding's kind stores; nothing here checks it.
  return *static_cast<T*>(variable);
}

// The share of a binding that the kind needs besides its first variable.
bool HasVariables(const SDDXBinding& binding) {
  // A binding without its first variable is skipped by every exchange, whatever its kind.
  if (binding.variable == nullptr) return false;
  switch (binding.kind) {
    case kDDXPatternPopup:
      return binding.secondVariable != nullptr && binding.thirdVariable != nullptr;
    case kDDXLineAttribsPopup:
    case kDDXChooseClassPopup:
      return binding.secondVariable != nullptr;
    default:
      return true;
  }
}

// The state items take a bool as it is stored; the byte kinds send 1 for any non-zero byte.
template <class Wrapper>
void ExchangeState(Wrapper* control, const SDDXBinding& binding, bool toControls, bool byteVariable) {
  if (byteVariable) {
    // Reading from the control stores exactly 0 or 1 in the byte.
    uint8_t& value = As<uint8_t>(binding.variable);
    if (toControls)
      control->SetState(value != 0);
    else
      value = control->GetState() ? 1 : 0;
    return;
  }
  bool& value = As<bool>(binding.variable);
  if (toControls)
    control->SetState(value);
  else
    value = control->GetState();
}

// One variable bound to one value of the control, which the control sets and gets
// whole: most kinds are this. Nothing when the dialog has no such control.
template <class Control, class Owner, class Value, class SetArgument>
void ExchangeValue(Control* control, void* variable, bool toControls, void (Owner::*set)(SetArgument),
                   Value (Owner::*get)()) {
  // A null control, or one registered under the ID with another class, leaves the variable
  // untouched.
  if (control == nullptr) return;
  Value& value = As<Value>(variable);
  if (toControls)
    (control->*set)(value);
  else
    value = (control->*get)();
}

}  // namespace

void PNDialog::AddDDXBinding(const SDDXBinding& binding) {
  // Nothing checks for duplicates: two bindings of one control are both served, the later one
  // last.
  if (ddx_) ddx_->push_back(binding);
}

void PNDialog::AddDDX_CheckButton(long controlID, bool* value) {
  // Fields in order: kind, control ID, first, second and third variable, option.
  AddDDXBinding({kDDXCheckButton, controlID, value, nullptr, nullptr, 0});
}

void PNDialog::AddDDX_EditInteger(long controlID, long* value) {
  AddDDXBinding({kDDXEditInteger, controlID, value, nullptr, nullptr, 0});
}

void PNDialog::AddDDX_EditText(long controlID, TXString* text, bool multiLine) {
  // The option holds multiLine as 1 or 0, read back in Exchange.
  AddDDXBinding({kDDXEditText, controlID, text, nullptr, nullptr, multiLine ? 1 : 0});
}

void PNDialog::AddDDX_RadioButton(long controlID, bool* value) {
  AddDDXBinding({kDDXRadioButton, controlID, value, nullptr, nullptr, 0});
}

void PNDialog::AddDDX_PulldownMenu(long controlID, short* selectedIndex) {
  AddDDXBinding({kDDXPulldownMenu, controlID, selectedIndex, nullptr, nullptr, 0});
}

void PNDialog::AddDDX_EditReal(long controlID, double* value, PNEditRealCtrl::EEditControlType editType) {
  // The edit type travels in the option and is cast back when the binding is served.
  AddDDXBinding({kDDXEditReal, controlID, value, nullptr, nullptr, editType});
}

void PNDialog::AddDDX_MarkerPopup(long controlID, SMarkerPopupValue* value) {
  AddDDXBinding({kDDXMarkerPopup, controlID, value, nullptr, nullptr, 0});
}

void PNDialog::AddDDX_PatternPopup(long controlID, short* index, Tools::CRGBColor* color) {
  // The registration names one colour: it is the foreground, and the background the
  // pop-up shows is kept by the dialog, starting as a copy of it.
  keptColors_.push_back(color == nullptr ? Tools::CRGBColor() : *color);
  // A null colour still adds a kept background, but HasVariables then skips the binding in every
  // exchange.
  AddDDXBinding({kDDXPatternPopup, controlID, index, color, &keptColors_.back(), 0});
}

void PNDialog::AddDDX_LineWeightPopup(long controlID, short* weight) {
  AddDDXBinding({kDDXLineWeightPopup, controlID, weight, nullptr, nullptr, 0});
}

void PNDialog::AddDDX_LineStylePopup(long controlID, short* style) {
  AddDDXBinding({kDDXLineStylePopup, controlID, style, nullptr, nullptr, 0});
}

void PNDialog::AddDDX_LineAttribsPopup(long controlID, short* lineStyle, short* lineWeight) {
  // The weight rides as the second variable; without it the binding is skipped.
  AddDDXBinding({kDDXLineAttribsPopup, controlID, lineStyle, lineWeight, nullptr, 0});
}

void PNDialog::AddDDX_ColorPopup(long controlID, Tools::CRGBColor* color) {
  // The option is 0 here, so black and white are never swapped for this registration; only a
  // binding added through AddDDXBinding with a non-zero option swaps.
  AddDDXBinding({kDDXColorPopup, controlID, color, nullptr, nullptr, 0});
}

void PNDialog::AddDDX_CheckGroupBox(long controlID, bool* value) {
  AddDDXBinding({kDDXCheckGroupBox, controlID, value, nullptr, nullptr, 0});
}

void PNDialog::AddDDX_RadioGroupBox(long controlID, bool* value) {
  AddDDXBinding({kDDXRadioGroupBox, controlID, value, nullptr, nullptr, 0});
}

void PNDialog::AddDDX_ChooseClassPopup(long controlID, TXString* className) {
  // The registration names no index: the dialog keeps one, starting at -1 so that the
  // first exchange into the pop-up selects by the name.
  keptIndices_.push_back(-1);
  // The kept index is the second variable, so HasVariables always finds it present.
  AddDDXBinding({kDDXChooseClassPopup, controlID, className, &keptIndices_.back(), nullptr, 0});
}

void PNDialog::ExchangeDDX(bool toControls) {
  // Cleared only when reading the controls, so the list survives the exchanges into the controls
  // that follow.
  if (!toControls) unreadableNumbers_.clear();
  if (!ddx_ || ddx_->empty()) return;
  // The count is taken first, so a binding appended while serving waits for the next exchange.
  const std::size_t count = ddx_->size();
  for (std::size_t index = 0; index < count; ++index) Exchange((*ddx_)[index], toControls);
}

void PNDialog::Exchange(const SDDXBinding& binding, bool toControls) {
  if (!HasVariables(binding)) return;
  const long id = binding.controlID;
  switch (binding.kind) {
    case kDDXStaticText:
      // Static text is only ever written; reading the controls leaves its variable alone.
      if (PNStaticTextCtrl* control = GetStaticTextCtrlByID(id); control && toControls)
        control->SetControlText(As<TXString>(binding.variable));
      return;
    case kDDXCheckButton:
    case kDDXCheckButtonByte:
      if (PNCheckButtonCtrl* control = GetCheckButtonCtrlByID(id))
        ExchangeState(control, binding, toControls, binding.kind == kDDXCheckButtonByte);
      return;
    case kDDXCheckGroupBox:
      if (PNCheckGroupBoxCtrl* control = GetCheckGroupBoxCtrlByID(id))
        ExchangeState(control, binding, toControls, false);
      return;
    case kDDXRadioButton:
    case kDDXRadioButtonByte:
      if (PNRadioButtonCtrl* control = GetRadioButtonCtrlByID(id))
        ExchangeState(control, binding, toControls, binding.kind == kDDXRadioButtonByte);
      return;
    case kDDXRadioGroupBox:
      if (PNRadioGroupBoxCtrl* control = GetRadioGroupBoxCtrlByID(id))
        ExchangeState(control, binding, toControls, false);
      return;
    case kDDXColorButton:
      // ExchangeValue checks for a null control itself, so the getter is passed straight in.
      ExchangeValue(GetColorButtonCtrlByID(id), binding.variable, toControls, &PNColorButtonCtrl::SetColor,
                    &PNColorButtonCtrl::GetColor);
      return;
    case kDDXEditInteger:
      // A box that does not read as a number never becomes 0: the variable keeps its
      // value, and OK hears of the box.
      if (PNEditIntegerCtrl* control = GetEditIntegerCtrlByID(id)) {
        long& value = As<long>(binding.variable);
        if (!toControls) {
          // On a failed read the variable is left as it was and recorded with the value it kept.
          if (!control->ReadValue(value)) unreadableNumbers_.push_back({id, value});
          return;
        }
        // What the user typed stays on show until the dialog gives the field a value
        // of its own (another column's width, say).
        for (auto it = unreadableNumbers_.begin(); it != unreadableNumbers_.end(); ++it) {
          if (it->controlID != id) continue;
          if (it->keptValue == value) return;
          unreadableNumbers_.erase(it);
          break;
        }
        control->SetValue(value);
      }
      return;
    case kDDXEditReal:
      if (PNEditRealCtrl* control = GetEditRealCtrlByID(id)) {
        // The edit type chosen at registration decides how the value is written and read.
        const auto editType = static_cast<PNEditRealCtrl::EEditControlType>(binding.option);
        double& value = As<double>(binding.variable);
        if (toControls)
          control->SetValue(value, editType);
        else
          value = control->GetValue(editType);
      }
      return;
    case kDDXEditText:
      if (PNEditTextCtrl* control = GetEditTextCtrlByID(id)) {
        TXString& text = As<TXString>(binding.variable);
        // Multi-line text goes through the long-text calls in both directions.
        const bool multiLine = binding.option != 0;
        if (toControls) {
          if (multiLine)
            control->SetLongText(text);
          else
            control->SetText(text);
        } else if (multiLine) {
          control->GetLongText(text);
        } else {
          control->GetText(text);
        }
      }
      return;
    case kDDXSlider:
      ExchangeValue(GetSliderCtrlByID(id), binding.variable, toControls, &PNSliderCtrl::SetValue,
                    &PNSliderCtrl::GetValue);
      return;
    case kDDXPulldownMenu:
      ExchangeValue(GetPullDownMenuCtrlByID(id), binding.variable, toControls, &PNPullDownMenuCtrl::SelectItem,
                    &PNPullDownMenuCtrl::GetSelectedItem);
      return;
    case kDDXListBox:
      ExchangeValue(GetListBoxCtrlByID(id), binding.variable, toControls, &PNListBoxCtrl::SelectItem,
                    &PNListBoxCtrl::GetSelectedItem);
      return;
    case kDDXColorPopup:
      if (PNColorPopupCtrl* control = GetColorPopupCtrlByID(id)) {
        auto& color = As<Tools::CRGBColor>(binding.variable);
        // Swapping needs both a non-zero option and Planora's preference, and applies in both
        // directions alike.
        const bool swap = binding.option != 0 && SwapsBlackAndWhite();
        if (toControls)
          control->SetColor(swap ? SwappedBlackAndWhite(color) : color);
        else
          color = swap ? SwappedBlackAndWhite(control->GetColor()) : control->GetColor();
      }
      return;
    case kDDXColorPopupCustom:
      ExchangeValue(GetColorPopupCustomCtrlByID(id), binding.variable, toControls,
                    &PNColorPopupCustomCtrl::SetColorIndex, &PNColorPopupCustomCtrl::GetColorIndex);
      return;
    case kDDXPatternPopup:
      if (PNPatternPopupCtrl* control = GetPatternPopupCtrlByID(id)) {
        short& index = As<short>(binding.variable);
        auto& foreground = As<Tools::CRGBColor>(binding.secondVariable);
        auto& background = As<Tools::CRGBColor>(binding.thirdVariable);
        // The index and both colours move together in one call each way.
        if (toControls)
          control->SetPattern(index, foreground, background);
        else
          control->GetPattern(index, foreground, background);
      }
      return;
    case kDDXLineAttribsPopup:
      if (PNLineAttributePopupCtrl* control = GetLineAttributePopupCtrlByID(id)) {
        short& style = As<short>(binding.variable);
        short& weight = As<short>(binding.secondVariable);
        if (toControls)
          control->SetLineAttributes(style, weight);
        else
          control->GetLineAttributes(style, weight);
      }
      return;
    case kDDXLineStylePopup:
      ExchangeValue(GetLineStylePopupCtrlByID(id), binding.variable, toControls, &PNLineStylePopupCtrl::SetLineStyle,
                    &PNLineStylePopupCtrl::GetLineStyle);
      return;
    case kDDXLineWeightPopup:
      ExchangeValue(GetLineWeightPopupCtrlByID(id), binding.variable, toControls, &PNLineWeightPopupCtrl::SetLineWeight,
                    &PNLineWeightPopupCtrl::GetLineWeight);
      return;
    case kDDXMarkerPopup:
      if (PNMarkerPopupCtrl* control = GetMarkerPopupCtrlByID(id)) {
        auto& marker = As<SMarkerPopupValue>(binding.variable);
        if (toControls)
          control->SetMarker(marker);
        else
          control->GetMarker(marker);
      }
      return;
    case kDDXChooseClassPopup:
      if (PNChooseClassPopupCtrl* control = GetChooseClassPopupCtrlByID(id)) {
        TXString& name = As<TXString>(binding.variable);
        short& index = As<short>(binding.secondVariable);
        if (!toControls) {
          // Reading keeps the index and the name both current, the name translated from the class
          // standard.
          index = control->GetSelectedItem();
          TXString shown;
          control->GetSelectedClassName(shown);
          name = PNObjects::TranslateFromClassStandard(shown);
        } else if (index != -1) {
          control->SelectClassByIndex(index);
          control->GetSelectedClassName(name);
        } else {
          // First exchange: select by the translated name, then remember the resulting index.
          control->SelectClassByName(PNObjects::TranslateToClassStandard(name));
          index = control->GetSelectedItem();
        }
      }
      return;
    default:
      // Kinds not listed are served by no exchange.
      return;
  }
}

}  // namespace PNFC::PNUI
