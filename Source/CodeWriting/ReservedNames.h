#pragma once
// The words a generated file already gives a meaning to, which no name from the layout
// may take there: the keywords of the file's language, the routines and framework names
// its fixed lines call, and the constants, variables and operations its fixed lines
// declare themselves; for the C++ class, every name its own lines use, as read from its
// templates (DialogTemplateNames.h), and every member its bases declare, as read from
// the framework's headers (DialogBaseMembers.h). Each generated file is a space of
// names of its own.

#include "PNFC/Strings/TXString.h"

namespace CodeWriting {

enum class EGeneratedFile {
  kLayoutScript,  // the PlanoScript layout script
  kTestScript,    // the PlanoScript test script
  kCppHeader,     // the C++ class's header
  kCppSource,     // the C++ class's source
  kCppConstants,  // the control-ID constants shown for copying
};

// PlanoScript reads names without regard to case; C++ does not.
bool IgnoresCase(EGeneratedFile file);

// The file in words, for an alert: "the layout script", "the C++ class", ...
const char* FileWords(EGeneratedFile file);

// Whether the identifier is a word the file already gives a meaning to.
bool IsReservedIn(EGeneratedFile file, const TXString& identifier);

// Whether the identifier is a keyword or literal of PlanoScript (BEGIN, END, TRUE, ...),
// which cannot stand where the script needs the name of a value or of a type.
bool IsPlanoScriptKeyword(const TXString& identifier);

}  // namespace CodeWriting
