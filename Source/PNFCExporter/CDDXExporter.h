#pragma once
// The data exchange of the C++ dialog class, for every control type the framework can
// bind: the member variables in the header (declaration set), or their registrations
// in OnDDXInitialize (declaration not set). One line per member or registration, in
// ID order; types without a data exchange give nothing.

#include "Source/CodeWriting/CCodeNaming.h"
#include "Source/CodeWriting/CGeneratedLines.h"
#include "Source/CodeWriting/CUniformControlVisitor.h"
#include "Source/CodeWriting/SExportContext.h"
#include "Source/IElementsListener.h"

namespace PNFCExporter {

class CDDXExporter : public Formwright::IElementsListener, public CodeWriting::CUniformControlVisitor {
 public:
  CDDXExporter(CodeWriting::CGeneratedLines* lines, const CodeWriting::SExportContext* context, bool declaration);

  void OnElement(Formwright::CFWControl* control) override;

  void VisitAny(Formwright::CControlData*) override {}
  void VisitCheckBox(Formwright::CControlData* data) override;
  void VisitRadioButton(Formwright::CControlData* data) override;
  void VisitEditIntegerBox(Formwright::CControlData* data) override;
  void VisitEditRealBox(Formwright::CControlData* data) override;
  void VisitEditTextBox(Formwright::CControlData* data) override;
  void VisitTextPopup(Formwright::CControlData* data) override;
  void VisitMarkerPopup(Formwright::CControlData* data) override;
  void VisitPatternPopup(Formwright::CControlData* data) override;
  void VisitLWPopup(Formwright::CControlData* data) override;
  void VisitLSPopup(Formwright::CControlData* data) override;
  void VisitLineAttrPopup(Formwright::CControlData* data) override;
  void VisitColorPopup(Formwright::CControlData* data) override;
  void VisitCheckGroup(Formwright::CControlData* data) override;
  void VisitRadioGroup(Formwright::CControlData* data) override;
  void VisitClassPopup(Formwright::CControlData* data) override;

 private:
  // One member of the type, or the registration in the form of the template given.
  void Bind(const Formwright::CControlData& data, const char* type, const char* registration);
  // The same with one further argument after the member.
  void Bind(const Formwright::CControlData& data, const char* type, const char* registration, const char* option);
  // memberName: the member's name in the form CCodeNaming claims it, e.g. "f%sIndex".
  void AddMember(const char* memberTemplate, const char* memberName, const char* type,
                 const Formwright::CControlData& data);

  CodeWriting::CGeneratedLines* lines_;
  CodeWriting::CCodeNaming naming_;
  bool declaration_;
};

}  // namespace PNFCExporter
