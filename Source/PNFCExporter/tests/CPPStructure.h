#pragma once
// Checks that a generated header or source kept its structure whatever user text went
// into it: every line must be one of the files' templates with its places filled by
// what such a place may hold (a name, a number, an included file's name, a comment's
// text). A text that broke a line, ended a comment early or joined the next line to
// it, or put anything but a name where a name stands, leaves a line no template matches.

#include <string>
#include <vector>

namespace cpp_test {

std::vector<std::string> LinesOutsideCPPTemplates(const std::string& text);

}  // namespace cpp_test
