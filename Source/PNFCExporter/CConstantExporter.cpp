/*
 * Turns each control met into one constant line, counting its ID towards the largest one seen.
 * With a lines object, only the #define line is added there. Without one, both the #define and the
 * enumerator line are added to the two texts, each followed by the given line end. SetPadWidth
 * must come before the first control to line the names up.
 */
#include "Source/PNFCExporter/CConstantExporter.h"

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/Controls/CFWControl.h"
#include "Source/CNameMaxLenListener.h"
#include "Source/PNFCExporter/CPPDialogTemplates.h"

namespace PNFCExporter {

namespace T = CPPDialog;

// Lines mode leaves lineEnd_ empty. context is dereferenced, so it must not be null.
CConstantExporter::CConstantExporter(CodeWriting::CGeneratedLines* lines, const CodeWriting::SExportContext* context)
    : lines_(lines), naming_(*context) {}

// Text mode leaves lines_ null, and OnElement uses that to choose which texts to build.
CConstantExporter::CConstantExporter(const TXString& lineEnd, const CodeWriting::SExportContext* context)
    : naming_(*context), lineEnd_(lineEnd) {}

void CConstantExporter::OnElement(Formwright::CFWControl* control) {
  const Formwright::CControlData* data = control != nullptr ? control->GetControlData() : nullptr;
  // A missing control or missing data is skipped and does not count towards maxID_.
  if (data == nullptr) return;
  // The left control's own ID counts, though its constant holds another.
  if (data->ID > maxID_) maxID_ = data->ID;
  const int32_t value = data->isLeftCtrl ? CodeWriting::kLeftControlItemID : static_cast<int32_t>(data->ID);
  // The name is padded behind the prefix.
  const TXString padded =
      Formwright::PadWithBlanks(naming_.ControlName(*data), naming_.Prefix().GetLength() + padWidth_);

  TXString defineLine;
  defineLine.Format(T::kControlDefine, padded.GetText(), value);
  TXString enumLine;
  enumLine.Format(T::kControlEnumerator, padded.GetText(), value);
  // The remark follows the value on both forms of the left control's line.
  if (data->isLeftCtrl) {
    defineLine.Append(T::kLeftControlRemark);
    enumLine.Append(T::kLeftControlRemark);
  }

  // In lines mode the enumerator line is built but dropped.
  if (lines_ != nullptr) {
    lines_->Add(defineLine);
    return;
  }
  defineText_.Append(defineLine.GetText());
  defineText_.Append(lineEnd_.GetText());
  enumText_.Append(enumLine.GetText());
  enumText_.Append(lineEnd_.GetText());
}

}  // namespace PNFCExporter
