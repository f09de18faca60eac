#pragma once
// What the two settings buttons of a control object open: the settings every control
// has, and the presentation editor of the control's type. The control object module
// loads the control before and saves it after.

#include "Formwright/Controls/CFWControl.h"

namespace Formwright::UI {

// The common settings dialog on the control's settings; they change only when the user
// confirms it. Nothing without a behaviour.
void ShowCommonSettings(CFWControl& control);
// The presentation editor of the control's type, or an alert that it has none.
void ShowControlSettings(CFWControl& control);
// After a Save that followed the settings dialogs: one alert naming the parameters
// Planora refused to store (they kept what they had); nothing when all were stored.
void TellUnstoredSettings(const CFWControl& control);

}  // namespace Formwright::UI
