#pragma once
// What the list editors share: their one-line prompt and their delete question.

#include <cstdint>

#include "PNFC/Strings/TXString.h"

namespace Formwright::UI {

// Runs the one-line prompt; true with the edited text when the user confirmed it.
bool PromptForText(const TXString& title, const TXString& label, const TXString& okText, const TXString& cancelText,
                   TXString& text);
// Asks the question; true only when the user answered OK.
bool ConfirmDelete(const TXString& question);

}  // namespace Formwright::UI
