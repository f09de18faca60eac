#pragma once
// The words a generated file already gives a meaning to, which no name from the layout
// may take there: the keywords of the file's language, the routines and framework names
// its fixed lines call, and the constants, variables and operations its fixed lines
// declare themselves. Each generated file is a space of names of its own.
//
// The PlanoScript scripts' words are kept here, by hand, and held to the words of the
// scripts' line templates by a test that reads them (Source/PLSExporter/tests/
// ScriptWordsTests.cpp): a word a template gains fails it until it is kept here. Of
// the C++ class's words only the language's are: the words its own lines use, the
// members of its bases and the names its prefix header brings are read by the C++
// writer's build, which owns the templates and knows the headers, and handed to the
// naming authority with the file (SWriterWords).

#include <span>
#include <vector>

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

// Whether the identifier is a word the file already gives a meaning to, of those kept
// here: for the C++ class's files, its language's alone.
bool IsReservedIn(EGeneratedFile file, const TXString& identifier);

// The words a writer hands the naming authority with a file it composes (CGeneratedNames),
// besides those kept here, letter case compared as the file's language does. Each list
// is sorted by its bytes, as the name lists the build makes are.
struct SWriterWords {
  using Words = std::span<const char* const>;
  // Words no name in the file may take.
  std::vector<Words> everywhere;
  // Words a name declared at the file's outermost scope may not take, but a member of
  // a class may, hiding the word there: the names the headers the file includes declare
  // in the global namespace.
  std::vector<Words> outsideClasses;
};

// Whether the identifier, declared inside a class of the file or outside any, takes one
// of the words the writer handed over.
bool TakesWriterWord(EGeneratedFile file, const SWriterWords& words, const TXString& identifier, bool insideClass);

// Whether the identifier is a keyword or literal of PlanoScript (BEGIN, END, TRUE, ...),
// which cannot stand where the script needs the name of a value or of a type.
bool IsPlanoScriptKeyword(const TXString& identifier);

}  // namespace CodeWriting
