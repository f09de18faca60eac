/*
 * Serves the left-aligned and centred static texts. Both show a width, but only the left-aligned
 * one offers size-to-text. The preview draws the label itself rather than the type text. Normalize
 * is not overridden, so the label is never cleared here.
 */
#include "Formwright/Controls/CStaticTextControl.h"

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CFWControl.h"
#include "Formwright/Controls/PreviewDrawings.h"
#include "Formwright/Controls/VisitMatchingType.h"

namespace Formwright {

CStaticTextControl::CStaticTextControl(CFWControl* owner) : CCommonControl(owner) {}

CStaticTextControl::~CStaticTextControl() = default;

void CStaticTextControl::SetParameterVisibility(CFWControl& object) {
  CCommonControl::SetParameterVisibility(object);
  // Each branch matches one type, and any other type text leaves only the base rules in effect.
  if (IsControlType(data_, ControlType::kStaticText)) {
    object.SetParameterVisible(kParamCtrlWidth, true);
    object.SetParameterVisible(kParamSizeToText, true);
    // A text sized to its words has no width of its own to type in.
    object.SetParameterEnabled(kParamCtrlWidth, !data_.sizeToText);
  } else if (IsControlType(data_, ControlType::kCenteredStaticText)) {
    object.SetParameterVisible(kParamCtrlWidth, true);
    // The centred text never offers size-to-text, so here its width is not tied to that switch.
    object.SetParameterVisible(kParamSizeToText, false);
  }
}

SControlEditFlags CStaticTextControl::GetEditFlags() const { return {.enableControlSettings = true}; }

void CStaticTextControl::Accept(IControlVisitor* visitor) {
  static const SVisitOfType kVisits[] = {
      {ControlType::kStaticText, &IControlVisitor::VisitStaticText},
      {ControlType::kCenteredStaticText, &IControlVisitor::VisitCenteredStaticText},
  };
  VisitMatchingType(visitor, data_, kVisits);
}

void CStaticTextControl::Draw() { DrawTextPreview(*this, data_.label); }

}  // namespace Formwright
