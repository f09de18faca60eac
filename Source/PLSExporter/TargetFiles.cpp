#include "Source/PLSExporter/TargetFiles.h"

#include "PNFC/Strings/TXString.h"
#include "PNFC/UI/Alerts.h"

namespace PLSExporter {

namespace {

// Planora's string list of the library's texts, and its entry that says a file cannot be written.
constexpr int32_t kLibraryStrings = 12000;
constexpr int32_t kFileRefusedText = 4;

}  // namespace

bool IsRefusedForWriting(Planora::IHostFilePath* file) {
  bool exists = false;
  bool secondState = false;
  file->ops->exists(file, &exists);
  file->ops->getSecondState(file, &secondState);
  return exists && secondState;
}

void TellFileRefused(Planora::IHostFilePath* file) {
  TXString path;
  file->ops->getFullPath(file, &path);
  PNFC::PNUI::ShowCriticalAlert(TXString(kLibraryStrings, kFileRefusedText) + path, TXString());
}

}  // namespace PLSExporter
