// The layout document on its ways out of and into the drawing: to an XML file the user
// chooses, to a text for the PlanoScript exporter, and back from an XML file or a
// generated script. Cancelled dialogs end an operation without a word; everything
// else tells the user how it went.

#include "Formwright/LayoutData/CLayoutData.h"
#include "PNFC/Host/HostInterfaces.h"
#include "PNFC/Host/HostServices.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "PNFC/UI/Alerts.h"
#include "Source/XMLSerializator/CStringXMLData.h"
#include "Source/XMLSerializator/CXMLSerializator.h"
#include "Source/XMLSerializator/ScriptLayoutText.h"

namespace Serializator {

using Planora::IHostFileChooser;
using Planora::IHostFilePath;
using Planora::IHostXMLDocument;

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
constexpr int32_t kSharedMessages = 12000;
constexpr int32_t kFileRefused = 4;

constexpr const char* kXMLExtension = "xml";
constexpr const char* kScriptExtension = "pls";
constexpr const char* kImportExtensions = "xml;pls";

// Holds the file a chooser handed out, with its reference.
class ChosenFile {
 public:
  ChosenFile() = default;
  ~ChosenFile() {
    if (file_ != nullptr && file_->ops != nullptr && file_->ops->release != nullptr) file_->ops->release(file_);
  }
  ChosenFile(const ChosenFile&) = delete;
  ChosenFile& operator=(const ChosenFile&) = delete;

  // False when the chooser hands out no file.
  bool TakeFrom(IHostFileChooser* chooser) {
    if (chooser->ops->getChosenFile == nullptr) return false;
    IHostFilePath* file = nullptr;
    const int32_t answer = chooser->ops->getChosenFile(chooser, 0, &file);
    file_ = file;
    return answer == 0 && file_ != nullptr && file_->ops != nullptr;
  }

  IHostFilePath* Get() const { return file_; }

  TXString FullPath() const {
    TXString path;
    if (file_->ops->getFullPath != nullptr) file_->ops->getFullPath(file_, &path);
    return path;
  }

  TXString Extension() const {
    TXString extension;
    if (file_->ops->getExtension != nullptr) file_->ops->getExtension(file_, &extension);
    return extension;
  }

  // The file exists and Planora marks it with its second state.
  bool IsRefusedForWriting() const {
    bool exists = false;
    bool secondState = false;
    if (file_->ops->exists != nullptr) file_->ops->exists(file_, &exists);
    if (file_->ops->getSecondState != nullptr) file_->ops->getSecondState(file_, &secondState);
    return exists && secondState;
  }

 private:
  IHostFilePath* file_ = nullptr;
};

// The chooser's steps between its settings and running the dialog.
void PrepareChooser(IHostFileChooser* chooser) {
  if (chooser->ops->selector15 != nullptr) chooser->ops->selector15(chooser);
  if (chooser->ops->selector19 != nullptr) chooser->ops->selector19(chooser, 0);
}

bool IsUsable(const IHostFileChooser* chooser) { return chooser != nullptr && chooser->ops != nullptr; }

bool IsUsable(const IHostXMLDocument* document) { return document != nullptr && document->ops != nullptr; }

void TellFailure(int32_t listId, int32_t entry, const TXString& path, const TXString& advice) {
  PNFC::PNUI::ShowCriticalAlert(TXString(listId, entry) + path, advice);
}

void TellSuccess(int32_t entry) { PNFC::PNUI::ShowInformationAlert(TXString(kMessages, entry), TXString(), false); }

// An import that could not store everything never says it imported the layout as it was.
void TellUnstoredValues(const Formwright::CUnstoredValues& unstored) {
  unstored.Tell("The layout was imported, but these values could not be stored: ",
                "A control's texts together hold at most 32767 characters. Those parameters kept the values "
                "they had; everything else was imported.");
}

// Switches Planora's updates off for a scope, and on again on every path out of it.
class UpdatesOff {
 public:
  UpdatesOff() { HostEnableUpdates(gHostCallback, false); }
  ~UpdatesOff() { HostEnableUpdates(gHostCallback, true); }
  UpdatesOff(const UpdatesOff&) = delete;
  UpdatesOff& operator=(const UpdatesOff&) = delete;
};

}  // namespace

void CXMLSerializator::ExportLayout() {
  Formwright::CLayoutData layoutData;
  layoutData.LoadFromLayer(PNFC::PNObjects::GetActiveLayer());
  layoutData.TellIfStoredDataUnreadable();
  layoutData.Normalize();

  HostInterfacePtr chooserHolder(Planora::IID_IHostFileChooser);
  auto* chooser = chooserHolder.As<IHostFileChooser>();
  if (!IsUsable(chooser) || chooser->ops->runSaveDialog == nullptr) return;
  if (chooser->ops->setDefaultName != nullptr) chooser->ops->setDefaultName(chooser, layoutData.Name);
  if (chooser->ops->setDefaultExtension != nullptr) chooser->ops->setDefaultExtension(chooser, kXMLExtension);
  if (chooser->ops->setTitle != nullptr) chooser->ops->setTitle(chooser, TXString(kMessages, kExportTitle));
  if (chooser->ops->addFilter != nullptr)
    chooser->ops->addFilter(chooser, kXMLExtension, TXString(kMessages, kExportFilterLabel));
  PrepareChooser(chooser);
  if (chooser->ops->runSaveDialog(chooser) != 0) return;

  ChosenFile file;
  if (!file.TakeFrom(chooser)) return;
  if (file.IsRefusedForWriting()) {
    TellFailure(kSharedMessages, kFileRefused, file.FullPath(), TXString());
    return;
  }

  HostInterfacePtr documentHolder(Planora::IID_IHostXMLDocument);
  auto* document = documentHolder.As<IHostXMLDocument>();
  const bool written = IsUsable(document) && document->ops->writeToFile != nullptr && WriteDocument(document) &&
                       document->ops->writeToFile(document, file.Get(), 0) == 0;
  if (written)
    TellSuccess(kExportDone);
  else
    TellFailure(kMessages, kExportFailed, file.FullPath(), TXString());
}

bool CXMLSerializator::ExportLayoutToString(TXString& out) {
  out = "";
  HostInterfacePtr documentHolder(Planora::IID_IHostXMLDocument);
  auto* document = documentHolder.As<IHostXMLDocument>();
  if (!WriteDocument(document)) return false;
  if (document->ops->writeToBuffer == nullptr) return false;
  CStringXMLData buffer;
  const int32_t answer = document->ops->writeToBuffer(document, &buffer, 0);
  out = buffer.GetString();
  return answer == 0;
}

void CXMLSerializator::ImportLayout() {
  // Declared first, so Planora's updates come back on after everything below is given back.
  const UpdatesOff updatesOff;

  HostInterfacePtr chooserHolder(Planora::IID_IHostFileChooser);
  auto* chooser = chooserHolder.As<IHostFileChooser>();
  ChosenFile file;
  if (IsUsable(chooser) && chooser->ops->runOpenDialog != nullptr) {
    if (chooser->ops->setTitle != nullptr) chooser->ops->setTitle(chooser, TXString(kMessages, kImportTitle));
    if (chooser->ops->addFilter != nullptr)
      chooser->ops->addFilter(chooser, kImportExtensions, TXString(kMessages, kImportFilterLabel));
    PrepareChooser(chooser);
    if (chooser->ops->runOpenDialog(chooser) == 0 && file.TakeFrom(chooser)) {
      const TXString extension = file.Extension();
      HostInterfacePtr documentHolder(Planora::IID_IHostXMLDocument);
      auto* document = documentHolder.As<IHostXMLDocument>();
      bool imported = false;
      if (IsUsable(document) && extension.CompareNoCase(kXMLExtension) == 0) {
        imported = document->ops->readFromFile != nullptr && document->ops->readFromFile(document, file.Get()) == 0 &&
                   ReadDocument(document);
      } else if (IsUsable(document) && extension.CompareNoCase(kScriptExtension) == 0) {
        TXString script;
        TXString xml;
        if (ReadWholeFile(file.Get(), script) && ExtractLayoutXML(script, xml) &&
            document->ops->readFromBuffer != nullptr) {
          CStringXMLData buffer(xml);
          imported = document->ops->readFromBuffer(document, &buffer, 0) == 0 && ReadDocument(document);
        }
      }
      if (imported && !UnstoredValues().IsEmpty())
        TellUnstoredValues(UnstoredValues());
      else if (imported)
        TellSuccess(kImportDone);
      else
        TellFailure(kMessages, kImportFailed, file.FullPath(), TXString(kMessages, kImportFailedAdvice));
    }
  }
  HostDeselectAll(gHostCallback);
}

}  // namespace Serializator
