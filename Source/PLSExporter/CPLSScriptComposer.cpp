#include "Source/PLSExporter/CPLSScriptComposer.h"

#include <string>
#include <vector>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/Controls/CFWControl.h"
#include "PNFC/Strings/CodePage.h"
#include "PNFC/Tools/TextUtilities.h"
#include "Source/AlertText.h"
#include "Source/CNameMaxLenListener.h"
#include "Source/CodeWriting/CExportRefused.h"
#include "Source/CodeWriting/PlanoScriptValue.h"
#include "Source/PLSExporter/CAlignmentsExporter.h"
#include "Source/PLSExporter/CConstantExporter.h"
#include "Source/PLSExporter/CCreationExporter.h"
#include "Source/PLSExporter/CObjectRelationsExporter.h"
#include "Source/PLSExporter/CPLSBindingsExporter.h"
#include "Source/PLSExporter/PLSScriptTemplates.h"
#include "Source/XMLSerializator/ScriptLayoutText.h"

using CodeWriting::CExportRefused;
using CodeWriting::CGeneratedLines;
using CodeWriting::PLSVariableValue;
using CodeWriting::SExportContext;

namespace PLSExporter {

namespace T = PLSScript;
using Formwright::SLayoutVariable;

namespace {

// The narrowest column of constant names.
constexpr int32_t kNarrowestNameColumn = 20;

const char* TrueOrFalse(bool flag) { return flag ? T::kTrue : T::kFalse; }

// Whether a code text holds nothing but blanks and line breaks.
bool IsBlank(const TXString& code) {
  for (int32_t i = 0; i < code.GetLength(); ++i)
    if (!PNFC::Tools::IsWhitespaceChar(code.GetText()[i])) return false;
  return true;
}

// The lines of a code text: CR LF and LF CR count as one line break, and a final line
// break adds no line; empty lines inside stay.
std::vector<TXString> CodeLines(const TXString& code) {
  TXString text = code;
  text.Replace("\r\n", "\n", false);
  text.Replace("\n\r", "\n", false);
  std::vector<TXString> lines;
  PNFC::Tools::SplitText(text, lines, "\r\n", 2);
  return lines;
}

// Every brace of the text spelt out, in one pass: a layout's XML runs to megabytes.
// The second byte of a double-byte character is no brace.
TXString SpellOutBraces(const TXString& text) {
  std::string spelt;
  spelt.reserve(static_cast<std::size_t>(text.GetLength()) + 64);
  PNFC::Strings::ByteKindWalker walker;
  const char* bytes = text.GetText();
  for (int32_t i = 0; i < text.GetLength(); ++i) {
    const bool single = walker.Next(static_cast<unsigned char>(bytes[i])) == PNFC::Strings::ByteKind::kSingle;
    if (single && bytes[i] == '{')
      spelt += T::kOpeningBraceSpelling;
    else if (single && bytes[i] == '}')
      spelt += T::kClosingBraceSpelling;
    else
      spelt += bytes[i];
  }
  return TXString(spelt.data(), static_cast<int32_t>(spelt.size()));
}

}  // namespace

CPLSScriptComposer::CPLSScriptComposer(Formwright::CLayerTraverser& tree, const SExportContext& context)
    : controls_(tree), context_(context), naming_(context) {}

void CPLSScriptComposer::Compose(const TXString& stamp, const TXString* layoutXML, CGeneratedLines& lines) {
  lines.AddBanner({T::kBannerOpen, T::kBannerGenerated, T::kBannerBlank, T::kBannerDoNotEdit, T::kBannerClose}, stamp);
  const TXString procedure = naming_.LayoutDerivedName(T::kProcedureName);
  lines.AddFormat(T::kProcedure, procedure.GetText());
  // A layer without a control the script can create gives an empty procedure, whose
  // body still needs its BEGIN to parse, as the test script's empty procedure has.
  if (controls_.GetRootControl() == nullptr) {
    lines.Add(T::kBegin);
    lines.Add(T::kEnd);
    lines.AddFormat(T::kRun, procedure.GetText());
    WriteLayoutXML(layoutXML, lines);
    return;
  }
  // The code is written only for a layout with controls.
  if (layoutXML != nullptr && context_.fLayout.GetExportXMLinPLS()) RefuseCodeHoldingTheLayoutMarker();
  WriteConstants(lines);
  WriteVariables(lines);
  WriteTextFunctions(lines);
  WriteCode(context_.fLayout.Functions, lines);
  lines.Add(T::kBegin);
  WriteVariableValues(lines);
  WriteCode(context_.fLayout.Precode, lines);
  WriteDialogCreation(lines);
  WriteSections(lines);
  lines.Add(T::kTestComment);
  lines.Add(T::kTestRun);
  lines.Add(T::kTestEnd);
  lines.AddEmpty();
  lines.Add(T::kEnd);
  lines.AddFormat(T::kRun, procedure.GetText());
  WriteLayoutXML(layoutXML, lines);
}

TXString CPLSScriptComposer::Pad(const char* name) const { return Formwright::PadWithBlanks(name, nameWidth_); }

void CPLSScriptComposer::WriteConstants(CGeneratedLines& lines) {
  // One column for all constant names, as wide as the longest control name or 20.
  Formwright::CNameMaxLenListener widest(kNarrowestNameColumn);
  controls_.TraverseByID(&widest);
  nameWidth_ = widest.GetWidth();

  const Formwright::CLayoutData& layout = context_.fLayout;
  lines.Add(T::kConst);
  lines.Add(T::kAlignmentConstantsComment);
  lines.AddFormat(T::kNamedValue, Pad(T::kRightName).GetText(), T::kRightValue);
  lines.AddFormat(T::kNamedValue, Pad(T::kBottomName).GetText(), T::kBottomValue);
  lines.AddFormat(T::kNamedValue, Pad(T::kLeftName).GetText(), T::kLeftValue);
  lines.AddFormat(T::kNamedValue, Pad(T::kColumnName).GetText(), T::kColumnValue);
  lines.AddFormat(T::kNamedValue, Pad(T::kResizeName).GetText(), T::kResizeValue);
  lines.AddFormat(T::kNamedValue, Pad(T::kShiftName).GetText(), T::kShiftValue);
  lines.AddEmpty();

  lines.Add(T::kResourceIDComment);
  lines.AddFormat(T::kNamedValue, Pad(T::kTextStrTableName).GetText(), naming_.TextListID());
  if (layout.HelpStrsInTable)
    lines.AddFormat(T::kNamedValue, Pad(T::kHelpStrTableName).GetText(), naming_.HelpListID());
  lines.AddEmpty();

  lines.Add(T::kButtonIDsComment);
  lines.AddFormat(T::kNamedValue, Pad(T::kOKName).GetText(), T::kOKValue);
  lines.AddFormat(T::kNamedValue, Pad(T::kCancelName).GetText(), T::kCancelValue);
  lines.AddEmpty();

  lines.Add(T::kControlIDsComment);
  CConstantExporter constants(&lines, &context_);
  constants.SetNameWidth(nameWidth_);
  controls_.TraverseByID(&constants);
  lines.AddEmpty();
}

void CPLSScriptComposer::WriteVariables(CGeneratedLines& lines) const {
  lines.Add(T::kVar);
  lines.Add(T::kDialogVariable);
  lines.Add(T::kCountVariable);
  naming_.ClaimVariableNames();
  for (const SLayoutVariable& variable : context_.fLayout.GetVariables())
    lines.AddFormat(T::kLayoutVariable, naming_.VariableName(variable).GetText(),
                    naming_.VariableType(variable).GetText());
  lines.AddEmpty();
}

void CPLSScriptComposer::WriteTextFunctions(CGeneratedLines& lines) const {
  lines.Add(T::kGetStrHeader);
  lines.Add(T::kBegin);
  lines.Add(T::kGetStrBody);
  lines.Add(T::kEnd);
  lines.AddEmpty();

  lines.Add(T::kGetHelpStrHeader);
  lines.Add(T::kBegin);
  if (context_.fLayout.HelpStrsInTable)
    lines.Add(T::kGetHelpStrFromHelpTable);
  else
    lines.AddFormat(T::kGetHelpStrFromTextTable, static_cast<int32_t>(controls_.GetMaxControlID()));
  lines.Add(T::kEnd);
  lines.AddEmpty();
}

void CPLSScriptComposer::WriteCode(const TXString& code, CGeneratedLines& lines) {
  const std::vector<TXString> codeLines = CodeLines(code);
  for (const TXString& line : codeLines) lines.Add(line);
  if (!codeLines.empty()) lines.AddEmpty();
}

// The values are code, written as the user wrote them, each one expression
// (PlanoScriptValue.h). A variable without a value for a platform is assigned nothing
// there: "x := ;" is no statement. A branch left without assignments stays, an empty
// BEGIN END being one.
void CPLSScriptComposer::WriteVariableValues(CGeneratedLines& lines) const {
  const std::vector<SLayoutVariable> variables = context_.fLayout.GetVariables();
  if (variables.empty()) return;
  const auto assign = [this, &lines](const SLayoutVariable& variable, const char* which, const TXString& value) {
    if (IsBlank(value)) return;
    lines.AddFormat(T::kVariableAssignment, naming_.VariableName(variable).GetText(),
                    PLSVariableValue(variable.Name, which, value).GetText());
  };
  lines.Add(T::kIfMac);
  for (const SLayoutVariable& variable : variables) assign(variable, "Mac value", variable.MacValue);
  lines.Add(T::kEndMac);
  lines.Add(T::kElse);
  for (const SLayoutVariable& variable : variables) assign(variable, "Windows value", variable.WinValue);
  lines.Add(T::kEndIf);
  lines.AddEmpty();
}

void CPLSScriptComposer::WriteDialogCreation(CGeneratedLines& lines) const {
  const Formwright::CLayoutData& layout = context_.fLayout;
  if (!layout.ResizableWidth && !layout.ResizableHeight)
    lines.AddFormat(T::kCreateLayout, TrueOrFalse(layout.HasHelp));
  else
    lines.AddFormat(T::kCreateResizableLayout, TrueOrFalse(layout.HasHelp), TrueOrFalse(layout.ResizableWidth),
                    TrueOrFalse(layout.ResizableHeight));
  lines.AddEmpty();
}

void CPLSScriptComposer::WriteSections(CGeneratedLines& lines) {
  const Formwright::CLayoutData& layout = context_.fLayout;

  lines.Add(T::kCreateControlsComment);
  CCreationExporter creation(&lines, &context_);
  controls_.TraverseElements(&creation);
  lines.AddEmpty();

  lines.Add(T::kSetRelationsComment);
  const Formwright::CControlData* root = controls_.GetRootControl()->GetControlData();
  lines.AddFormat(T::kSetFirstLayoutItem, naming_.Prefix().GetText(), naming_.ControlIdentifier(*root).GetText());
  CObjectRelationsExporter relations(&lines, &context_);
  controls_.TraverseRelations(&relations);
  lines.AddEmpty();

  lines.Add(T::kSetAlignmentsComment);
  CAlignmentsExporter alignments(&context_);
  controls_.TraverseByID(&alignments);
  alignments.WriteAlignments(&lines);
  lines.AddEmpty();

  if (layout.ResizableWidth || layout.ResizableHeight) {
    lines.Add(T::kSetBindingsComment);
    CPLSBindingsExporter bindings(&lines, &context_);
    controls_.TraverseByID(&bindings);
    lines.AddEmpty();
  }

  lines.Add(T::kSetHelpStringsComment);
  lines.AddFormat(T::kSetHelpTexts, static_cast<int32_t>(controls_.GetMaxControlID()));
  lines.AddEmpty();
}

// The import takes the layout from the first begin marker of the script on, and the
// code the layout carries stands before the layout: code holding that marker would
// make the script's own layout unreadable. (The XML itself cannot hold it: its "<" is
// written "&lt;".) An end marker in the code does no harm; the import looks for the
// end after the begin. Code is the only user text before the layout that can hold a
// "<": names keep identifier characters only, number positions numbers and $names
// (NumberText), and the texts go to the Rez source.
void CPLSScriptComposer::RefuseCodeHoldingTheLayoutMarker() const {
  const Formwright::CLayoutData& layout = context_.fLayout;
  const char* marker = Serializator::kLayoutBeginMarker;
  if (layout.Functions.Find(marker) >= 0) throw CExportRefused::CodeHoldsLayoutMarker("its functions", marker);
  if (layout.Precode.Find(marker) >= 0) throw CExportRefused::CodeHoldsLayoutMarker("its precode", marker);
  for (const SLayoutVariable& variable : layout.GetVariables())
    if (variable.MacValue.Find(marker) >= 0 || variable.WinValue.Find(marker) >= 0)
      throw CExportRefused::CodeHoldsLayoutMarker(
          "the value of the layout variable " + Formwright::QuotedExcerpt(variable.Name), marker);
}

// The XML goes in whole, as one write, its line breaks and all; the comment that holds
// it ends at the first closing brace, so the braces are spelt out.
void CPLSScriptComposer::WriteLayoutXML(const TXString* layoutXML, CGeneratedLines& lines) const {
  if (!context_.fLayout.GetExportXMLinPLS()) return;
  lines.AddEmpty();
  lines.Add(T::kXMLComment);
  if (layoutXML == nullptr) return;
  lines.Add(T::kXMLBegin);
  lines.Add(SpellOutBraces(*layoutXML));
  lines.Add(T::kXMLEnd);
  lines.AddEmpty();
}

}  // namespace PLSExporter
