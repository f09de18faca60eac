// The dialog services: what their families share, and the installer of them all.

#include <cstdio>

#include "planora/standin/DialogServiceFamilies.h"
#include "planora/standin/Dialogs.h"

namespace standin {

DialogArea& Dialogs() { return CurrentDialogs(); }

std::string DecimalText(int32_t value) { return std::to_string(value); }

std::string DialogRealText(double value) {
  char buffer[64];
  // The "%.10g" format keeps up to ten significant digits and drops trailing zeros, so 1.0/3 shows
  // as "0.3333333333" and 2.5 stays "2.5". Large or tiny values switch to exponent form, which
  // also fits in 64 bytes.
  std::snprintf(buffer, sizeof buffer, "%.10g", value);
  return buffer;
}

Dialog* OpenDialog(int32_t dialog, const char* use) {
  Dialog* found = Dialogs().Find(dialog);
  // The problem is only recorded and nullptr is still returned, so every caller has to check the
  // result itself.
  if (found == nullptr) Dialogs().Problem(std::string(use) + ": dialog " + DecimalText(dialog) + " is not open");
  return found;
}

// Each family's installer is called once, in turn, with the same host.
void InstallDialogServices(Host& host) {
  InstallDialogLayoutServices(host);
  InstallDialogItemServices(host);
  InstallDialogValueServices(host);
  InstallDialogChoiceServices(host);
  InstallDialogBrowserServices(host);
}

}  // namespace standin
