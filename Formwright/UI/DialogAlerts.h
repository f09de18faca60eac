#pragma once
// What the layout model's dialogs tell the user when an edit could not be taken as
// typed.

#include <vector>

#include "PNFC/Strings/TXString.h"

namespace Formwright::UI {

// OK was pressed while these fields (named as the dialog shows them) held no whole
// number; the dialog stays open and nothing was stored.
void AlertNotWholeNumbers(const std::vector<TXString>& fieldNames);

// The control's settings were stored except these parameters, which Planora refused
// (they kept what they had).
void AlertUnstoredSettings(const std::vector<TXString>& parameterNames);

// Asks the question before a row of a dialog's list is deleted; true when the user
// answered OK.
bool UserConfirmsDelete(const TXString& question);

}  // namespace Formwright::UI
