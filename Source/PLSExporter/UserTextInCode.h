#pragma once
// How a user's text takes a place in generated code other than a name (names are
// CPLSNaming's): so that no text, whatever it holds, changes the structure of the code
// around it. For texts that are what their place expects, nothing changes.

#include "PNFC/Strings/TXString.h"

namespace Formwright {
class CControlData;
}

namespace PLSExporter {

// A text written where the script needs a number (a size, an offset, a value, an
// alignment group), returned as it is. Any text passes, $names and expressions
// included, unless it holds what would end the statement or open another: a line
// break, ";", "{", "}", a quote, "(", ")" or ",". Such a text refuses the export
// (CExportRefused), naming the control and what the text is.
TXString NumberText(const Formwright::CControlData& data, const char* what, const TXString& text);

// A text inside a double-quoted Rez (or C) literal. A double quote gets its backslash
// unless a backslash already escapes it; other backslashes pass as typed, since users
// write escapes on purpose, but one left unpaired at the end of the text is paired so
// it cannot escape what follows; carriage returns and line feeds become \r and \n.
TXString RezLiteral(const TXString& text);

// A text inside a /* */ comment: "*/" cannot close it and line breaks become blanks.
TXString RezComment(const TXString& text);

// A text inside a single-quoted PlanoScript literal: every quote doubled, the
// language's only escape, so a backslash passes as typed and cannot reach the closing
// quote. A literal cannot span lines: a text with a line break refuses the export
// (CExportRefused), naming the control and what the text is.
TXString PLSLiteral(const Formwright::CControlData& data, const char* what, const TXString& text);
// The same for a text of the dialog's own: its title, OK and Cancel texts and their help.
TXString PLSLiteral(const char* what, const TXString& text);

}  // namespace PLSExporter
