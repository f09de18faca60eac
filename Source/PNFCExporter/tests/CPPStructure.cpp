#include "Source/PNFCExporter/tests/CPPStructure.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "Source/PLSExporter/tests/GeneratedStructure.h"
#include "Source/PNFCExporter/CPPDialogTemplates.h"

namespace cpp_test {

namespace {

namespace T = PNFCExporter::CPPDialog;

// A name, padded or not; a member's type may be qualified. Where the place follows
// letters of the template (C%s, f%s, On%s) it may begin with a digit.
const std::string kName = "[A-Za-z_][A-Za-z0-9_:]* *";
const std::string kNamePart = "[A-Za-z0-9_]+";
const std::string kNumber = "-?[0-9]+";
// What the quotes of an #include may hold.
const std::string kIncludedName = "[^\"\\r\\n]*";
// The text of a // comment that cannot join the next line to it: it ends neither in a
// backslash nor in "??/", which compilers before C++17 read as one.
const std::string kCommentText = "(?![^\\r\\n]*\\?\\?/$)(?:[^\\r\\n]*[^\\\\\\r\\n])?";

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// A template as a pattern: each %s filled by the next of texts (the last one repeated),
// or by the rest of a name where it follows letters of the template; %d by a number.
std::string Pattern(const std::string& line, const std::vector<std::string>& texts) {
  std::string pattern;
  std::size_t next = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '%' && i + 1 < line.size() && line[i + 1] == 's') {
      const std::string& text = texts[std::min(next++, texts.size() - 1)];
      pattern += i > 0 && IsNameChar(line[i - 1]) ? kNamePart : text;
      ++i;
    } else if (line[i] == '%' && i + 1 < line.size() && line[i + 1] == 'd') {
      pattern += kNumber;
      ++i;
    } else {
      pattern += pls_test::RegexEscaped(line[i]);
    }
  }
  return pattern;
}

std::vector<std::regex> Patterns() {
  const char* namedLines[] = {
      T::kPragmaOnce,
      T::kClassOpen,
      T::kBraceOpen,
      T::kBraceClose,
      T::kPublic,
      T::kProtected,
      T::kPrivate,
      T::kConstructorDeclaration,
      T::kDestructorDeclaration,
      T::kVirtualsComment,
      T::kCreateDialogLayoutDeclaration,
      T::kOnInizializeContentDeclaration,
      T::kOnDDXInitializeDeclaration,
      T::kOnUpdateUIDeclaration,
      T::kEventsComment,
      T::kDispatchMapComment,
      T::kDefineDispatchMap,
      T::kHandlerDeclaration,
      T::kDDXComment,
      T::kInnerDataComment,
      T::kClassClose,
      T::kMember,
      T::kMemberIndex,
      T::kMemberColor,
      T::kMemberLineStyle,
      T::kMemberLineWeight,
      T::kIncludeStdAfx,
      T::kIncludePluginResource,
      T::kControlIDsComment,
      T::kDefineValue,
      T::kDefineOK,
      T::kDefineCancel,
      T::kControlDefine,
      T::kCustomStringsComment,
      T::kDispatchMapBegin,
      T::kDispatchEntry,
      T::kDispatchMapEnd,
      T::kConstructorDefinition,
      T::kDestructorDefinition,
      T::kCreateDialogLayoutDefinition,
      T::kCreateDialogLayoutBody,
      T::kOnInizializeContentDefinition,
      T::kOnInizializeContentBase,
      T::kFillControlsRemark,
      T::kOnDDXInitializeDefinition,
      T::kOnUpdateUIDefinition,
      T::kOnUpdateUIBase,
      T::kHandlerDefinition,
      T::kDDXCheckButton,
      T::kDDXRadioButton,
      T::kDDXEditInteger,
      T::kDDXEditReal,
      T::kDDXEditText,
      T::kDDXPulldownMenu,
      T::kDDXMarkerPopup,
      T::kDDXPatternPopup,
      T::kDDXLineWeightPopup,
      T::kDDXLineStylePopup,
      T::kDDXLineAttribsPopup,
      T::kDDXColorPopup,
      T::kDDXCheckGroupBox,
      T::kDDXRadioGroupBox,
      T::kDDXChooseClassPopup,
      T::kEnumOpen,
      T::kEnumValue,
      T::kEnumOK,
      T::kEnumCancel,
      T::kControlEnumerator,
      T::kEnumClose,
  };
  std::vector<std::regex> patterns;
  for (const char* line : namedLines) patterns.emplace_back(Pattern(line, {kName}));
  patterns.emplace_back(Pattern(std::string(T::kControlDefine) + T::kLeftControlRemark, {kName}));
  patterns.emplace_back(Pattern(std::string(T::kControlEnumerator) + T::kLeftControlRemark, {kName}));
  patterns.emplace_back(Pattern(T::kIncludeHeader, {kIncludedName + "\\.h"}));
  patterns.emplace_back(Pattern(T::kCustomStringDefine, {kName, kCommentText}));
  return patterns;
}

}  // namespace

std::vector<std::string> LinesOutsideCPPTemplates(const std::string& text) {
  static const std::vector<std::regex> patterns = Patterns();
  return pls_test::LinesMatchingNone(pls_test::LinesOf(text), patterns);
}

}  // namespace cpp_test
