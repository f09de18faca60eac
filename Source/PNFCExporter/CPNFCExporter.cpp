/*
 * Composes the generated header and source of the dialog class, or the two constant texts for
 * copying, from the layer's tree, and then writes or shows them. Each Compose method wraps the
 * tree in CCreatedControls and sets up the names in force for its own generated file. It then
 * traverses the controls by ID several times with different exporters that write into one
 * CGeneratedLines, so every section follows the same control order. Export and ShowCPPCtrlIDs
 * catch CExportRefused from composing, show it and stop before anything is written or shown. Both
 * require the layout to have been read with its tree.
 */
#include "Source/PNFCExporter/CPNFCExporter.h"

#include <cassert>

#include "PNFC/Files/PNFileChooser.h"
#include "PNFC/Files/PNFilePath.h"
#include "Source/CodeWriting/CCodeNaming.h"
#include "Source/CodeWriting/CExportRefused.h"
#include "Source/CodeWriting/StringListIDs.h"
#include "Source/CodeWriting/StringListPlaces.h"
#include "Source/CodeWriting/UserTextInCode.h"
#include "Source/CodeWriting/WriteTextFile.h"
#include "Source/LibraryTexts.h"
#include "Source/PNFCExporter/CCPPCtrlConstantsDlg.h"
#include "Source/PNFCExporter/CConstantExporter.h"
#include "Source/PNFCExporter/CDDXExporter.h"
#include "Source/PNFCExporter/CEventHandlersExporter.h"
#include "Source/PNFCExporter/CPPDialogTemplates.h"
#include "Source/PNFCExporter/ClassOwnWords.h"

using CodeWriting::CGeneratedLines;

namespace PNFCExporter {

namespace T = CPPDialog;
using CodeWriting::CGeneratedLines;
using PNFC::PNFiles::PNFileChooser;
using PNFC::PNFiles::PNFilePath;

namespace {

constexpr const char* kSourceExtension = "cpp";
constexpr const char* kHeaderExtension = "h";
constexpr const char* kFilterLabel = "C++ File";

// The narrowest column of constant names.
constexpr int32_t kNameColumn = 20;
// Ends every line of the constant texts, and is handed to CConstantExporter so that its texts end
// their lines the same way.
constexpr const char* kLineFeed = "\n";

// Every line that ComposeConstantTexts builds itself goes through here, which is how each line of
// both texts ends with a line feed.
void AppendLine(TXString& text, const TXString& line) {
  text.Append(line.GetText());
  text.Append(kLineFeed);
}

// The dialog's ID is the ID of its text list in the Rez source, which the class and
// its custom strings' constants name: the lists' IDs are checked as the script export
// checks them, with the same alerts.
int32_t CheckedDialogID(const CodeWriting::CCodeNaming& naming, const Formwright::CLayoutData& layout) {
  CodeWriting::CheckStringListIDs(naming, layout);
  return naming.TextListID();
}

}  // namespace

// fActiveLayout is a reference, which is why the layout must outlive the exporter; the context
// receives the layout data that every naming object and exporter below reads.
CPNFCExporter::CPNFCExporter(const Formwright::SActiveLayout& layout) : fActiveLayout(layout) {
  fContext.fLayout = layout.layoutData;
}

Formwright::CNameMaxLenListener CPNFCExporter::MeasureNames(CodeWriting::CCreatedControls& controls) {
  // The listener starts at the narrowest column and is returned by value, so callers can pad names
  // with it and also read its width.
  Formwright::CNameMaxLenListener names(kNameColumn);
  controls.TraverseByID(&names);
  return names;
}

std::vector<TXString> CPNFCExporter::CustomStringDefines(uint32_t maxID,
                                                         const Formwright::CNameMaxLenListener& names) const {
  const Formwright::CLayoutData& layout = fContext.fLayout;
  const CodeWriting::CCodeNaming naming(fContext);
  // places holds one entry per custom string, in the same table-then-entry order as the loops
  // below, so the running index pairs each entry with its list ID and index.
  const std::vector<CodeWriting::SStringPlace> places = CodeWriting::CustomStringPlaces(layout, maxID);
  std::vector<TXString> defines;
  std::size_t place = 0;
  for (const Formwright::SResTable& table : layout.GetTables()) {
    for (const Formwright::SResTableString& entry : table.Strings) {
      const CodeWriting::SStringPlace& at = places[place++];
      const TXString constant = naming.StringConstant(table, entry);
      // An index past kLargestStringIndex throws, which ends the whole composition; no partial
      // list of defines is returned.
      if (at.index > CodeWriting::kLargestStringIndex)
        throw CodeWriting::CExportRefused::StringIndexTooLarge(table, entry, at.index);
      TXString line;
      // The index is narrowed to int32_t for the template's %d, and the entry's text goes through
      // CppLineComment so it can follow the generated line's "//".
      line.Format(T::kCustomStringDefine, names.PadName(constant).GetText(), at.listID, static_cast<int32_t>(at.index),
                  CodeWriting::CppLineComment(entry.Text).GetText());
      defines.push_back(line);
    }
  }
  return defines;
}

void CPNFCExporter::ComposeHeader(Formwright::CLayerTraverser& tree, CGeneratedLines& lines) {
  CodeWriting::CCreatedControls controls(tree);
  // declared and inForce stay alive for the whole method, so every name claimed while this header
  // is composed is weighed against the header's own words.
  CodeWriting::CGeneratedNames declared(CodeWriting::EGeneratedFile::kCppHeader, ClassOwnWords());
  const CodeWriting::CNamesInForce inForce(fContext, declared);
  const CodeWriting::CCodeNaming naming(fContext);
  naming.LayoutDerivedName(T::kClassName);
  const TXString className = naming.LayoutName();
  // name points into className, which outlives every use below.
  const char* name = className.GetText();

  lines.Add(T::kPragmaOnce);
  lines.AddEmpty();
  lines.AddFormat(T::kClassOpen, name);
  lines.Add(T::kBraceOpen);
  lines.Add(T::kPublic);
  lines.AddFormat(T::kConstructorDeclaration, name);
  lines.AddFormat(T::kDestructorDeclaration, name);
  lines.AddEmpty();
  lines.Add(T::kVirtualsComment);
  lines.Add(T::kProtected);
  lines.Add(T::kCreateDialogLayoutDeclaration);
  lines.Add(T::kOnInizializeContentDeclaration);
  lines.Add(T::kOnDDXInitializeDeclaration);
  lines.Add(T::kOnUpdateUIDeclaration);
  lines.AddEmpty();
  lines.Add(T::kEventsComment);
  lines.Add(T::kProtected);
  lines.AddEmpty();
  lines.Add(T::kDispatchMapComment);
  lines.Add(T::kProtected);
  lines.Add(T::kDefineDispatchMap);
  // The handler declarations follow the dispatch-map macro, so they sit under its protected label,
  // and the events section above stays empty.
  CEventHandlersExporter handlers(&lines, &fContext, CEventHandlersExporter::EPart::kDeclaration);
  controls.TraverseByID(&handlers);
  lines.AddEmpty();
  lines.Add(T::kDDXComment);
  lines.Add(T::kProtected);
  // true selects member declarations; ComposeSource passes false for the registrations.
  CDDXExporter members(&lines, &fContext, true);
  controls.TraverseByID(&members);
  lines.AddEmpty();
  lines.Add(T::kInnerDataComment);
  lines.Add(T::kPrivate);
  lines.AddEmpty();
  lines.Add(T::kClassClose);
}

void CPNFCExporter::ComposeSource(Formwright::CLayerTraverser& tree, const TXString& headerName,
                                  CGeneratedLines& lines) {
  CodeWriting::CCreatedControls controls(tree);
  CodeWriting::CGeneratedNames declared(CodeWriting::EGeneratedFile::kCppSource, ClassOwnWords());
  const CodeWriting::CNamesInForce inForce(fContext, declared);
  const Formwright::CLayoutData& layout = fContext.fLayout;
  const CodeWriting::CCodeNaming naming(fContext);
  naming.LayoutDerivedName(T::kClassName);
  const TXString className = naming.LayoutName();
  const char* name = className.GetText();
  // Measured once, this width pads the fixed constants here and, through SetPadWidth, the control
  // constants and custom-string defines, so all values line up in one column.
  const Formwright::CNameMaxLenListener names = MeasureNames(controls);

  // The header written beside the source may be neither file the source includes
  // besides it: it would replace the project's own, and the source include itself.
  TXString headerFile;
  headerFile.Format(T::kHeaderFileName, CodeWriting::CppIncludedName(headerName).GetText());
  CodeWriting::RefuseIncludedFileName("the C++ class's header", headerFile,
                                      {T::kIncludeStdAfx, T::kIncludePluginResource});
  lines.Add(T::kIncludeStdAfx);
  lines.AddEmpty();
  lines.AddFormat(T::kIncludeHeader, headerFile.GetText());
  lines.Add(T::kIncludePluginResource);
  lines.AddEmpty();

  lines.Add(T::kControlIDsComment);
  // The string-list check runs in the middle of composing, so a refusal leaves partial lines in
  // the caller's lines; Export discards them by returning before it writes anything.
  lines.AddFormat(T::kDefineValue, names.PadName(T::kDialogIDName).GetText(), CheckedDialogID(naming, layout));
  lines.AddFormat(T::kDefineOK, names.PadName(T::kOKName).GetText());
  lines.AddFormat(T::kDefineCancel, names.PadName(T::kCancelName).GetText());
  CConstantExporter constants(&lines, &fContext);
  constants.SetPadWidth(names.GetWidth());
  // This traversal must precede the custom strings, because GetMaxID reports the largest control
  // ID it met, and the strings' places are computed from that ID.
  controls.TraverseByID(&constants);
  lines.AddEmpty();

  // Without custom tables there is no heading and there are no defines, but the blank line after
  // them is written either way.
  if (!layout.GetTables().empty()) {
    lines.Add(T::kCustomStringsComment);
    for (const TXString& define : CustomStringDefines(constants.GetMaxID(), names)) lines.Add(define);
  }
  lines.AddEmpty();

  lines.AddFormat(T::kDispatchMapBegin, name);
  CEventHandlersExporter dispatchEntries(&lines, &fContext, CEventHandlersExporter::EPart::kDispatchEntry);
  controls.TraverseByID(&dispatchEntries);
  lines.Add(T::kDispatchMapEnd);
  lines.AddEmpty();

  // The template takes the class name twice; the constructor and the destructor get empty bodies.
  lines.AddFormat(T::kConstructorDefinition, name, name);
  lines.Add(T::kBraceOpen);
  lines.Add(T::kBraceClose);
  lines.AddEmpty();
  lines.AddFormat(T::kDestructorDefinition, name, name);
  lines.Add(T::kBraceOpen);
  lines.Add(T::kBraceClose);
  lines.AddEmpty();

  lines.AddFormat(T::kCreateDialogLayoutDefinition, name);
  lines.Add(T::kBraceOpen);
  lines.Add(T::kCreateDialogLayoutBody);
  lines.Add(T::kBraceClose);
  lines.AddEmpty();

  lines.AddFormat(T::kOnInizializeContentDefinition, name);
  lines.Add(T::kBraceOpen);
  lines.Add(T::kOnInizializeContentBase);
  lines.AddEmpty();
  lines.Add(T::kFillControlsRemark);
  lines.Add(T::kBraceClose);
  lines.AddEmpty();

  lines.AddFormat(T::kOnDDXInitializeDefinition, name);
  lines.Add(T::kBraceOpen);
  // false selects the registrations, which fill the body of OnDDXInitialize.
  CDDXExporter registrations(&lines, &fContext, false);
  controls.TraverseByID(&registrations);
  lines.AddEmpty();
  lines.Add(T::kBraceClose);
  lines.AddEmpty();

  lines.AddFormat(T::kOnUpdateUIDefinition, name);
  lines.Add(T::kBraceOpen);
  lines.Add(T::kOnUpdateUIBase);
  lines.Add(T::kBraceClose);
  lines.AddEmpty();

  // The handler bodies close the file, in the same ID order as their declarations and dispatch
  // entries.
  CEventHandlersExporter handlerBodies(&lines, &fContext, CEventHandlersExporter::EPart::kDefinition);
  controls.TraverseByID(&handlerBodies);
  lines.AddEmpty();
}

// Both texts are built in locals, and the output parameters are assigned only at the end, so after
// a refusal the caller's strings are untouched.
void CPNFCExporter::ComposeConstantTexts(Formwright::CLayerTraverser& tree, TXString& defineText, TXString& enumText) {
  CodeWriting::CCreatedControls controls(tree);
  CodeWriting::CGeneratedNames declared(CodeWriting::EGeneratedFile::kCppConstants, ClassOwnWords());
  const CodeWriting::CNamesInForce inForce(fContext, declared);
  const Formwright::CLayoutData& layout = fContext.fLayout;
  const CodeWriting::CCodeNaming naming(fContext);
  // The enumeration's name is claimed from the layout name, under the names in force for the
  // constants file.
  naming.LayoutDerivedName(T::kEnumName);
  const Formwright::CNameMaxLenListener names = MeasureNames(controls);
  // This exporter takes the line feed instead of a CGeneratedLines and gathers both forms as
  // texts, which are read back after the traversal.
  CConstantExporter constants(kLineFeed, &fContext);
  constants.SetPadWidth(names.GetWidth());

  TXString define;
  TXString enumeration;
  AppendLine(define, T::kControlIDsComment);
  AppendLine(enumeration, T::kControlIDsComment);
  TXString line;
  line.Format(T::kEnumOpen, naming.LayoutName().GetText());
  AppendLine(enumeration, line);

  const TXString dialogID = names.PadName(T::kDialogIDName);
  // The dialog ID is checked once and its value is written to both forms, so the two forms cannot
  // disagree.
  const int32_t dialogIDValue = CheckedDialogID(naming, layout);
  line.Format(T::kDefineValue, dialogID.GetText(), dialogIDValue);
  AppendLine(define, line);
  line.Format(T::kEnumValue, dialogID.GetText(), dialogIDValue);
  AppendLine(enumeration, line);
  const TXString ok = names.PadName(T::kOKName);
  line.Format(T::kDefineOK, ok.GetText());
  AppendLine(define, line);
  line.Format(T::kEnumOK, ok.GetText());
  AppendLine(enumeration, line);
  const TXString cancel = names.PadName(T::kCancelName);
  line.Format(T::kDefineCancel, cancel.GetText());
  AppendLine(define, line);
  line.Format(T::kEnumCancel, cancel.GetText());
  AppendLine(enumeration, line);

  controls.TraverseByID(&constants);
  define.Append(constants.GetDefineText().GetText());
  enumeration.Append(constants.GetEnumText().GetText());

  // The enumeration cannot hold the custom strings' pairs of numbers: only their heading.
  if (!layout.GetTables().empty()) {
    // Each form gets a blank line between the control constants and the strings' heading.
    define.Append(kLineFeed);
    AppendLine(define, T::kCustomStringsComment);
    enumeration.Append(kLineFeed);
    AppendLine(enumeration, T::kCustomStringsComment);
    for (const TXString& custom : CustomStringDefines(constants.GetMaxID(), names)) AppendLine(define, custom);
  }
  // The enumeration closes after the strings' heading, so the heading sits inside its braces.
  AppendLine(enumeration, T::kEnumClose);

  defineText = define;
  enumText = enumeration;
}

void CPNFCExporter::ShowCPPCtrlIDs() {
  // Every routine reads the layer with its tree for a writer.
  assert(fActiveLayout.tree != nullptr);
  Formwright::CLayerTraverser& tree = *fActiveLayout.tree;
  TXString defineText;
  TXString enumText;
  try {
    ComposeConstantTexts(tree, defineText, enumText);
  } catch (const CodeWriting::CExportRefused& refused) {
    refused.Show();
    return;
  }
  // The dialog runs only after composing succeeded, and the left-out controls are reported after
  // it closes.
  UI::CCPPCtrlConstantsDlg dialog(defineText.GetText(), enumText.GetText());
  dialog.RunDialogLayout();
  // A new CCreatedControls over the same tree reports the controls the constants do not name.
  CodeWriting::CCreatedControls(tree).TellLeftOut(Formwright::LibraryTexts::kConstantsControlsLeftOut);
}

void CPNFCExporter::Export() {
  // Every routine reads the layer with its tree for a writer.
  assert(fActiveLayout.tree != nullptr);
  Formwright::CLayerTraverser& tree = *fActiveLayout.tree;

  PNFileChooser chooser;
  // A chooser that tests false ends the export with nothing written, and so does a save dialog
  // that returns false.
  if (!chooser) return;
  chooser.SetTitle(TXString(Formwright::LibraryTexts::kList, Formwright::LibraryTexts::kCPPChooserTitle));
  chooser.AddFilter(kSourceExtension, kFilterLabel);
  chooser.SetDefaultName(fContext.fLayout.Name);
  chooser.SetDefaultExtension(kSourceExtension);
  if (!chooser.RunSaveDialog()) return;

  // Two paths to the one chosen file: one becomes the source, the other the header.
  PNFilePath source = chooser.GetChosenFile();
  if (!source) return;
  PNFilePath header = chooser.GetChosenFile();
  if (!header) return;
  // Each path is given its own extension, so the pair differs only there.
  source.SetExtension(kSourceExtension);
  header.SetExtension(kHeaderExtension);

  // Both paths are checked before anything is composed; if either is refused, the user is told and
  // neither file is written.
  if (source.IsRefusedForWriting()) {
    Formwright::TellFileRefused(source);
    return;
  }
  if (header.IsRefusedForWriting()) {
    Formwright::TellFileRefused(header);
    return;
  }

  // The source includes the header written beside it.
  const TXString headerName = source.GetNameWithoutExtension();
  CGeneratedLines headerLines;
  CGeneratedLines sourceLines;
  // Both files are composed before either is written, so a refusal while the source is composed
  // leaves no header on disk.
  try {
    ComposeHeader(tree, headerLines);
    ComposeSource(tree, headerName, sourceLines);
  } catch (const CodeWriting::CExportRefused& refused) {
    refused.Show();
    return;
  }

  const CodeWriting::SPairNotWritten notWritten =
      CodeWriting::WriteTextFilePair({&header, &headerLines}, {&source, &sourceLines});
  // failed points to the file that could not be written, and emptied is passed with it to the
  // alert.
  if (notWritten.failed != nullptr) {
    Formwright::TellExportFailed(*notWritten.failed, notWritten.emptied);
    return;
  }
  // The left-out controls are reported only after both files were written.
  CodeWriting::CCreatedControls(tree).TellLeftOut(Formwright::LibraryTexts::kClassControlsLeftOut);
}

}  // namespace PNFCExporter
