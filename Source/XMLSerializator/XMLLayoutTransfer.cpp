// The layout document on its ways out of and into the drawing: to an XML file the user
// chooses, to a text for the PlanoScript exporter, and back from an XML file or a
// generated script. Cancelled dialogs end an operation without a word; everything
// else tells the user how it went.

#include "Formwright/LayoutData/CLayoutData.h"
#include "PNFC/Files/PNFileChooser.h"
#include "PNFC/Files/PNFilePath.h"
#include "PNFC/Host/HostInterfaces.h"
#include "PNFC/Host/HostServices.h"
#include "PNFC/Host/ScopedUpdatesOff.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "PNFC/UI/Alerts.h"
#include "Source/LibraryTexts.h"
#include "Source/XMLSerializator/CStringXMLData.h"
#include "Source/XMLSerializator/CXMLSerializator.h"
#include "Source/XMLSerializator/ScriptLayoutText.h"
#include "Source/XMLSerializator/XMLElementRef.h"

namespace Serializator {

using Planora::IHostXMLDocument;
using PNFC::PNFiles::PNFileChooser;
using PNFC::PNFiles::PNFilePath;

namespace {

// The messages, entries of the library's string lists.
constexpr int32_t kMessages = 12001;
constexpr int32_t kExportTitle = 1;
constexpr int32_t kExportFilterLabel = 2;
constexpr int32_t kExportFailed = 3;
constexpr int32_t kExportDone = 4;
constexpr int32_t kImportTitle = 11;
constexpr int32_t kImportFilterLabel = 12;
constexpr int32_t kImportFailed = 13;
constexpr int32_t kImportFailedAdvice = 14;
constexpr int32_t kImportDone = 15;

constexpr const char* kXMLExtension = "xml";
constexpr const char* kScriptExtension = "pls";
constexpr const char* kImportExtensions = "xml;pls";

void TellFailure(int32_t listId, int32_t entry, const TXString& path, const TXString& advice) {
  PNFC::PNUI::ShowCriticalAlert(TXString(listId, entry) + path, advice);
}

void TellSuccess(int32_t entry) { PNFC::PNUI::ShowInformationAlert(TXString(kMessages, entry), TXString(), false); }

void TellUnstoredValues(const Formwright::CUnstoredValues& unstored) {
  unstored.Tell(Formwright::LibraryTexts::kImportUnstored, Formwright::LibraryTexts::kImportUnstoredAdvice);
}

}  // namespace

void CXMLSerializator::ExportLayout() {
  Formwright::CLayoutData layoutData;
  layoutData.LoadFromLayer(PNFC::PNObjects::GetActiveLayer());
  layoutData.TellIfStoredDataUnreadable();
  layoutData.Normalize();

  PNFileChooser chooser;
  if (!chooser) return;
  chooser.SetDefaultName(layoutData.Name);
  chooser.SetDefaultExtension(kXMLExtension);
  chooser.SetTitle(TXString(kMessages, kExportTitle));
  chooser.AddFilter(kXMLExtension, TXString(kMessages, kExportFilterLabel));
  chooser.FinishSettings();
  if (!chooser.RunSaveDialog()) return;

  const PNFilePath file = chooser.GetChosenFile();
  if (!file) return;
  if (file.IsRefusedForWriting()) {
    Formwright::TellFileRefused(file);
    return;
  }

  HostInterfacePtr documentHolder(Planora::IID_IHostXMLDocument);
  auto* document = documentHolder.As<IHostXMLDocument>();
  const bool made = document != nullptr && WriteDocument(document);
  if (UnwritableText().GetLength() > 0) {
    PNFC::PNUI::ShowCriticalAlert(UnwritableText(), Formwright::LibraryTexts::kUnwritableInXMLAdvice);
    return;
  }
  const bool written = made && WriteDocumentToFile(document, file);
  if (written)
    TellSuccess(kExportDone);
  else
    TellFailure(kMessages, kExportFailed, file.GetFullPath(), TXString());
}

bool CXMLSerializator::ExportLayoutToString(TXString& out) {
  out = "";
  HostInterfacePtr documentHolder(Planora::IID_IHostXMLDocument);
  auto* document = documentHolder.As<IHostXMLDocument>();
  if (!WriteDocument(document)) return false;
  CStringXMLData buffer;
  const bool written = WriteDocumentToBuffer(document, buffer);
  out = buffer.GetString();
  return written;
}

void CXMLSerializator::ImportLayout() {
  // Declared first, so Planora's updates come back on after everything below is given back.
  const PNFC::Host::ScopedUpdatesOff updatesOff;

  PNFileChooser chooser;
  if (chooser) {
    chooser.SetTitle(TXString(kMessages, kImportTitle));
    chooser.AddFilter(kImportExtensions, TXString(kMessages, kImportFilterLabel));
    chooser.FinishSettings();
    if (chooser.RunOpenDialog()) {
      if (const PNFilePath file = chooser.GetChosenFile()) ImportFrom(file);
    }
  }
  HostDeselectAll(gHostCallback);
}

void CXMLSerializator::ImportFrom(const PNFilePath& file) {
  const TXString extension = file.GetExtension();
  HostInterfacePtr documentHolder(Planora::IID_IHostXMLDocument);
  auto* document = documentHolder.As<IHostXMLDocument>();
  bool imported = false;
  if (document != nullptr && extension.CompareNoCase(kXMLExtension) == 0) {
    imported = ReadDocumentFromFile(document, file) && ReadDocument(document);
  } else if (document != nullptr && extension.CompareNoCase(kScriptExtension) == 0) {
    TXString script;
    TXString xml;
    if (ReadWholeFile(file, script) && ExtractLayoutXML(script, xml)) {
      CStringXMLData buffer(xml);
      imported = ReadDocumentFromBuffer(document, buffer) && ReadDocument(document);
    }
  }
  if (imported && !UnstoredValues().IsEmpty())
    TellUnstoredValues(UnstoredValues());
  else if (imported)
    TellSuccess(kImportDone);
  else
    TellFailure(kMessages, kImportFailed, file.GetFullPath(), TXString(kMessages, kImportFailedAdvice));
}

}  // namespace Serializator
