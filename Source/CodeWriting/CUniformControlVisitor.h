/*
 * Lets a listener handle every control type through one operation. It still has to tell types
 * apart itself when it needs to, because the type is known only from which operation was called. A
 * subclass stays abstract until it defines VisitAny. Overriding one type's operation replaces that
 * type's forwarding: VisitAny is then no longer called for it unless the override calls it.
 */
#pragma once
// A control visitor that treats every type alike unless told otherwise: each visit
// operation calls VisitAny. A listener that cares about a few types overrides just
// their operations.

#include "Formwright/Controls/IControlVisitor.h"

namespace CodeWriting {

class CUniformControlVisitor : public Formwright::IControlVisitor {
 public:
  // Receives whatever pointer the caller passed to the type's operation, null included, because no
  // forwarder here checks or changes it. The control's type is not passed along.
  virtual void VisitAny(Formwright::CControlData* data) = 0;

  // Each forwarder below does nothing but call VisitAny. None of them calls an IControlVisitor
  // implementation, so nothing else happens for a type unless a subclass overrides its operation.
  void VisitSeparator(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitStaticText(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitCenteredStaticText(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitPushButton(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitColorButton(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitCheckBox(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitThreeStateCheckBox(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitRadioButton(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitEditIntegerBox(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitEditRealBox(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitEditTextBox(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitListBox(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitListBrowser(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitTextPopup(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitTextEnhancedPopup(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitMarkerPopup(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitPatternPopup(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitLWPopup(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitLSPopup(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitLineAttrPopup(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitColorPopup(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitImagePopup(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitSlider(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitGradientSlider(Formwright::CControlData* data) override { VisitAny(data); }
  // For groups, tabs, swap controls and panes, the forwarder calls VisitAny for the container
  // alone. Visiting the controls inside it is left to whoever drives the visit, or to an override
  // of that operation.
  void VisitStaticTextGroup(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitCheckGroup(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitRadioGroup(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitPullDownMenuGroup(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitTabControl(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitTabPane(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitSwapControl(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitSwapPane(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitStandardIconControl(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitImagePanel(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitSymbolDisplayControl(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitCustomControl(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitTreeControl(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitPushButtonIcon(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitClassPopup(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitDesignLayerPopup(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitSheetLayerPopup(Formwright::CControlData* data) override { VisitAny(data); }
  void VisitImageControlPath(Formwright::CControlData* data) override { VisitAny(data); }
};

}  // namespace CodeWriting
