#pragma once
// A user's text quoted in an alert. Planora shows at most 255 bytes of an alert's text,
// so a text quoted whole could push the alert's own sentence, and the reason it gives,
// out of sight; and a line break in it would break the sentence. So an alert quotes an
// excerpt: at most a few dozen characters, cut before a character and never inside one
// (the second byte of a double-byte character stays with its first), followed by "..."
// when something was left out, with every line break and other control character
// written visibly.

#include <cstdint>

#include "PNFC/Strings/TXString.h"

namespace Formwright {

// The most bytes of an alert's text that Planora shows.
inline constexpr int32_t kMostAlertBytes = 255;

// The most bytes an excerpt takes from the text, before its quotes and "...".
inline constexpr int32_t kExcerptBytes = 40;

// The excerpt in double quotes: a carriage return as \r, a line feed as \n, a tab as
// \t and any other control character as \xHH; '"abc"', '"a\r\nb"', '"first 40 bytes..."'.
TXString QuotedExcerpt(const TXString& text, int32_t mostBytes = kExcerptBytes);

// An alert's words followed by a file's path, as much of the path as Planora then
// shows: when the whole is too long, the path loses its start, not its end, so that the
// file's name and extension always show (".../Exports/Dialog.h"). Its folders go from
// the first, whole ones where a separator allows, behind "..."; a name too long to show
// with the words keeps its last bytes. A double-byte character is never cut.
TXString EndingWithPath(const TXString& words, const TXString& path);

}  // namespace Formwright
