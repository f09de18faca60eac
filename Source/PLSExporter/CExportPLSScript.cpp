/*
 * Lets the user choose one script file, derives from it a script path and a Rez path, and composes
 * both texts in memory before writing them as a pair. Export runs the chooser, checks both paths,
 * calls ComposeScript and ComposeRez, then WriteTextFilePair, and finally reports the controls
 * left out. fContext holds a copy of the layout data made in the constructor and is read by both
 * composers. The tree comes from the active layout, which must outlive the exporter. A refusal
 * thrown while composing stops everything before a file is opened.
 */
#include "Source/PLSExporter/CExportPLSScript.h"

#include <cassert>

#include "PNFC/Files/PNFileChooser.h"
#include "PNFC/Files/PNFilePath.h"
#include "PNFC/Strings/TXStringArray.h"
#include "Source/CodeWriting/CCodeNaming.h"
#include "Source/CodeWriting/CCreatedControls.h"
#include "Source/CodeWriting/CExportRefused.h"
#include "Source/CodeWriting/WriteTextFile.h"
#include "Source/LibraryTexts.h"
#include "Source/PLSExporter/CPLSScriptComposer.h"
#include "Source/PLSExporter/CRezComposer.h"
#include "Source/PLSExporter/Timestamp.h"
#include "Source/XMLSerializator/CXMLSerializator.h"

using CodeWriting::CExportRefused;
using CodeWriting::CGeneratedLines;
using CodeWriting::CGeneratedNames;
using CodeWriting::CNamesInForce;
using CodeWriting::EGeneratedFile;
using CodeWriting::WriteTextFilePair;

namespace PLSExporter {

using PNFC::PNFiles::PNFileChooser;
using PNFC::PNFiles::PNFilePath;

namespace {

constexpr int32_t kResourceStringFlag = 2;

constexpr const char* kScriptExtension = "pls";
constexpr const char* kOtherScriptExtension = "px";
constexpr const char* kRezExtension = "r";
constexpr const char* kFilterLabel = "PlanoScript Files";

// The layout's XML document as text; false when it could not be made. A text the
// document cannot hold refuses the export: the script would carry a layout that no
// XML reader reads.
bool MakeLayoutXML(const Formwright::SActiveLayout& layout, TXString& text) {
  Serializator::CXMLSerializator serializator;
  // Success leaves the document in text. On failure, a non-empty UnwritableText means a user text
  // broke the XML, which refuses the whole export. Any other failure returns false, and the script
  // is composed without the layout XML.
  if (serializator.ExportLayoutToString(layout, text)) return true;
  if (serializator.UnwritableText().GetLength() > 0)
    throw CExportRefused(serializator.UnwritableText(), Formwright::LibraryTexts::kUnwritableInXMLAdvice);
  return false;
}

}  // namespace

CExportPLSScript::CExportPLSScript(const Formwright::SActiveLayout& layout) : fActiveLayout(layout) {
  fContext.fLayout = layout.layoutData;
}

void CExportPLSScript::ComposeScript(Formwright::CLayerTraverser& tree, CGeneratedLines& lines) {
  TXString layoutXML;
  // The && keeps the serializer from running when the layout does not ask for XML in the script.
  // haveXML then picks between passing the text and passing nullptr below.
  const bool haveXML = fContext.fLayout.GetExportXMLinPLS() && MakeLayoutXML(fActiveLayout, layoutXML);
  CGeneratedNames declared(EGeneratedFile::kLayoutScript);
  // inForce lives until the function returns, so the names it ties to the context stay in force
  // for the whole Compose call. declared is made first and so is destroyed after inForce.
  const CNamesInForce inForce(fContext, declared);
  CPLSScriptComposer(tree, fContext).Compose(MakeTimestampText(), haveXML ? &layoutXML : nullptr, lines);
}

void CExportPLSScript::ComposeRez(Formwright::CLayerTraverser& tree, const TXString& scriptName,
                                  CGeneratedLines& lines) {
  // scriptName is the chosen file's base name, so the Rez source can name the script it belongs
  // with.
  CRezComposer(tree, fContext).Compose(MakeTimestampText(), scriptName, lines);
}

void CExportPLSScript::Export() {
  // Every routine reads the layer with its tree for a writer.
  assert(fActiveLayout.tree != nullptr);
  Formwright::CLayerTraverser& tree = *fActiveLayout.tree;

  PNFileChooser chooser;
  // A chooser that could not be made ends the export silently, with nothing written.
  if (!chooser) return;
  TXString title;
  title.LoadResourceString(Formwright::LibraryTexts::kList, Formwright::LibraryTexts::kScriptChooserTitle,
                           kResourceStringFlag);
  chooser.SetTitle(title);
  TXStringArray extensions(2, 1);
  extensions.Append(kScriptExtension);
  extensions.Append(kOtherScriptExtension);
  chooser.AddFilterList(extensions, kFilterLabel);
  chooser.SetDefaultName(fContext.fLayout.Name);
  chooser.SetDefaultExtension(kScriptExtension);
  // A cancelled dialog writes nothing.
  if (!chooser.RunSaveDialog()) return;

  // Two paths to the one chosen file: one becomes the script, the other the Rez source.
  PNFilePath script = chooser.GetChosenFile();
  if (!script) return;
  PNFilePath rez = chooser.GetChosenFile();
  if (!rez) return;
  // Each path receives its own extension, whatever the user typed. Choosing "Door.px" writes
  // "Door.pls" and "Door.r".
  script.SetExtension(kScriptExtension);
  rez.SetExtension(kRezExtension);

  const bool scriptRefused = script.IsRefusedForWriting();
  const bool rezRefused = rez.IsRefusedForWriting();
  if (scriptRefused || rezRefused) {
    // Only one alert is shown. When both paths are refused, the script's path is the one reported.
    Formwright::TellFileRefused(scriptRefused ? script : rez);
    return;
  }

  const TXString scriptName = rez.GetNameWithoutExtension();
  CGeneratedLines scriptLines;
  CGeneratedLines rezLines;
  // Both texts are composed before either file is written, so a refusal from the Rez part also
  // leaves the script unwritten.
  try {
    ComposeScript(tree, scriptLines);
    ComposeRez(tree, scriptName, rezLines);
  } catch (const CExportRefused& refused) {
    refused.Show();
    return;
  }

  const CodeWriting::SPairNotWritten notWritten = WriteTextFilePair({&script, &scriptLines}, {&rez, &rezLines});
  // failed names the file that could not be written, and emptied is passed on so the alert can say
  // what happened to the other.
  if (notWritten.failed != nullptr) {
    Formwright::TellExportFailed(*notWritten.failed, notWritten.emptied);
    return;
  }
  // Controls left out are reported only after both files were written.
  CodeWriting::CCreatedControls(tree).TellLeftOut(Formwright::LibraryTexts::kControlsLeftOut);
}

}  // namespace PLSExporter
