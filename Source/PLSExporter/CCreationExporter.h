#pragma once
// The "{create controls}" section: one PlanoScript creation statement per control, in
// tree order. The control's class picks the statement through the visitor. A control's
// text is never part of its statement: the statement fetches it with GetStr of the
// control's constant, the index of the text in the dialog's string list.

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/ControlData/ControlEnums.h"
#include "Formwright/Controls/IControlVisitor.h"
#include "PNFC/Strings/TXString.h"
#include "Source/CodeWriting/CCodeNaming.h"
#include "Source/CodeWriting/CGeneratedLines.h"
#include "Source/CodeWriting/SExportContext.h"
#include "Source/IElementsListener.h"

namespace PLSExporter {

class CCreationExporter : public Formwright::IElementsListener, public Formwright::IControlVisitor {
 public:
  CCreationExporter(CodeWriting::CGeneratedLines* lines, const CodeWriting::SExportContext* context);

  // The control's statement; nothing for a null control or one without a class.
  void OnElement(Formwright::CFWControl* control) override;

  // The item ID a creation statement names: the constant, or for a left control in its
  // left form the fixed ID with the constant in a comment and a blank after it.
  TXString MakeItemID(const Formwright::CControlData& data, bool leftForm) const;

  void VisitSeparator(Formwright::CControlData* data) override;
  void VisitStaticText(Formwright::CControlData* data) override;
  void VisitCenteredStaticText(Formwright::CControlData* data) override;
  void VisitPushButton(Formwright::CControlData* data) override;
  void VisitColorButton(Formwright::CControlData* data) override;
  void VisitCheckBox(Formwright::CControlData* data) override;
  void VisitThreeStateCheckBox(Formwright::CControlData* data) override;
  void VisitRadioButton(Formwright::CControlData* data) override;
  void VisitEditIntegerBox(Formwright::CControlData* data) override;
  void VisitEditRealBox(Formwright::CControlData* data) override;
  void VisitEditTextBox(Formwright::CControlData* data) override;
  void VisitListBox(Formwright::CControlData* data) override;
  void VisitListBrowser(Formwright::CControlData* data) override;
  void VisitTextPopup(Formwright::CControlData* data) override;
  void VisitTextEnhancedPopup(Formwright::CControlData* data) override;
  void VisitMarkerPopup(Formwright::CControlData* data) override;
  void VisitPatternPopup(Formwright::CControlData* data) override;
  void VisitLWPopup(Formwright::CControlData* data) override;
  void VisitLSPopup(Formwright::CControlData* data) override;
  void VisitLineAttrPopup(Formwright::CControlData* data) override;
  void VisitColorPopup(Formwright::CControlData* data) override;
  void VisitImagePopup(Formwright::CControlData* data) override;
  void VisitSlider(Formwright::CControlData* data) override;
  void VisitGradientSlider(Formwright::CControlData* data) override;
  void VisitStaticTextGroup(Formwright::CControlData* data) override;
  void VisitCheckGroup(Formwright::CControlData* data) override;
  void VisitRadioGroup(Formwright::CControlData* data) override;
  void VisitPullDownMenuGroup(Formwright::CControlData* data) override;
  void VisitTabControl(Formwright::CControlData* data) override;
  void VisitTabPane(Formwright::CControlData* data) override;
  void VisitSwapControl(Formwright::CControlData* data) override;
  void VisitSwapPane(Formwright::CControlData* data) override;
  void VisitStandardIconControl(Formwright::CControlData* data) override;
  void VisitImagePanel(Formwright::CControlData* data) override;
  void VisitSymbolDisplayControl(Formwright::CControlData* data) override;
  void VisitCustomControl(Formwright::CControlData* data) override;
  void VisitTreeControl(Formwright::CControlData* data) override;
  void VisitPushButtonIcon(Formwright::CControlData* data) override;
  void VisitClassPopup(Formwright::CControlData* data) override;
  void VisitDesignLayerPopup(Formwright::CControlData* data) override;
  void VisitSheetLayerPopup(Formwright::CControlData* data) override;
  void VisitImageControlPath(Formwright::CControlData* data) override;

 private:
  // The item ID, in its left form for a left control.
  TXString ID(const Formwright::CControlData& data) const { return MakeItemID(data, data.isLeftCtrl); }
  TXString Name(const Formwright::CControlData& data) const { return naming_.ControlName(data); }
  // Sizes as the script receives them (CodeWriting/NumberPositions.h).
  TXString Width(const Formwright::CControlData& data) const;
  TXString Height(const Formwright::CControlData& data) const;
  TXString Lines(const Formwright::CControlData& data) const;
  TXString Margin(const Formwright::CControlData& data) const;

  // Statements that take the item ID alone, the ID and one more text, and so on.
  void WriteWithID(const char* statement, const Formwright::CControlData& data);
  void WriteWithIDAndName(const char* statement, const Formwright::CControlData& data);
  void WriteWithIDAndWidth(const char* statement, const Formwright::CControlData& data);
  void WriteGroupBox(const char* statement, const Formwright::CControlData& data);

  CodeWriting::CGeneratedLines* lines_;
  CodeWriting::CCodeNaming naming_;
};

// Planora's codes for a symbol display's render mode and view.
int RenderCode(Formwright::ERenderMode mode);
int ViewCode(Formwright::EViewMode view);

}  // namespace PLSExporter
