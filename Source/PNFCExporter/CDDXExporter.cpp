/*
 * Writes the data exchange of the C++ dialog class. For each control, Accept calls back the Visit
 * method for its type, and that method picks the member type and the registration template. In
 * declaration mode the result is member declarations. Otherwise it is registration lines that pass
 * the control's constant name and its member identifier. Pattern popups and line attribute popups
 * use two members each. The other Visit methods use one, through Bind.
 */
#include "Source/PNFCExporter/CDDXExporter.h"

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/ControlData/ControlEnums.h"
#include "Formwright/Controls/CFWControl.h"
#include "Source/CNameMaxLenListener.h"
#include "Source/CodeWriting/NumberPositions.h"
#include "Source/PNFCExporter/CPPDialogTemplates.h"

namespace PNFCExporter {

namespace T = CPPDialog;
using Formwright::CControlData;

namespace {

// Angle, dimension and the two coordinate kinds keep their own text. Every other real edit type
// falls back to kEditKindReal.
const char* EditKind(Formwright::ERealEditType type) {
  switch (type) {
    case Formwright::ERealEditType::kEditRealType_Angle:
      return T::kEditKindAngle;
    case Formwright::ERealEditType::kEditRealType_Dimension:
      return T::kEditKindDimension;
    case Formwright::ERealEditType::kEditRealType_CoordX:
      return T::kEditKindCoordinateX;
    case Formwright::ERealEditType::kEditRealType_CoordY:
      return T::kEditKindCoordinateY;
    default:
      return T::kEditKindReal;
  }
}

}  // namespace

// declaration fixes the mode for every control this exporter meets. context is dereferenced, so it
// must not be null.
CDDXExporter::CDDXExporter(CodeWriting::CGeneratedLines* lines, const CodeWriting::SExportContext* context,
                           bool declaration)
    : lines_(lines), naming_(*context), declaration_(declaration) {}

// A null control writes nothing.
void CDDXExporter::OnElement(Formwright::CFWControl* control) {
  if (control != nullptr) control->Accept(this);
}

// ControlDerivedName is called with the member's name before the identifier is read. The type is
// padded to kMemberTypeWidth so the member names stand in one column.
void CDDXExporter::AddMember(const char* memberTemplate, const char* memberName, const char* type,
                             const CControlData& data) {
  naming_.ControlDerivedName(memberName, data);
  lines_->AddFormat(memberTemplate, Formwright::PadWithBlanks(type, T::kMemberTypeWidth).GetText(),
                    naming_.ControlIdentifier(data).GetText());
}

// Declaration mode never uses registration, and the other mode never uses type. Both take the same
// naming steps before the identifier is read.
void CDDXExporter::Bind(const CControlData& data, const char* type, const char* registration) {
  if (declaration_) {
    AddMember(T::kMember, T::kMemberName, type, data);
    return;
  }
  naming_.ControlDerivedName(T::kMemberName, data);
  lines_->AddFormat(registration, naming_.ControlName(data).GetText(), naming_.ControlIdentifier(data).GetText());
}

// Same as the three-argument Bind, except that option goes in as the registration's third
// argument: the edit kind or the line mode.
void CDDXExporter::Bind(const CControlData& data, const char* type, const char* registration, const char* option) {
  if (declaration_) {
    AddMember(T::kMember, T::kMemberName, type, data);
    return;
  }
  naming_.ControlDerivedName(T::kMemberName, data);
  lines_->AddFormat(registration, naming_.ControlName(data).GetText(), naming_.ControlIdentifier(data).GetText(),
                    option);
}

// Check boxes and radio buttons exchange a bool member.
void CDDXExporter::VisitCheckBox(CControlData* data) { Bind(*data, T::kBoolType, T::kDDXCheckButton); }
void CDDXExporter::VisitRadioButton(CControlData* data) { Bind(*data, T::kBoolType, T::kDDXRadioButton); }
void CDDXExporter::VisitEditIntegerBox(CControlData* data) { Bind(*data, T::kLongType, T::kDDXEditInteger); }

void CDDXExporter::VisitEditRealBox(CControlData* data) {
  // For example, a coordinate X edit box registers with kEditKindCoordinateX.
  Bind(*data, T::kDoubleType, T::kDDXEditReal, EditKind(data->realEditType));
}

void CDDXExporter::VisitEditTextBox(CControlData* data) {
  // Edit text boxes choose kMultiLine or kSingleLine by whether the control has several lines.
  Bind(*data, T::kTextType, T::kDDXEditText, CodeWriting::HasSeveralLines(*data) ? T::kMultiLine : T::kSingleLine);
}

void CDDXExporter::VisitTextPopup(CControlData* data) { Bind(*data, T::kShortType, T::kDDXPulldownMenu); }
void CDDXExporter::VisitMarkerPopup(CControlData* data) { Bind(*data, T::kMarkerType, T::kDDXMarkerPopup); }

// A pattern popup declares a short index and a color. Its registration gets the identifier twice,
// once for each member's placeholder in the template.
void CDDXExporter::VisitPatternPopup(CControlData* data) {
  if (declaration_) {
    AddMember(T::kMemberIndex, T::kMemberIndexName, T::kShortType, *data);
    AddMember(T::kMemberColor, T::kMemberColorName, T::kColorType, *data);
    return;
  }
  naming_.ControlDerivedName(T::kMemberIndexName, *data);
  naming_.ControlDerivedName(T::kMemberColorName, *data);
  const TXString name = naming_.ControlIdentifier(*data);
  lines_->AddFormat(T::kDDXPatternPopup, naming_.ControlName(*data).GetText(), name.GetText(), name.GetText());
}

void CDDXExporter::VisitLWPopup(CControlData* data) { Bind(*data, T::kShortType, T::kDDXLineWeightPopup); }
void CDDXExporter::VisitLSPopup(CControlData* data) { Bind(*data, T::kShortType, T::kDDXLineStylePopup); }

// Line style comes first and line weight second, and both are shorts. As with pattern popups, the
// identifier fills both places in the registration.
void CDDXExporter::VisitLineAttrPopup(CControlData* data) {
  if (declaration_) {
    AddMember(T::kMemberLineStyle, T::kMemberLineStyleName, T::kShortType, *data);
    AddMember(T::kMemberLineWeight, T::kMemberLineWeightName, T::kShortType, *data);
    return;
  }
  naming_.ControlDerivedName(T::kMemberLineStyleName, *data);
  naming_.ControlDerivedName(T::kMemberLineWeightName, *data);
  const TXString name = naming_.ControlIdentifier(*data);
  lines_->AddFormat(T::kDDXLineAttribsPopup, naming_.ControlName(*data).GetText(), name.GetText(), name.GetText());
}

// Color popups exchange a color member. Check and radio group boxes exchange a bool, and class
// popups exchange a text.
void CDDXExporter::VisitColorPopup(CControlData* data) { Bind(*data, T::kColorType, T::kDDXColorPopup); }
void CDDXExporter::VisitCheckGroup(CControlData* data) { Bind(*data, T::kBoolType, T::kDDXCheckGroupBox); }
void CDDXExporter::VisitRadioGroup(CControlData* data) { Bind(*data, T::kBoolType, T::kDDXRadioGroupBox); }
void CDDXExporter::VisitClassPopup(CControlData* data) { Bind(*data, T::kTextType, T::kDDXChooseClassPopup); }

}  // namespace PNFCExporter
