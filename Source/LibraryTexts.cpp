#include "Source/LibraryTexts.h"

#include "Formwright/Objects/UnsettledLayoutTexts.h"
#include "PNFC/Strings/TXString.h"
#include "PNFC/UI/Alerts.h"

namespace Formwright {

void TellFileRefused(const PNFC::PNFiles::PNFilePath& file) {
  PNFC::PNUI::ShowCriticalAlert(TXString(LibraryTexts::kList, LibraryTexts::kFileRefused) + file.GetFullPath(),
                                TXString());
}

void TellExportFailed(const PNFC::PNFiles::PNFilePath& file, const PNFC::PNFiles::PNFilePath* emptied) {
  PNFC::PNUI::ShowCriticalAlert(
      TXString(LibraryTexts::kTransferList, LibraryTexts::kExportFailed) + file.GetFullPath(),
      emptied != nullptr ? TXString(LibraryTexts::kExportEmptied) + emptied->GetFullPath() : TXString());
}

void TellUnsettled(const char* text) {
  PNFC::PNUI::ShowInformationAlert(TXString(text), TXString(UnsettledLayoutTexts::kAdvice), false);
}

}  // namespace Formwright
