// Compiled with the layout model's include roots alone, this must not compile: the
// dialogs stand above the model, and the model does not find their headers.
#include "Formwright/UI/ControlSettingsButtons.h"
