#pragma once
// What the layout model's dialogs tell the user when an edit could not be taken as
// typed, or when what was taken left the layout unsettled.

#include <vector>

#include "PNFC/Strings/TXString.h"

namespace Formwright::UI {

// OK was pressed while these fields (named as the dialog shows them) held no whole
// number; the dialog stays open and nothing was stored.
void AlertNotWholeNumbers(const std::vector<TXString>& fieldNames);

// OK was pressed while these ID fields (named as the dialog shows them) held IDs that
// generated code cannot hold, by the rule given (which IDs it can hold, in words); the
// dialog stays open and nothing was stored.
void AlertIDsOutOfRange(const std::vector<TXString>& fieldNames, const char* rule);

// The control's settings were stored except these parameters, which Planora refused
// (they kept what they had).
void AlertUnstoredSettings(const std::vector<TXString>& parameterNames);

// The settings were stored and the control regenerated, but the layout's controls did
// not settle after it.
void AlertSettingsUnsettled();

// Asks the question before a row of a dialog's list is deleted; true when the user
// answered OK.
bool UserConfirmsDelete(const TXString& question);

}  // namespace Formwright::UI
