#include "Source/PLSExporter/CConstantExporter.h"

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/Controls/CFWControl.h"
#include "Source/CNameMaxLenListener.h"
#include "Source/PLSExporter/PLSScriptTemplates.h"

using CodeWriting::CGeneratedLines;
using CodeWriting::SExportContext;

namespace PLSExporter {

CConstantExporter::CConstantExporter(CGeneratedLines* lines, const SExportContext* context)
    : lines_(lines), naming_(*context) {}

void CConstantExporter::OnElement(Formwright::CFWControl* control) {
  const Formwright::CControlData* data = control != nullptr ? control->GetControlData() : nullptr;
  if (data == nullptr) return;
  // The constant declares the control's name in the script: it is claimed there.
  naming_.ControlName(*data);
  TXString line;
  line.Format(PLSScript::kControlConstant, naming_.Prefix().GetText(),
              Formwright::PadWithBlanks(naming_.ControlIdentifier(*data), nameWidth_).GetText(),
              static_cast<int32_t>(data->ID));
  // Planora creates the left control with its own item ID; the constant still names it.
  if (data->isLeftCtrl) line.Append(PLSScript::kLeftControlRemark);
  lines_->Add(line);
}

}  // namespace PLSExporter
