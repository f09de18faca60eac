/*
 * Checks generated script and Rez text against the exporters' own line templates, so that any line
 * the templates do not account for is reported. Pattern turns each template into a regular
 * expression: ordinary characters go through RegexEscaped, and each place becomes the pattern of
 * what it may hold. ScriptPatterns and RezPatterns gather these lists. Each LinesOutside function
 * builds its list once in a function-local static and passes the text's lines through
 * LinesMatchingNone. The layout script first drops its XML block. RezLiteralsOf reads back the
 * quoted literals of a single Rez line.
 */
#include "Source/PLSExporter/tests/GeneratedStructure.h"

#include <cctype>
#include <regex>
#include <sstream>

#include "Source/PLSExporter/PLSScriptTemplates.h"
#include "Source/PLSExporter/RezTemplates.h"
#include "Source/PLSExporter/TestScriptTemplates.h"

namespace pls_test {

namespace {

namespace P = PLSExporter::PLSScript;
namespace R = PLSExporter::Rez;
namespace TS = PLSExporter::TestScript;

// What a %s of the script may hold: a name, a number, a $-less number text, an
// expression without anything that ends a statement; or the left control's item ID.
const std::string kScriptText = "(?:12605\\t\\{[A-Za-z0-9_]*\\} |[^;{}()'\",\\r\\n]*)";
// The content of a double-quoted literal: no bare quote, every backslash escaping one character.
const std::string kLiteralText = "(?:[^\"\\\\\\r\\n]|\\\\.)*";
// The text of a /* */ comment that does not end it.
const std::string kCommentText = "(?:[^*\\r\\n]|\\*(?!/))*";
// The content of a single-quoted PlanoScript literal: no line break, every quote doubled.
const std::string kPLSLiteralText = "(?:[^'\\r\\n]|'')*";
// An optional minus and at least one digit: "-12" matches, while "+3" and "1.5" do not.
const std::string kNumber = "-?[0-9]+";

// A template as a pattern: %s filled by text, '%s' by a PlanoScript literal, %d by a number.
std::string Pattern(const char* line, const std::string& text) {
  std::string pattern;
  for (const char* c = line; *c != '\0'; ++c) {
    // The quoted place is tried first; otherwise its quotes would be escaped and the %s between
    // them would take the wider script text. The && chain stops at the first mismatch, so nothing
    // past the terminating '\0' is ever read.
    if (c[0] == '\'' && c[1] == '%' && c[2] == 's' && c[3] == '\'') {
      pattern += "'" + kPLSLiteralText + "'";
      // Together with the loop's ++c this skips all four characters of '%s'.
      c += 3;
    } else if (c[0] == '%' && c[1] == 's') {
      pattern += text;
      // With the loop's ++c this skips both characters of the place.
      ++c;
    } else if (c[0] == '%' && c[1] == 'd') {
      pattern += kNumber;
      ++c;
    } else {
      // Every other character is literal, including a '%' that is followed by neither s nor d. For
      // example, "x := %d;" becomes "x := -?[0-9]+;".
      pattern += RegexEscaped(*c);
    }
  }
  return pattern;
}

// The patterns are made once per program: compiling them costs more than matching the
// lines of an export, and some tables check over a thousand exports.
std::vector<std::regex> ScriptPatterns() {
  const char* templates[] = {
      P::kBannerOpen,
      P::kBannerGenerated,
      P::kBannerBlank,
      P::kBannerDoNotEdit,
      P::kBannerClose,
      P::kProcedure,
      P::kConst,
      P::kEnd,
      P::kRun,
      P::kAlignmentConstantsComment,
      P::kNamedValue,
      P::kResourceIDComment,
      P::kButtonIDsComment,
      P::kControlIDsComment,
      P::kVar,
      P::kDialogVariable,
      P::kCountVariable,
      P::kLayoutVariable,
      P::kGetStrHeader,
      P::kBegin,
      P::kGetStrBody,
      P::kGetHelpStrHeader,
      P::kGetHelpStrFromHelpTable,
      P::kGetHelpStrFromTextTable,
      P::kIfMac,
      P::kVariableAssignment,
      P::kEndMac,
      P::kElse,
      P::kEndIf,
      P::kCreateLayout,
      P::kCreateResizableLayout,
      P::kCreateControlsComment,
      P::kSetRelationsComment,
      P::kSetFirstLayoutItem,
      P::kSetAlignmentsComment,
      P::kSetBindingsComment,
      P::kSetHelpStringsComment,
      P::kSetHelpTexts,
      P::kTestComment,
      P::kTestRun,
      P::kTestEnd,
      P::kXMLComment,
      P::kCreateSeparator,
      P::kCreateStaticText,
      P::kCreateCenteredStaticText,
      P::kCreatePushButton,
      P::kCreateColorButton,
      P::kCreateCheckBox,
      P::kCreateThreeStateCheckBox,
      P::kCreateRadioButton,
      P::kCreateEditInteger,
      P::kCreateEditReal,
      P::kCreateEditTextBox,
      P::kCreateEditText,
      P::kCreateListBox,
      P::kCreateListBrowser,
      P::kCreatePulldownMenu,
      P::kCreateEnhancedPullDownMenu,
      P::kCreateMarkerPopup,
      P::kCreatePatternPopup,
      P::kCreateLineWeightPopup,
      P::kCreateLineStylePopup,
      P::kCreateLineAttributePopup,
      P::kCreateColorPopup,
      P::kCreateImagePopup,
      P::kCreateSlider,
      P::kCreateGradientSlider,
      P::kCreateGroupBox,
      P::kCreateCheckBoxGroupBox,
      P::kCreateRadioButtonGroupBox,
      P::kCreatePullDownMenuGroupBox,
      P::kCreateTabControl,
      P::kCreatePane,
      P::kCreateSwapControl,
      P::kCreateStandardIconControl,
      P::kCreateImagePanelOfIcon,
      P::kCreateImageControl,
      P::kCreateSymbolDisplayControl,
      P::kCreateCustomControl,
      P::kCreateTreeControl,
      P::kCreateIconPushButton,
      P::kCreateClassPullDownMenu,
      P::kCreateDesignLayerPullDownMenu,
      P::kCreateSheetLayerPullDownMenu,
      P::kSetImageControlPath,
      P::kSetFirstGroupItem,
      P::kSetRightItem,
      P::kSetBelowItem,
      P::kCreateTabPane,
      P::kCreateSwapPane,
      P::kAlignItemEdge,
      P::kSetEdgeBinding,
      P::kSetProportionalBinding,
  };
  std::vector<std::regex> patterns;
  // Every template here takes the script's text pattern at its %s places.
  for (const char* line : templates) patterns.emplace_back(Pattern(line, kScriptText));
  // The control-constant line may end with the left-control remark or not. The remark's %s places
  // get an empty text pattern, so they match only the empty string.
  patterns.emplace_back(Pattern(P::kControlConstant, kScriptText) + "(?:" + Pattern(P::kLeftControlRemark, "") + ")?");
  return patterns;
}

std::vector<std::regex> RezPatterns() {
  const char* templates[] = {
      R::kBannerOpen,   R::kBannerGenerated,    R::kBannerBlank,   R::kBannerDoNotEdit, R::kBannerClose,
      R::kIfndefMachO,  R::kDefineMachO,        R::kEndif,         R::kIfMachO,         R::kIncludeCarbon,
      R::kElse,         R::kIncludeMacTypes,    R::kIncludeQGRsrc, R::kReadScriptText,  R::kListOpen,
      R::kHelpListOpen, R::kItemsOpen,          R::kItemsClose,    R::kListClose,       R::kItem,
      R::kEmptyItem,    R::kHelpStringsComment,
  };
  std::vector<std::regex> patterns;
  // A Rez place sits inside double quotes, so its filling may not hold a bare quote or break the
  // line.
  for (const char* line : templates) patterns.emplace_back(Pattern(line, kLiteralText));
  // The table's name in the dialog's list stands inside a comment.
  patterns.emplace_back(Pattern(R::kCustomTableComment, kCommentText));
  return patterns;
}

}  // namespace

// Characters outside the special set are returned as they are. For example, '.' becomes "\\." and
// 'a' stays "a".
std::string RegexEscaped(char c) {
  static const std::string special = "\\^$.|?*+()[]{}";
  return special.find(c) != std::string::npos ? std::string("\\") + c : std::string(1, c);
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // std::getline splits at '\n' only, so a '\r' stays at the end of its line. A final '\n' yields
  // no empty last line, while "a\n\nb" gives "a", "", "b".
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  // The appended space flushes the last run. Without it, a text that ends in a word would lose
  // that word.
  for (const char c : text + " ") {
    // The cast to unsigned char keeps a byte above 0x7F from reaching isalnum as a negative value.
    // For example, "a_b, c1" gives "a_b" and "c1".
    if (std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

std::vector<std::string> LinesMatchingNone(const std::vector<std::string>& lines,
                                           const std::vector<std::regex>& patterns) {
  std::vector<std::string> unmatched;
  for (const std::string& line : lines) {
    bool matched = line.empty();
    // std::regex_match must cover the whole line, so a template that fits only a prefix does not
    // count. The || skips the remaining patterns once one has matched.
    for (const std::regex& pattern : patterns) matched = matched || std::regex_match(line, pattern);
    if (!matched) unmatched.push_back(line);
  }
  return unmatched;
}

std::vector<std::string> LinesOutsidePLSTemplates(const std::string& script) {
  std::vector<std::string> lines;
  bool inXML = false;
  for (const std::string& line : LinesOf(script)) {
    // The begin test comes before the push and the end test after it, so both marker lines are
    // dropped along with everything between them. If no end marker follows, the rest of the script
    // is dropped.
    if (line == P::kXMLBegin) inXML = true;
    if (!inXML) lines.push_back(line);
    if (line == P::kXMLEnd) inXML = false;
  }
  // Built on the first call and shared by every later call.
  static const std::vector<std::regex> patterns = ScriptPatterns();
  return LinesMatchingNone(lines, patterns);
}

std::vector<std::string> LinesOutsideTestScriptTemplates(const std::string& script) {
  const char* templates[] = {
      TS::kProcedure,       TS::kOKConstant,      TS::kCancelConstant,     TS::kDialogVariable,
      TS::kCountVariables,  TS::kBooleanVariable, TS::kPlugInStringHeader, TS::kStaticTextComment,
      TS::kFirstTextBranch, TS::kNextTextBranch,  TS::kHelpTextComment,    TS::kPlugInStringEnd,
      TS::kGetStrBody,      TS::kGetHelpStrBody,  TS::kHandlerHeader,      TS::kCaseItem,
      TS::kEndCase,         TS::kSetupBranch,     TS::kSetupBranchEnd,     TS::kDisableItem,
      TS::kHideItem,        TS::kSetBooleanItem,  TS::kDisplayTabPane,     TS::kAddChoice,
      TS::kInsertLBColumn,  TS::kInsertLBItem,    TS::kSetLBItemInfo,      TS::kRunComment,
      TS::kRunDialog,       TS::kRunDialogEnd,
  };
  // The capture is used only once, during this static's first initialisation. Later calls reuse
  // the combined list: the layout script's patterns, the test script's templates and its alignment
  // constants.
  static const std::vector<std::regex> patterns = [&templates] {
    std::vector<std::regex> all = ScriptPatterns();
    for (const char* line : templates) all.emplace_back(Pattern(line, kScriptText));
    for (const char* line : TS::kAlignmentConstants) all.emplace_back(Pattern(line, kScriptText));
    return all;
  }();
  // Unlike the layout script, no XML block is skipped here.
  return LinesMatchingNone(LinesOf(script), patterns);
}

std::vector<std::string> LinesOutsideRezTemplates(const std::string& rez) {
  static const std::vector<std::regex> patterns = RezPatterns();
  return LinesMatchingNone(LinesOf(rez), patterns);
}

std::vector<std::string> RezLiteralsOf(const std::string& line) {
  std::vector<std::string> literals;
  // Each '"' opens a literal. The inner loop stops on the closing quote, and the outer ++i then
  // steps past it. An unclosed literal runs to the line's end and is still returned.
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '"') continue;
    std::string literal;
    for (++i; i < line.size() && line[i] != '"'; ++i) {
      // A backslash that is the line's last character is kept as a plain character.
      if (line[i] != '\\' || i + 1 == line.size()) {
        literal += line[i];
        continue;
      }
      const char escaped = line[++i];
      // After a backslash, n, r and t become control characters, and any other character stands
      // for itself. For example, "a\"b" "c" yields a"b and c.
      literal += escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped == 't' ? '\t' : escaped;
    }
    literals.push_back(literal);
  }
  return literals;
}

}  // namespace pls_test
