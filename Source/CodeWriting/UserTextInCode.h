#pragma once
// How a user's text takes a place in generated code other than a name (names are
// CCodeNaming's, numbers NumberPositions'): so that no text, whatever it holds, changes
// the structure of the code around it. For texts that are what their place expects,
// nothing changes.

#include <initializer_list>

#include "PNFC/Strings/TXString.h"

namespace Formwright {
class CControlData;
}

namespace CodeWriting {

// A text inside a double-quoted Rez (or C) literal. A double quote gets its backslash
// unless a backslash already escapes it; other backslashes pass as typed, since users
// write escapes on purpose, but one left unpaired at the end of the text is paired so
// it cannot escape what follows; carriage returns and line feeds become \r and \n, and
// a backslash left unpaired just before one is paired too, so it cannot join that
// escape: the text reads back as typed. On a double-byte code page a text that ends
// inside a character (a lead byte with no second byte) loses that byte, which would
// otherwise take the closing quote.
TXString RezLiteral(const TXString& text);

// A file name inside a double-quoted Rez literal: as RezLiteral, but a file name holds
// no escapes, so every backslash in it is paired and reads back as the backslash it is.
TXString RezFileNameLiteral(const TXString& name);

// A text inside a /* */ comment: "*/" cannot close it and line breaks become blanks.
TXString RezComment(const TXString& text);

// A text inside a single-quoted PlanoScript literal: every quote doubled, the
// language's only escape, so a backslash passes as typed and cannot reach the closing
// quote. A literal cannot span lines: a text with a line break refuses the export
// (CExportRefused), naming the control and what the text is. As in RezLiteral, a lead
// byte a text ends on is left out.
TXString PLSLiteral(const Formwright::CControlData& data, const char* what, const TXString& text);
// The same for a text of the dialog's own: its title, OK and Cancel texts and their help.
TXString PLSLiteral(const char* what, const TXString& text);

// A text at the end of a C++ // comment: line breaks become blanks, so the comment
// cannot end early, and a backslash that would end the line, or the trigraph "??/" that
// older compilers read as one, is followed by a "." so it cannot join the next line to
// the comment.
TXString CppLineComment(const TXString& text);

// A file name inside the quotes of a C++ #include, returned as it is. An #include reads
// no escapes, so a name holding a quote or a line break cannot be written there, nor
// one holding a trigraph ("??" and one of =/'()!<>-), which a C++14 compiler reads as
// another character there: either refuses the export (CExportRefused).
TXString CppIncludedName(const TXString& name);

// The file a generated file will be, as an #include names it (fileName), checked
// against the #include lines of the generated code (their file names between quotes):
// a file of one of those names, letter case aside as Windows compares file names, would
// be written over the file the code includes, or include itself. Refuses the export
// (CExportRefused); what names the generated file for the alert ("the C++ class's header").
void RefuseIncludedFileName(const char* what, const TXString& fileName,
                            std::initializer_list<const char*> includeLines);

}  // namespace CodeWriting
