/*
 * Decides whether a name from the layout collides with a word a generated file already uses.
 * IsReservedIn picks the word lists kept here by file: each PlanoScript script checks the
 * keywords, the shared routines and types, and its own declared names, ignoring case. The three
 * C++ files check only the C++ keywords, matching case, plus the names reserved for the
 * implementation. TakesWriterWord checks the sorted lists a writer hands over instead, applying
 * the outsideClasses lists only at the file's outermost scope.
 */
#include "Source/CodeWriting/ReservedNames.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "PNFC/Strings/NoCaseCompare.h"

namespace CodeWriting {

namespace {

using Words = std::initializer_list<const char*>;

// The language's own words, and the literals TRUE, FALSE and NIL.
constexpr Words kPlanoScriptKeywords = {
    "AND",  "ARRAY", "BEGIN",   "CASE",      "CONST",  "DIV",       "DO",      "DOWNTO", "ELSE",   "END",
    "FILE", "FOR",   "FORWARD", "FUNCTION",  "GOTO",   "IF",        "IN",      "LABEL",  "MOD",    "NIL",
    "NOT",  "OF",    "OR",      "OTHERWISE", "PACKED", "PROCEDURE", "PROGRAM", "RECORD", "REPEAT", "SET",
    "THEN", "TO",    "TYPE",    "UNTIL",     "VAR",    "WHILE",     "WITH",    "TRUE",   "FALSE",
};

// The types the scripts declare their variables with, and the routines their fixed
// lines call.
constexpr Words kPlanoScriptRoutinesAndTypes = {
    "INTEGER",
    "LONGINT",
    "REAL",
    "STRING",
    "BOOLEAN",
    "CHAR",
    "HANDLE",
    "DYNARRAY",
    "RUN",
    "IsMac",
    "GetResourceString",
    "CreateLayout",
    "CreateResizableLayout",
    "SetFirstLayoutItem",
    "SetHelpText",
    "RunLayoutDialog",
    "CreateControl",
    "CreateSeparator",
    "CreateStaticText",
    "CreateCenteredStaticText",
    "CreatePushButton",
    "CreateCheckBox",
    "CreateThreeStateCheckBox",
    "CreateRadioButton",
    "CreateEditInteger",
    "CreateEditReal",
    "CreateEditTextBox",
    "CreateEditText",
    "CreateListBox",
    "CreateLB",
    "CreatePulldownMenu",
    "CreateEnhancedPullDownMenu",
    "CreateMarkerPopup",
    "CreatePatternPopup",
    "CreateLineWeightPopup",
    "CreateLineStylePopup",
    "CreateLineAttributePopup",
    "CreateColorPopup",
    "CreateGroupBox",
    "CreateCheckBoxGroupBox",
    "CreateRadioButtonGroupBox",
    "CreatePullDownMenuGroupBox",
    "CreateTabControl",
    "CreateSwapControl",
    "CreateStandardIconControl",
    "CreateImageControl",
    "CreateSymbolDisplayControl",
    "CreateCustomControl",
    "CreateTreeControl",
    "CreateIconPushButton",
    "CreateClassPullDownMenu",
    "CreateDesignLayerPullDownMenu",
    "CreateSheetLayerPullDownMenu",
    "SetImageControlPath",
    "SetFirstGroupItem",
    "SetRightItem",
    "SetBelowItem",
    "CreateTabPane",
    "CreateSwapPane",
    "AlignItemEdge",
    "SetEdgeBinding",
    "SetProportionalBinding",
};

// What the layout script declares itself.
constexpr Words kLayoutScriptDeclared = {
    "kRight",  "kBottom", "kLeft", "kColumn", "kResize",    "kShift", "kTextStrTableID", "kHelpStrTableID", "kOK",
    "kCancel", "dialog",  "cnt",   "GetStr",  "GetHelpStr", "ndx",
};

// What the test script declares itself, and the routines only it calls.
constexpr Words kTestScriptDeclaredAndCalled = {
    "RUN_FW6TestDialog",
    "kOK",
    "kCancel",
    "kRight",
    "kBottom",
    "kLeft",
    "kColumn",
    "kResize",
    "kShift",
    "dialog",
    "cnt",
    "tmp",
    "boo",
    "GetPlugInString",
    "GetStr",
    "GetHelpStr",
    "ndx",
    "dialog_Handler",
    "item",
    "data",
    "SetupDialogC",
    "EnableItem",
    "ShowItem",
    "SetBooleanItem",
    "DisplayTabPane",
    "AddChoice",
    "InsertLBColumn",
    "InsertLBItem",
    "SetLBItemInfo",
};

// C++'s keywords (C++20 and the alternative tokens), the names with a special meaning
// in a class, and the standard library's macros and streams that any C++ file may meet
// (the names the class's prefix header brings are the C++ writer's to hand over).
constexpr Words kCppKeywords = {
    "alignas",     "alignof",   "and",        "and_eq",    "asm",      "auto",         "bitand",
    "bitor",       "bool",      "break",      "case",      "catch",    "char",         "char8_t",
    "char16_t",    "char32_t",  "class",      "compl",     "concept",  "const",        "consteval",
    "constexpr",   "constinit", "const_cast", "continue",  "co_await", "co_return",    "co_yield",
    "decltype",    "default",   "delete",     "do",        "double",   "dynamic_cast", "else",
    "enum",        "explicit",  "export",     "extern",    "false",    "float",        "for",
    "friend",      "goto",      "if",         "inline",    "int",      "long",         "mutable",
    "namespace",   "new",       "noexcept",   "not",       "not_eq",   "nullptr",      "operator",
    "or",          "or_eq",     "private",    "protected", "public",   "register",     "reinterpret_cast",
    "requires",    "return",    "short",      "signed",    "sizeof",   "static",       "static_assert",
    "static_cast", "struct",    "switch",     "template",  "this",     "thread_local", "throw",
    "true",        "try",       "typedef",    "typeid",    "typename", "union",        "unsigned",
    "using",       "virtual",   "void",       "volatile",  "wchar_t",  "while",        "xor",
    "xor_eq",      "override",  "final",      "import",    "module",   "defined",      "NULL",
    "EOF",         "assert",    "errno",      "offsetof",  "stdin",    "stdout",       "stderr",
};

// One helper serves both languages, so each list is compared under the rule its file's language
// reads names by.
bool Equal(const char* a, const char* b, bool ignoreCase) {
  return ignoreCase ? PNFC::Strings::CompareNoCase(a, b) == 0 : std::strcmp(a, b) == 0;
}

// A plain linear scan, templated so it takes both the constexpr initializer lists here and a
// writer's spans; it needs no order in the list.
template <class WordList>
bool AmongWords(const WordList& words, const TXString& identifier, bool ignoreCase) {
  // A word and an identifier that differ only in case match when ignoreCase is set, so "begin" or
  // "Integer" is reserved in a script.
  return std::any_of(words.begin(), words.end(),
                     [&](const char* word) { return Equal(word, identifier.GetText(), ignoreCase); });
}

// Names beginning with two underscores, or with an underscore and a capital, are the
// C++ implementation's: its predefined macros (__LINE__, __cplusplus, _WIN32) among them.
bool IsImplementationName(const TXString& identifier) {
  // The second character is read only when the first is an underscore, so an identifier not
  // starting with one never has its second byte examined.
  const char* text = identifier.GetText();
  // "__x" and "_Foo" are reserved, while "_foo" and "_1" are not, because only a capital or a
  // second underscore after the first makes the match.
  return text[0] == '_' && (text[1] == '_' || (text[1] >= 'A' && text[1] <= 'Z'));
}

}  // namespace

// Only the two PlanoScript scripts compare without case; every C++ file keeps case, and
// TakesWriterWord picks its search from this answer.
bool IgnoresCase(EGeneratedFile file) {
  return file == EGeneratedFile::kLayoutScript || file == EGeneratedFile::kTestScript;
}

// The switch names every enumerator, so the words after it are reached only for a value outside
// them.
const char* FileWords(EGeneratedFile file) {
  switch (file) {
    case EGeneratedFile::kLayoutScript:
      return "the PlanoScript layout script";
    case EGeneratedFile::kTestScript:
      return "the PlanoScript test script";
    case EGeneratedFile::kCppHeader:
      return "the C++ class's header";
    case EGeneratedFile::kCppSource:
      return "the C++ class's source";
    case EGeneratedFile::kCppConstants:
      return "the text of the C++ control-ID constants";
  }
  return "the generated code";
}

// Also called on its own by callers that need to tell only keywords apart from names of values or
// types.
bool IsPlanoScriptKeyword(const TXString& identifier) { return AmongWords(kPlanoScriptKeywords, identifier, true); }

// The two scripts share the keywords and the routines-and-types list and differ only in the names
// each declares itself, so kOK is reserved in both, but "tmp" only in the test script.
bool IsReservedIn(EGeneratedFile file, const TXString& identifier) {
  switch (file) {
    case EGeneratedFile::kLayoutScript:
      return IsPlanoScriptKeyword(identifier) || AmongWords(kPlanoScriptRoutinesAndTypes, identifier, true) ||
             AmongWords(kLayoutScriptDeclared, identifier, true);
    case EGeneratedFile::kTestScript:
      return IsPlanoScriptKeyword(identifier) || AmongWords(kPlanoScriptRoutinesAndTypes, identifier, true) ||
             AmongWords(kTestScriptDeclaredAndCalled, identifier, true);
    // The header, source and constants text share one test, since the language's words bind in all
    // three alike.
    case EGeneratedFile::kCppHeader:
    case EGeneratedFile::kCppSource:
    case EGeneratedFile::kCppConstants:
      // Case matters here: "Class" passes while "class" is reserved, and "_Class" is refused by
      // the underscore rule whatever follows.
      return IsImplementationName(identifier) || AmongWords(kCppKeywords, identifier, false);
  }
  // Reached only for a value outside the named files; such a file reserves nothing here.
  return false;
}

bool TakesWriterWord(EGeneratedFile file, const SWriterWords& words, const TXString& identifier, bool insideClass) {
  // The file's own case rule decides how every handed-over list is searched.
  const bool ignoreCase = IgnoresCase(file);
  // The lists run to thousands of words and every name of a large layout is looked up.
  const auto inList = [&](const SWriterWords::Words& list) {
    // A list sorted by its bytes is not in case-folded order, so a search that ignores case cannot
    // bisect it and scans the whole list instead.
    if (ignoreCase) return AmongWords(list, identifier, true);
    // The bisection trusts the promise that each list is sorted by strcmp order; a list out of
    // that order could hide a word that is there.
    return std::binary_search(list.begin(), list.end(), identifier.GetText(),
                              [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
  };
  // The search stops at the first list that holds the identifier.
  const auto among = [&](const std::vector<SWriterWords::Words>& lists) {
    return std::any_of(lists.begin(), lists.end(), inList);
  };
  // A word only in outsideClasses is refused at file scope but allowed for a class member, where
  // it hides the global name: with insideClass true the second test is skipped.
  return among(words.everywhere) || (!insideClass && among(words.outsideClasses));
}

}  // namespace CodeWriting
