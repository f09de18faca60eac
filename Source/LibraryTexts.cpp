/*
 * Shows the library's alerts. Refused and failed files get critical alerts whose message ends with
 * the file's full path. Unsettled layouts and refused renumberings get information alerts with
 * advice.
 */
#include "Source/LibraryTexts.h"

#include "Formwright/ControlData/ControlIDCeiling.h"
#include "Formwright/Objects/UnsettledLayoutTexts.h"
#include "PNFC/Strings/TXString.h"
#include "PNFC/UI/Alerts.h"
#include "Source/AlertText.h"

namespace Formwright {

void TellFileRefused(const PNFC::PNFiles::PNFilePath& file) {
  PNFC::PNUI::ShowCriticalAlert(
      EndingWithPath(TXString(LibraryTexts::kList, LibraryTexts::kFileRefused), file.GetFullPath()), TXString());
}

void TellExportFailed(const PNFC::PNFiles::PNFilePath& file, const PNFC::PNFiles::PNFilePath* emptied) {
  PNFC::PNUI::ShowCriticalAlert(
      EndingWithPath(TXString(LibraryTexts::kTransferList, LibraryTexts::kExportFailed), file.GetFullPath()),
      emptied != nullptr ? EndingWithPath(LibraryTexts::kExportEmptied, emptied->GetFullPath()) : TXString());
}

void TellUnsettled(const char* text) {
  PNFC::PNUI::ShowInformationAlert(TXString(text), TXString(UnsettledLayoutTexts::kAdvice), false);
}

void TellRenumberRefused(std::size_t controls, int32_t firstID) {
  TXString text;
  // Counts go through unsigned long and the ID through int so that each value matches its %lu or
  // %d.
  text.Format(
      "The layout was not renumbered: its %lu controls, numbered from ID %d, would take IDs beyond %lu, the "
      "last a control can take.",
      static_cast<unsigned long>(controls), static_cast<int>(firstID), static_cast<unsigned long>(kLargestControlID));
  TXString advice;
  // A result of 0 means no first ID leaves room for the controls, so the advice stays empty.
  if (const uint32_t lastFirstID = LastFirstControlIDFor(controls); lastFirstID != 0)
    advice.Format("Renumber from ID %lu at most.", static_cast<unsigned long>(lastFirstID));
  PNFC::PNUI::ShowInformationAlert(text, advice, false);
}

}  // namespace Formwright
