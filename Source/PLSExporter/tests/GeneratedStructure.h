#pragma once
// Checks that generated text kept its structure whatever user text went into it: every
// line must be one of the file's templates with its places filled by what such a place
// may hold (a name, a number, a literal's escaped content, a comment's text). A text
// that closed a literal, a comment or a statement, or broke a line, leaves a line that
// matches no template.

#include <regex>
#include <string>
#include <vector>

namespace pls_test {

// The script's lines that no template accounts for; the layout's XML, which only its
// own comment holds, is left out.
std::vector<std::string> LinesOutsidePLSTemplates(const std::string& script);
std::vector<std::string> LinesOutsideRezTemplates(const std::string& rez);
// The test script's lines that neither its own templates nor the layout script's account for.
std::vector<std::string> LinesOutsideTestScriptTemplates(const std::string& script);

// The double-quoted literals of a Rez line, their escapes resolved as Rez reads them.
std::vector<std::string> RezLiteralsOf(const std::string& line);

// What the checks of each writer's files are made of.
// A character as a regular expression that matches that character alone.
std::string RegexEscaped(char c);
// The lines of a text, without their line ends.
std::vector<std::string> LinesOf(const std::string& text);
// The words of a text: its runs of letters, digits and underscores, in order.
std::vector<std::string> Words(const std::string& text);
// The lines that match none of the patterns; an empty line is always accounted for.
std::vector<std::string> LinesMatchingNone(const std::vector<std::string>& lines,
                                           const std::vector<std::regex>& patterns);

}  // namespace pls_test
