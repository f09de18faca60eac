/*
 * Records each visit it receives, in the order received, as the name of the visit method called
 * and the control data pointer passed. Tests read Received() to check which visit a control
 * dispatched and with which settings. Only the pointer is kept, so reading settings through it
 * needs the control data still alive.
 */
#pragma once
// A visitor that notes every operation it receives, by name, with the settings passed.

#include <string>
#include <vector>

#include "Formwright/Controls/IControlVisitor.h"

namespace controls_test {

struct ReceivedVisit {
  std::string operation;
  const Formwright::CControlData* data;
};

class RecordingVisitor : public Formwright::IControlVisitor {
 public:
  // Returns the live vector, which later visits keep adding to; references to its elements can be
  // invalidated when it grows.
  const std::vector<ReceivedVisit>& Received() const { return received_; }

// #Name turns the method name into the recorded text, so RECORDING_VISIT(VisitSlider) records
// "VisitSlider".
#define RECORDING_VISIT(Name) \
  void Name(Formwright::CControlData* data) override { received_.push_back({#Name, data}); }
  RECORDING_VISIT(VisitSeparator)
  RECORDING_VISIT(VisitStaticText)
  RECORDING_VISIT(VisitCenteredStaticText)
  RECORDING_VISIT(VisitPushButton)
  RECORDING_VISIT(VisitColorButton)
  RECORDING_VISIT(VisitCheckBox)
  RECORDING_VISIT(VisitThreeStateCheckBox)
  RECORDING_VISIT(VisitRadioButton)
  RECORDING_VISIT(VisitEditIntegerBox)
  RECORDING_VISIT(VisitEditRealBox)
  RECORDING_VISIT(VisitEditTextBox)
  RECORDING_VISIT(VisitListBox)
  RECORDING_VISIT(VisitListBrowser)
  RECORDING_VISIT(VisitTextPopup)
  RECORDING_VISIT(VisitTextEnhancedPopup)
  RECORDING_VISIT(VisitMarkerPopup)
  RECORDING_VISIT(VisitPatternPopup)
  RECORDING_VISIT(VisitLWPopup)
  RECORDING_VISIT(VisitLSPopup)
  RECORDING_VISIT(VisitLineAttrPopup)
  RECORDING_VISIT(VisitColorPopup)
  RECORDING_VISIT(VisitImagePopup)
  RECORDING_VISIT(VisitSlider)
  RECORDING_VISIT(VisitGradientSlider)
  RECORDING_VISIT(VisitStaticTextGroup)
  RECORDING_VISIT(VisitCheckGroup)
  RECORDING_VISIT(VisitRadioGroup)
  RECORDING_VISIT(VisitPullDownMenuGroup)
  RECORDING_VISIT(VisitTabControl)
  RECORDING_VISIT(VisitTabPane)
  RECORDING_VISIT(VisitSwapControl)
  RECORDING_VISIT(VisitSwapPane)
  RECORDING_VISIT(VisitStandardIconControl)
  RECORDING_VISIT(VisitImagePanel)
  RECORDING_VISIT(VisitSymbolDisplayControl)
  RECORDING_VISIT(VisitCustomControl)
  RECORDING_VISIT(VisitTreeControl)
  RECORDING_VISIT(VisitPushButtonIcon)
  RECORDING_VISIT(VisitClassPopup)
  RECORDING_VISIT(VisitDesignLayerPopup)
  RECORDING_VISIT(VisitSheetLayerPopup)
  RECORDING_VISIT(VisitImageControlPath)
#undef RECORDING_VISIT

 private:
  // Grows in order of arrival and is never cleared by this class.
  std::vector<ReceivedVisit> received_;
};

}  // namespace controls_test
