#pragma once
// A layout document as a generated PlanoScript script carries it: inside a comment,
// between the markers "<BEGIN_XML>" and "<END_XML>", with every "{" written as "%LB"
// and every "}" as "%RB", since such a comment cannot hold braces. Every "%" of the
// document itself is written as the character reference "&#37;" (a "%" stands only in
// its texts, where the XML reading turns the reference back into "%"), so the only "%"
// between the markers begin a brace's spelling and every text reads back as typed.

#include "PNFC/Files/PNFilePath.h"
#include "PNFC/Strings/TXString.h"

namespace Serializator {

// The markers round the document. Nothing that the script holds before the document
// may hold the begin marker (the export refuses code that does), since the first one
// found is where the document is taken to begin.
inline constexpr char kLayoutBeginMarker[] = "<BEGIN_XML>";
inline constexpr char kLayoutEndMarker[] = "<END_XML>";

// The file's bytes up to its first zero byte, read whole through Planora's raw-file
// interface. False when the file cannot be opened, measured or read, or is too large
// for one text; the file is closed on every path once it was opened.
bool ReadWholeFile(const PNFC::PNFiles::PNFilePath& file, TXString& out);

// The document between the first begin marker and the first end marker after it, its
// braces restored (an end marker before the begin marker, in code the script holds,
// is no end). False when a marker is missing or nothing lies between them. What
// precedes the document's first "<" (the rest of the begin marker, a line break) is
// dropped.
// In a script written before "%" was spelt so, a text that itself held "%LB" or "%RB"
// comes back as a brace, as it always did: there the spelling cannot tell the two apart.
bool ExtractLayoutXML(const TXString& script, TXString& xml);

}  // namespace Serializator
