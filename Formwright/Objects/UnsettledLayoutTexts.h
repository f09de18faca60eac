#pragma once
// What a routine says after a run of regenerations that did not settle the layout
// (RegenerationRun.h). Each routine tells in its own words what it did (the library's
// in Source/LibraryTexts.h, the renumbering tool's in its string list, a control's
// settings' in Formwright/UI/DialogAlerts.cpp); the advice that follows is the same
// for all of them, and lives here, where every module that runs one can reach it.

namespace Formwright::UnsettledLayoutTexts {

inline constexpr const char* kAdvice =
    "Some controls' IDs, places or links were still changing when the regeneration stopped. Check the layout; "
    "resetting its controls may settle it.";

}  // namespace Formwright::UnsettledLayoutTexts
