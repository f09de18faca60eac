#include "Source/PLSExporter/CExportPLSScript.h"

#include "PNFC/Host/HostInterfaces.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "PNFC/Strings/TXStringArray.h"
#include "Source/XMLSerializator/CXMLSerializator.h"
#include "Source/PLSExporter/CExportRefused.h"
#include "Source/PLSExporter/CPLSScriptComposer.h"
#include "Source/PLSExporter/CRezComposer.h"
#include "Source/PLSExporter/HeldInterface.h"
#include "Source/PLSExporter/TargetFiles.h"
#include "Source/PLSExporter/Timestamp.h"
#include "Source/PLSExporter/WriteTextFile.h"

namespace PLSExporter {

using Planora::IHostFileChooser;
using Planora::IHostFilePath;
using Planora::IHostFolderPath;

namespace {

// Planora's string list of the library's texts, and the entries the export shows.
constexpr int32_t kLibraryStrings = 12000;
constexpr int32_t kChooserTitle = 43;
constexpr int32_t kResourceStringFlag = 2;

constexpr const char* kScriptExtension = "pls";
constexpr const char* kOtherScriptExtension = "px";
constexpr const char* kRezExtension = "r";
constexpr const char* kFilterLabel = "PlanoScript Files";

// The folder of the script file exists afterwards, when Planora can make it.
void MakeFolderOf(IHostFilePath* file) {
  IHostFolderPath* folderOut = nullptr;
  if (file->ops->getFolder(file, &folderOut) != 0) return;
  const HeldInterface<IHostFolderPath> folder(folderOut);
  if (folder == nullptr) return;
  bool exists = false;
  folder->ops->exists(folder.get(), &exists);
  if (!exists) folder->ops->create(folder.get());
}

// The layout's XML document as text; false when it could not be made.
bool MakeLayoutXML(TXString& text) {
  Serializator::CXMLSerializator serializator;
  return serializator.ExportLayoutToString(text);
}

}  // namespace

void CExportPLSScript::ComposeScript(Formwright::CLayerTraverser& tree, CGeneratedLines& lines) {
  TXString layoutXML;
  const bool haveXML = fContext.fLayout.GetExportXMLinPLS() && MakeLayoutXML(layoutXML);
  CPLSScriptComposer(tree, fContext).Compose(MakeTimestampText(), haveXML ? &layoutXML : nullptr, lines);
}

void CExportPLSScript::ComposeRez(Formwright::CLayerTraverser& tree, const TXString& scriptName,
                                  CGeneratedLines& lines) {
  CRezComposer(tree, fContext).Compose(MakeTimestampText(), scriptName, lines);
}

void CExportPLSScript::Export() {
  const HostObjectHandle layer = PNFC::PNObjects::GetActiveLayer();
  Formwright::CLayerTraverser tree(layer);
  fContext.fLayout.LoadFromLayer(layer);
  fContext.fLayout.Normalize();
  // Settings that could not be read export as the defaults; the user hears of it once.
  fContext.fLayout.TellIfStoredDataUnreadable();

  HostInterfacePtr chooserHeld(Planora::IID_IHostFileChooser);
  auto* chooser = chooserHeld.As<IHostFileChooser>();
  if (chooser == nullptr) return;
  TXString title;
  title.LoadResourceString(kLibraryStrings, kChooserTitle, kResourceStringFlag);
  chooser->ops->setTitle(chooser, title);
  TXStringArray extensions(2, 1);
  extensions.Append(kScriptExtension);
  extensions.Append(kOtherScriptExtension);
  chooser->ops->addFilterList(chooser, extensions, kFilterLabel);
  chooser->ops->setDefaultName(chooser, fContext.fLayout.Name);
  chooser->ops->setDefaultExtension(chooser, kScriptExtension);
  if (chooser->ops->runSaveDialog(chooser) != 0) return;

  // Two paths to the one chosen file: one becomes the script, the other the Rez source.
  IHostFilePath* scriptOut = nullptr;
  const bool scriptChosen = chooser->ops->getChosenFile(chooser, 0, &scriptOut) == 0;
  const HeldInterface<IHostFilePath> script(scriptOut);
  IHostFilePath* rezOut = nullptr;
  const bool rezChosen = scriptChosen && chooser->ops->getChosenFile(chooser, 0, &rezOut) == 0;
  const HeldInterface<IHostFilePath> rez(rezOut);
  if (!rezChosen || script == nullptr || rez == nullptr) return;
  script->ops->setExtension(script.get(), kScriptExtension);
  rez->ops->setExtension(rez.get(), kRezExtension);

  const bool scriptRefused = IsRefusedForWriting(script.get());
  const bool rezRefused = IsRefusedForWriting(rez.get());
  if (scriptRefused || rezRefused) {
    TellFileRefused(scriptRefused ? script.get() : rez.get());
    return;
  }

  TXString scriptName;
  rez->ops->getNameWithoutExtension(rez.get(), &scriptName);
  CGeneratedLines scriptLines;
  CGeneratedLines rezLines;
  try {
    ComposeScript(tree, scriptLines);
    ComposeRez(tree, scriptName, rezLines);
  } catch (const CExportRefused& refused) {
    refused.Show();
    return;
  }

  MakeFolderOf(script.get());
  WriteTextFile(script.get(), scriptLines);
  WriteTextFile(rez.get(), rezLines);
}

}  // namespace PLSExporter
