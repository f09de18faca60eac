/*
 * Declares the interface a code generator implements to receive the controls of a layout: one pure
 * virtual operation per control type, each handed that control's settings. A control class that
 * serves several types picks its operation from a table of SVisitOfType entries through
 * VisitMatchingType. That function calls the first entry whose name IsControlType matches, so the
 * order of the table decides which operation runs.
 */
#pragma once
// How a code generator receives the controls of a layout: each control calls the one
// operation of its type and hands over its settings.

namespace Formwright {

class CControlData;

class IControlVisitor {
 public:
  // Virtual so that a generator can be destroyed through an IControlVisitor pointer.
  virtual ~IControlVisitor() = default;

  // Each operation gets a non-const pointer to the settings, so a visitor can change them.
  // VisitMatchingType always passes the address of a live CControlData, never null.
  virtual void VisitSeparator(CControlData* data) = 0;
  virtual void VisitStaticText(CControlData* data) = 0;
  virtual void VisitCenteredStaticText(CControlData* data) = 0;
  virtual void VisitPushButton(CControlData* data) = 0;
  virtual void VisitColorButton(CControlData* data) = 0;
  virtual void VisitCheckBox(CControlData* data) = 0;
  virtual void VisitThreeStateCheckBox(CControlData* data) = 0;
  virtual void VisitRadioButton(CControlData* data) = 0;
  virtual void VisitEditIntegerBox(CControlData* data) = 0;
  virtual void VisitEditRealBox(CControlData* data) = 0;
  virtual void VisitEditTextBox(CControlData* data) = 0;
  virtual void VisitListBox(CControlData* data) = 0;
  virtual void VisitListBrowser(CControlData* data) = 0;
  virtual void VisitTextPopup(CControlData* data) = 0;
  virtual void VisitTextEnhancedPopup(CControlData* data) = 0;
  virtual void VisitMarkerPopup(CControlData* data) = 0;
  virtual void VisitPatternPopup(CControlData* data) = 0;
  virtual void VisitLWPopup(CControlData* data) = 0;
  virtual void VisitLSPopup(CControlData* data) = 0;
  virtual void VisitLineAttrPopup(CControlData* data) = 0;
  virtual void VisitColorPopup(CControlData* data) = 0;
  virtual void VisitImagePopup(CControlData* data) = 0;
  virtual void VisitSlider(CControlData* data) = 0;
  virtual void VisitGradientSlider(CControlData* data) = 0;
  virtual void VisitStaticTextGroup(CControlData* data) = 0;
  virtual void VisitCheckGroup(CControlData* data) = 0;
  virtual void VisitRadioGroup(CControlData* data) = 0;
  virtual void VisitPullDownMenuGroup(CControlData* data) = 0;
  virtual void VisitTabControl(CControlData* data) = 0;
  virtual void VisitTabPane(CControlData* data) = 0;
  virtual void VisitSwapControl(CControlData* data) = 0;
  virtual void VisitSwapPane(CControlData* data) = 0;
  virtual void VisitStandardIconControl(CControlData* data) = 0;
  virtual void VisitImagePanel(CControlData* data) = 0;
  virtual void VisitSymbolDisplayControl(CControlData* data) = 0;
  virtual void VisitCustomControl(CControlData* data) = 0;
  virtual void VisitTreeControl(CControlData* data) = 0;
  virtual void VisitPushButtonIcon(CControlData* data) = 0;
  virtual void VisitClassPopup(CControlData* data) = 0;
  virtual void VisitDesignLayerPopup(CControlData* data) = 0;
  virtual void VisitSheetLayerPopup(CControlData* data) = 0;
  virtual void VisitImageControlPath(CControlData* data) = 0;
};

// One visitor operation, as a control class's table of its types names it.
using ControlVisit = void (IControlVisitor::*)(CControlData*);

// Pairs a type name with the operation to call for it. VisitMatchingType scans an array of these
// in order and stops at the first match.
struct SVisitOfType {
  // Compared against the control's type text by IsControlType.
  const char* typeName;
  // Called as (visitor->*visit)(&data) on the visitor that VisitMatchingType is given.
  ControlVisit visit;
};

}  // namespace Formwright
