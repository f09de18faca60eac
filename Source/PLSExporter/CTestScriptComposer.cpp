/*
 * Composes the test script: a procedure that builds the same dialog as the layout script, with an
 * event handler that sets up the controls, and then runs it. Its own parts are the constants,
 * variables, plug-in strings, text functions and handler. The user's code and the building
 * sections come from an embedded CPLSScriptComposer over the same tree and context, written in the
 * layout script's order. WritePlugInStrings sets textBases_ and WriteTextFunctions reads it, so
 * the first must run before the second.
 */
#include "Source/PLSExporter/CTestScriptComposer.h"

#include "Formwright/LayoutData/SLayoutVariable.h"
#include "Source/CNameMaxLenListener.h"
#include "Source/PLSExporter/CConstantExporter.h"
#include "Source/PLSExporter/CPLSHandlerExporter.h"
#include "Source/PLSExporter/CTextsExporter.h"
#include "Source/PLSExporter/PLSScriptTemplates.h"
#include "Source/PLSExporter/TestScriptTemplates.h"
#include "Source/PLSExporter/TestScriptTextNumbers.h"

using CodeWriting::CGeneratedLines;
using CodeWriting::SExportContext;

namespace PLSExporter {

namespace T = TestScript;
namespace P = PLSScript;

namespace {

// The narrowest column of control constant names.
constexpr int32_t kNarrowestNameColumn = 20;

}  // namespace

CTestScriptComposer::CTestScriptComposer(Formwright::CLayerTraverser& tree, const SExportContext& context)
    : controls_(tree), context_(context), naming_(context), layoutScript_(tree, context) {}

void CTestScriptComposer::ComposeEmptyProcedure(CGeneratedLines& lines) {
  for (const char* line : T::kEmptyProcedure) lines.Add(line);
}

void CTestScriptComposer::Compose(CGeneratedLines& lines) {
  // Without a control the script can create, the whole output is the fixed empty procedure.
  if (controls_.GetRootControl() == nullptr) {
    ComposeEmptyProcedure(lines);
    return;
  }
  lines.Add(T::kProcedure);
  WriteConstants(lines);
  WriteVariables(lines);
  WritePlugInStrings(lines);
  WriteTextFunctions(lines);
  WriteHandler(lines);
  CPLSScriptComposer::WriteCode(context_.fLayout.Functions, lines);
  lines.Add(P::kBegin);
  layoutScript_.WriteVariableValues(lines);
  CPLSScriptComposer::WriteCode(context_.fLayout.Precode, lines);
  layoutScript_.WriteDialogCreation(lines);
  layoutScript_.WriteSections(lines);
  WriteRun(lines);
}

// The control constants line up in one column, as wide as the longest name or 20; the
// constants around them keep their own column.
void CTestScriptComposer::WriteConstants(CGeneratedLines& lines) {
  Formwright::CNameMaxLenListener widest(kNarrowestNameColumn);
  // The widest name must be measured before any constant is written, so that the column width is
  // known.
  controls_.TraverseByID(&widest);

  lines.Add(P::kConst);
  lines.Add(T::kOKConstant);
  lines.Add(T::kCancelConstant);
  CConstantExporter constants(&lines, &context_);
  // Only the control constants use this width; the OK, Cancel and alignment constants are fixed
  // lines.
  constants.SetNameWidth(widest.GetWidth());
  controls_.TraverseByID(&constants);
  for (const char* line : T::kAlignmentConstants) lines.Add(line);
}

void CTestScriptComposer::WriteVariables(CGeneratedLines& lines) const {
  lines.Add(P::kVar);
  lines.Add(T::kDialogVariable);
  lines.Add(T::kCountVariables);
  lines.Add(T::kBooleanVariable);
  naming_.ClaimVariableNames();
  for (const Formwright::SLayoutVariable& variable : context_.fLayout.GetVariables())
    lines.AddFormat(P::kLayoutVariable, naming_.VariableName(variable).GetText(),
                    naming_.VariableType(variable).GetText());
  lines.AddEmpty();
}

void CTestScriptComposer::WritePlugInStrings(CGeneratedLines& lines) {
  CTextsExporter texts(&context_);
  controls_.TraverseByID(&texts);
  // The bases come from the gathered text records; WriteTextFunctions reads them next.
  textBases_ = TestScriptTextBases(texts.Records());
  texts.WritePlugInStringFunction(&lines, textBases_.text, textBases_.help);
  lines.AddEmpty();
}

void CTestScriptComposer::WriteTextFunctions(CGeneratedLines& lines) const {
  lines.Add(P::kGetStrHeader);
  lines.Add(P::kBegin);
  // Each text function's body adds its base from textBases_.
  lines.AddFormat(T::kGetStrBody, textBases_.text);
  lines.Add(P::kEnd);
  lines.AddEmpty();

  lines.Add(P::kGetHelpStrHeader);
  lines.Add(P::kBegin);
  lines.AddFormat(T::kGetHelpStrBody, textBases_.help);
  lines.Add(P::kEnd);
  lines.AddEmpty();
}

void CTestScriptComposer::WriteHandler(CGeneratedLines& lines) {
  lines.Add(T::kHandlerHeader);
  lines.Add(P::kBegin);
  lines.Add(T::kCaseItem);
  CPLSHandlerExporter handler(&lines, &context_);
  // The handler writes only in the set-up pass, and its OnEnd resets the pass, so SetPass must
  // come right before this traversal.
  handler.SetPass(CPLSHandlerExporter::kSetupPass);
  controls_.TraverseByID(&handler);
  lines.Add(T::kEndCase);
  lines.Add(P::kEnd);
  lines.AddEmpty();
}

void CTestScriptComposer::WriteRun(CGeneratedLines& lines) {
  lines.Add(T::kRunComment);
  lines.Add(T::kRunDialog);
  lines.Add(T::kRunDialogEnd);
  // This END closes the procedure body opened by the BEGIN written in Compose.
  lines.Add(P::kEnd);
}

}  // namespace PLSExporter
