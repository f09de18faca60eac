// The layout document on its ways out of and into the drawing: to an XML file the user
// chooses, to a text for the PlanoScript exporter, and back from an XML file or a
// generated script. Cancelled dialogs end an operation without a word; everything
// else tells the user how it went.

#include "PNFC/Files/PNFileChooser.h"
#include "PNFC/Files/PNFilePath.h"
#include "PNFC/Host/HostInterfaces.h"
#include "PNFC/Host/HostServices.h"
#include "PNFC/Host/ScopedUpdatesOff.h"
#include "PNFC/UI/Alerts.h"
#include "Source/AlertText.h"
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
constexpr int32_t kMessages = Formwright::LibraryTexts::kTransferList;
constexpr int32_t kExportTitle = 1;
constexpr int32_t kExportFilterLabel = 2;
constexpr int32_t kExportDone = 4;
constexpr int32_t kImportTitle = 11;
constexpr int32_t kImportFilterLabel = 12;
constexpr int32_t kImportFailed = 13;
constexpr int32_t kImportNotALayout = 14;  // the advice of a file that is no Formwright layout
constexpr int32_t kImportDone = 15;
constexpr int32_t kImportNotXML = 16;      // the advice of a file that does not parse
constexpr int32_t kImportUnreadable = 17;  // the advice of a file that cannot be read

constexpr const char* kXMLExtension = "xml";
constexpr const char* kScriptExtension = "pls";
constexpr const char* kImportExtensions = "xml;pls";

void TellFailure(int32_t listId, int32_t entry, const TXString& path, const TXString& advice) {
  PNFC::PNUI::ShowCriticalAlert(Formwright::EndingWithPath(TXString(listId, entry), path), advice);
}

void TellSuccess(int32_t entry) { PNFC::PNUI::ShowInformationAlert(TXString(kMessages, entry), TXString(), false); }

// The one alert of everything the import could not store: values, and elements it could
// make no object for.
void TellUnstoredValues(const CXMLSerializator& serializator) {
  namespace Texts = Formwright::LibraryTexts;
  const Formwright::CUnstoredValues& unstored = serializator.UnstoredValues();
  if (serializator.ElementsNotMade() > 0) {
    const bool valuesToo = unstored.Values().size() > serializator.ElementsNotMade();
    const char* advice = !valuesToo                          ? Texts::kImportNotMadeAdvice
                         : serializator.IsNumberUnstored() ? Texts::kImportNotMadeAndUnstoredNumbersAdvice
                                                           : Texts::kImportNotMadeAndUnstoredAdvice;
    unstored.Tell(Texts::kImportNotMade, advice);
    return;
  }
  unstored.Tell(Texts::kImportUnstored,
                serializator.IsNumberUnstored() ? Texts::kImportUnstoredNumbersAdvice : Texts::kImportUnstoredAdvice);
}

}  // namespace

void CXMLSerializator::ExportLayout(const Formwright::SActiveLayout& layout) {
  PNFileChooser chooser;
  if (!chooser) return;
  chooser.SetDefaultName(layout.layoutData.Name);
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
  const bool made = document != nullptr && WriteDocument(document, layout);
  if (UnwritableText().GetLength() > 0) {
    PNFC::PNUI::ShowCriticalAlert(UnwritableText(), Formwright::LibraryTexts::kUnwritableInXMLAdvice);
    return;
  }
  const bool written = made && WriteDocumentToFile(document, file);
  if (!written)
    Formwright::TellExportFailed(file);
  else if (!LeftOut().IsEmpty())
    LeftOut().Tell(Formwright::LibraryTexts::kExportLeftOut, Formwright::LibraryTexts::kExportLeftOutAdvice);
  else
    TellSuccess(kExportDone);
}

bool CXMLSerializator::ExportLayoutToString(const Formwright::SActiveLayout& layout, TXString& out) {
  out = "";
  HostInterfacePtr documentHolder(Planora::IID_IHostXMLDocument);
  auto* document = documentHolder.As<IHostXMLDocument>();
  if (!WriteDocument(document, layout)) return false;
  CStringXMLData buffer;
  const bool written = WriteDocumentToBuffer(document, buffer);
  out = buffer.GetString();
  return written;
}

void CXMLSerializator::ImportLayout(Formwright::ILayoutDataQuestions& questions) {
  // Declared first, so Planora's updates come back on after everything below is given back.
  const PNFC::Host::ScopedUpdatesOff updatesOff;

  PNFileChooser chooser;
  if (chooser) {
    chooser.SetTitle(TXString(kMessages, kImportTitle));
    chooser.AddFilter(kImportExtensions, TXString(kMessages, kImportFilterLabel));
    chooser.FinishSettings();
    if (chooser.RunOpenDialog()) {
      if (const PNFilePath file = chooser.GetChosenFile()) ImportFrom(file, questions);
    }
  }
  HostDeselectAll(gHostCallback);
}

namespace {

// Why an import changed nothing; the alert's advice names the cause.
enum class EImportEnd { kImported, kUnreadable, kNotXML, kNotALayout, kKeptAtUserWish, kNotStored };

EImportEnd EndOf(EDocumentRead read) {
  switch (read) {
    case EDocumentRead::kImported:
      return EImportEnd::kImported;
    case EDocumentRead::kNotALayout:
      return EImportEnd::kNotALayout;
    case EDocumentRead::kKeptAtUserWish:
      return EImportEnd::kKeptAtUserWish;
    case EDocumentRead::kNotStored:
      return EImportEnd::kNotStored;
  }
  return EImportEnd::kNotStored;
}

TXString AdviceOf(EImportEnd end) {
  switch (end) {
    case EImportEnd::kUnreadable:
      return TXString(kMessages, kImportUnreadable);
    case EImportEnd::kNotXML:
      return TXString(kMessages, kImportNotXML);
    case EImportEnd::kNotALayout:
      return TXString(kMessages, kImportNotALayout);
    default:
      return TXString();
  }
}

// Reads the chosen file, an XML file or a generated script by its extension, onto the
// active layer.
EImportEnd ImportEnd(CXMLSerializator& serializator, const PNFilePath& file,
                     Formwright::ILayoutDataQuestions& questions) {
  const TXString extension = file.GetExtension();
  const bool isXML = extension.CompareNoCase(kXMLExtension) == 0;
  if (!isXML && extension.CompareNoCase(kScriptExtension) != 0) return EImportEnd::kNotALayout;
  HostInterfacePtr documentHolder(Planora::IID_IHostXMLDocument);
  auto* document = documentHolder.As<IHostXMLDocument>();
  if (document == nullptr) return EImportEnd::kUnreadable;

  TXString text;
  if (isXML) {
    if (ReadDocumentFromFile(document, file)) return EndOf(serializator.ReadDocument(document, questions));
    // Planora's answer does not say why; a file that reads whole did not parse.
    return ReadWholeFile(file, text) ? EImportEnd::kNotXML : EImportEnd::kUnreadable;
  }
  if (!ReadWholeFile(file, text)) return EImportEnd::kUnreadable;
  TXString xml;
  if (!ExtractLayoutXML(text, xml)) return EImportEnd::kNotALayout;
  CStringXMLData buffer(xml);
  if (!ReadDocumentFromBuffer(document, buffer)) return EImportEnd::kNotXML;
  return EndOf(serializator.ReadDocument(document, questions));
}

}  // namespace

void CXMLSerializator::ImportFrom(const PNFilePath& file, Formwright::ILayoutDataQuestions& questions) {
  const EImportEnd end = ImportEnd(*this, file, questions);
  // The user has just chosen to keep the layer's settings: the file is not to blame.
  if (end == EImportEnd::kKeptAtUserWish) return;
  if (end == EImportEnd::kImported) {
    if (!UnstoredValues().IsEmpty())
      TellUnstoredValues(*this);
    else
      TellSuccess(kImportDone);
    return;
  }
  TellFailure(kMessages, kImportFailed, file.GetFullPath(), AdviceOf(end));
}

}  // namespace Serializator
