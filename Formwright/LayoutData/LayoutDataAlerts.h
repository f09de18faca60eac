#pragma once
// What the user is told, and asked, about layout settings stored on a layer that
// cannot be read. The words live here and nowhere else.

namespace Formwright {

// A critical alert: the stored layout settings could not be read, defaults are used,
// and the stored block is kept as it is.
void AlertUnreadableLayoutData();

// A question: may unreadable stored layout settings be replaced by the current ones?
// True only when the user chose to replace them.
bool AskReplaceUnreadableLayoutData();

}  // namespace Formwright
