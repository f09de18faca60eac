// The test script's texts: GetPlugInString, one branch per text, compiled into the script.

#include <string>

#include "PNFC/Tools/RandomNumbers.h"
#include "Source/CodeWriting/UserTextInCode.h"
#include "Source/PLSExporter/CTextsExporter.h"
#include "Source/PLSExporter/PLSScriptTemplates.h"
#include "Source/PLSExporter/TestScriptTemplates.h"

using CodeWriting::CGeneratedLines;
using CodeWriting::PLSLiteral;

namespace PLSExporter {

namespace T = TestScript;

namespace {

// The letters of one random text: span + 1 lengths from the shortest, as the next
// number of the sequence picks.
TXString RandomText(int32_t span) {
  const int32_t length = PNFC::Tools::NextRandom() * span / (PNFC::Tools::kRandomMax + 1) + T::kShortestRandomText;
  const std::string letters(static_cast<std::size_t>(length), T::kRandomLetter);
  return TXString(letters.data(), length);
}

// A control's text as a literal; the control names itself when the text is refused.
TXString ControlTextLiteral(const STextRecord& record, const char* what, const TXString& text) {
  return record.control != nullptr ? PLSLiteral(*record.control, what, text) : PLSLiteral(what, text);
}

// The branch for text n: the first of a chain opens it, every later one continues it.
void WriteBranch(CGeneratedLines* lines, bool first, int32_t number, const TXString& literal) {
  lines->AddFormat(first ? T::kFirstTextBranch : T::kNextTextBranch, number, literal.GetText());
}

}  // namespace

void CTextsExporter::WritePlugInStringFunction(CGeneratedLines* lines, int32_t textBase, int32_t helpBase) const {
  const Formwright::CLayoutData& layout = context_->fLayout;
  const bool random = context_->fRandomTexts;
  lines->Add(T::kPlugInStringHeader);
  lines->Add(PLSScript::kBegin);

  lines->Add(T::kStaticTextComment);
  WriteBranch(lines, true, textBase + 1, PLSLiteral("OK text", layout.OKText));
  WriteBranch(lines, false, textBase + 2, PLSLiteral("Cancel text", layout.CancelText));
  WriteBranch(lines, false, textBase + 3, PLSLiteral("title", layout.Title));
  for (const STextRecord& record : records_) {
    const TXString label = random ? RandomText(T::kRandomLabelSpan) : ControlTextLiteral(record, "label", record.label);
    WriteBranch(lines, false, textBase + static_cast<int32_t>(record.ID), label);
  }

  // The title has no help.
  lines->Add(T::kHelpTextComment);
  WriteBranch(lines, true, helpBase + 1, PLSLiteral("OK help text", layout.OKHelpText));
  WriteBranch(lines, false, helpBase + 2, PLSLiteral("Cancel help text", layout.CancelHelpText));
  for (const STextRecord& record : records_) {
    const TXString help =
        random ? RandomText(T::kRandomHelpSpan) : ControlTextLiteral(record, "help text", record.helpText);
    WriteBranch(lines, false, helpBase + static_cast<int32_t>(record.ID), help);
  }
  lines->Add(T::kPlugInStringEnd);
}

}  // namespace PLSExporter
