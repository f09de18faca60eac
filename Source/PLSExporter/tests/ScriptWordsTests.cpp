// The words the PlanoScript scripts use for their own are kept by hand
// (Source/CodeWriting/ReservedNames.cpp), so a name of the layout cannot take one. A
// list kept by hand misses a word a template edit adds: these tests read the words of
// the scripts' line templates, as the scripts hold them, and fail for any word the
// lists lack. A template is read as PlanoScript: what stands in a comment (from "{" to
// "}", which may span templates, as the banner does) and in a quoted text is no word of
// the script, nor is a placeholder ("%s", "%d") and what it stands in.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "PNFC/Strings/TXString.h"
#include "Source/CodeWriting/ReservedNames.h"

namespace pls_test {
namespace {

using CodeWriting::EGeneratedFile;
using CodeWriting::IsReservedIn;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;

// The texts of the header's string literals in order, their escapes read ("\t", "\""),
// but those of the constants named apart, which are no lines of the script.
std::vector<std::string> TemplateTexts(const std::string& header, const std::set<std::string>& apart = {}) {
  std::ifstream in(std::filesystem::path(FORMWRIGHT_PLS_WRITER_DIR) / header, std::ios::binary);
  EXPECT_TRUE(in) << header;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<std::string> texts;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text.compare(at, 2, "//") == 0) {
      at = text.find('\n', at);
      if (at == std::string::npos) break;
    } else if (text[at] == '\'') {
      at = text.find('\'', at + 1 + (text[at + 1] == '\\' ? 1 : 0));
    } else if (text[at] == '"') {
      // The declaration the literal belongs to, from the statement before it.
      const std::size_t statement = text.find_last_of(";{", at);
      const std::string declaration = text.substr(statement == std::string::npos ? 0 : statement, at - statement);
      std::string literal;
      for (++at; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] == '\\') literal += text[++at] == 't' ? ' ' : text[at];
        else literal += text[at];
      }
      const bool isApart = std::any_of(apart.begin(), apart.end(), [&](const std::string& name) {
        return declaration.find(" " + name + "[]") != std::string::npos;
      });
      if (!isApart) texts.push_back(literal);
    }
  }
  return texts;
}

// The words of the script's code in the templates, a comment left open by one template
// going on into the next.
std::set<std::string> ScriptWords(const std::vector<std::string>& templates) {
  std::set<std::string> words;
  bool inComment = false;
  for (const std::string& line : templates) {
    std::string code;
    for (std::size_t at = 0; at < line.size(); ++at) {
      if (inComment) {
        inComment = line[at] != '}';
      } else if (line[at] == '{') {
        inComment = true;
      } else if (line[at] == '\'') {
        const std::size_t end = line.find('\'', at + 1);
        at = end == std::string::npos ? line.size() : end;
        code += ' ';
      } else {
        code += line[at];
      }
    }
    std::string word;
    for (const char c : code + ' ') {
      if (std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '%') {
        word += c;
        continue;
      }
      if (!word.empty() && word.find('%') == std::string::npos &&
          std::isdigit(static_cast<unsigned char>(word[0])) == 0)
        words.insert(word);
      word.clear();
    }
  }
  return words;
}

std::vector<std::string> NotReservedIn(EGeneratedFile file, const std::set<std::string>& words) {
  std::vector<std::string> missing;
  for (const std::string& word : words)
    if (!IsReservedIn(file, TXString(word.c_str()))) missing.push_back(word);
  return missing;
}

const std::set<std::string> kLayoutScriptWords = ScriptWords(TemplateTexts("PLSScriptTemplates.h"));
// The test script's file name is no line of it.
const std::set<std::string> kTestScriptOwnWords = ScriptWords(TemplateTexts("TestScriptTemplates.h", {"kFileName"}));

// The reading reached the scripts' code and left their prose: the banner, the comment
// lines, the quoted texts and what the placeholders stand in.
TEST(ScriptWords, AreReadFromTheCodeOfTheTemplatesAlone) {
  EXPECT_THAT(kLayoutScriptWords, IsSupersetOf({"PROCEDURE", "RUN", "kTextStrTableID", "GetResourceString", "IsMac",
                                               "CreateResizableLayout", "SetProportionalBinding", "AlignItemEdge"}));
  EXPECT_THAT(kTestScriptOwnWords, IsSupersetOf({"RUN_FW6TestDialog", "GetPlugInString", "dialog_Handler", "item",
                                                "SetupDialogC", "SetLBItemInfo", "RunLayoutDialog", "boo"}));
  for (const char* prose : {"This", "automatically", "EDIT", "Alignment", "uncomment", "defintion", "BEGIN_XML", "LB", "Static",
                            "Help", "is", "left"})
    EXPECT_EQ(kLayoutScriptWords.count(prose) + kTestScriptOwnWords.count(prose), 0u) << prose;
}

// Every word of the layout script's templates is one the layout script keeps.
TEST(ScriptWords, TheLayoutScriptKeepsEveryWordOfItsTemplates) {
  EXPECT_THAT(NotReservedIn(EGeneratedFile::kLayoutScript, kLayoutScriptWords), IsEmpty());
}

// The test script writes its own lines and the layout script's creation, relation,
// alignment and binding statements and text functions; of the layout script's lines it
// leaves out only the string lists' constants, since its texts are compiled in, and the
// routine that reads those lists.
TEST(ScriptWords, TheTestScriptKeepsEveryWordOfItsTemplatesAndOfTheLinesItShares) {
  EXPECT_THAT(NotReservedIn(EGeneratedFile::kTestScript, kTestScriptOwnWords), IsEmpty());
  std::set<std::string> shared = kLayoutScriptWords;
  for (const char* own : {"kTextStrTableID", "kHelpStrTableID"}) EXPECT_EQ(shared.erase(own), 1u) << own;
  EXPECT_THAT(NotReservedIn(EGeneratedFile::kTestScript, shared), IsEmpty());
}

}  // namespace
}  // namespace pls_test
