#pragma once
// The names of a parameterised test's cases, as GoogleTest prints them and CTest lists
// them ("Suite.Test/<name>"): GoogleTest takes letters, digits and "_" alone, so a case
// named by a text of its own (a command line, a file name, a title) is named by that
// text with every other character made "_". Two texts that differ only in such
// characters would name one case twice, which GoogleTest refuses at start: a table's
// texts differ in a letter or a digit.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

// The text as a case's name; "Empty" for the empty text.
inline std::string CaseNameOf(std::string_view text) {
  if (text.empty()) return "Empty";
  std::string name;
  for (const char c : text) name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
  return name;
}

// The name generator of a suite whose parameter is such a text:
// INSTANTIATE_TEST_SUITE_P(Files, FileTest, ::testing::Values("a.xml", ...), CaseNamedByItself()).
struct CaseNamedByItself {
  template <class Info>
  std::string operator()(const Info& info) const {
    return CaseNameOf(info.param);
  }
};

// The name generator of a suite whose cases are named by a text member:
// CaseNamedBy<&RefusedLine::line>().
template <auto member>
struct CaseNamedBy {
  template <class Info>
  std::string operator()(const Info& info) const {
    return CaseNameOf(info.param.*member);
  }
};

// How GoogleTest prints the parameter of a case named by a text of its own, in the list
// of tests and in a failure ("GetParam() = ..."): by the text itself, quoted and with
// its control characters escaped, since the name has lost what made it "_" ("a b" and
// "a_b", a trailing blank). Each case's PrintTo, beside its struct, calls this:
// void PrintTo(const RefusedLine& c, std::ostream* out) { PrintCaseText(c.line, out); }
inline void PrintCaseText(std::string_view text, std::ostream* out) {
  *out << ::testing::PrintToString(std::string(text));
}
