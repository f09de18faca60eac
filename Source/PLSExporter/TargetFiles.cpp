#include "Source/PLSExporter/TargetFiles.h"

#include "PNFC/Strings/TXString.h"
#include "PNFC/UI/Alerts.h"

namespace PLSExporter {

namespace {

// Planora's string list of the library's texts, and its entry that says a file cannot be written.
constexpr int32_t kLibraryStrings = 12000;
constexpr int32_t kFileRefusedText = 4;

}  // namespace

void TellFileRefused(const PNFC::PNFiles::PNFilePath& file) {
  const TXString path = file.GetFullPath();
  PNFC::PNUI::ShowCriticalAlert(TXString(kLibraryStrings, kFileRefusedText) + path, TXString());
}

}  // namespace PLSExporter
