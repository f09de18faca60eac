#pragma once
// The dialog services, split by family (one file each: DialogServices<Family>.cpp),
// and what the families share. Only the dialog service files include this.

#include <cstdint>
#include <string>

#include "planora/standin/Dialogs.h"

namespace standin {

class Host;

// Each family installs its own services; InstallDialogServices calls them all.
void InstallDialogLayoutServices(Host& host);
void InstallDialogItemServices(Host& host);
void InstallDialogValueServices(Host& host);
void InstallDialogChoiceServices(Host& host);
void InstallDialogBrowserServices(Host& host);

// The host's dialog area (CurrentDialogs), under the short name every service uses.
DialogArea& Dialogs();

std::string DecimalText(int32_t value);
// A real as an edit field shows it: ten significant digits.
std::string DialogRealText(double value);

// The open dialog of an ID; a problem of the dialog area, naming the use, when there is none.
Dialog* OpenDialog(int32_t dialog, const char* use);

}  // namespace standin
