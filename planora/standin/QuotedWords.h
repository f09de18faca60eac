#pragma once
// The words of a line, for every text format the stand-in and the runner read
// (scenarios, dialog layouts, drawing files). One rule for all three:
//
// - Words are separated by blanks, tabs or carriage returns.
// - Outside quotes, '#' starts a comment that runs to the end of the line.
// - A word in double quotes may hold blanks and '#'. It must stand alone: its opening
//   quote starts a word, and its closing quote is followed by a blank or the line's end.
//   A quote inside a bare word is a fault.
// - How a quote or another byte is written inside quotes is the one thing a format
//   chooses (QuoteEscapes): the hand-written formats double a quote (`""`, and a
//   backslash is itself); the drawing file, whose writer escapes every unprintable byte,
//   writes `\\`, `\"` and `\xHH` (any other backslash is a fault).

#include <string>
#include <string_view>
#include <vector>

namespace standin {

enum class QuoteEscapes {
  kDoubledQuote,  // scenarios and dialog layouts
  kBackslash,     // drawing files
};

// A word of a line; quoted tells a text (its escapes resolved) from a bare word.
struct QuotedWord {
  std::string text;
  bool quoted = false;
};

enum class WordsFault {
  kNone,
  kQuoteNotClosed,
  kBadEscape,
  kNoBlankAfterQuote,
  kQuoteInsideWord,
};

// The words up to the first fault; fault says which, if any.
struct LineWords {
  std::vector<QuotedWord> words;
  WordsFault fault = WordsFault::kNone;
};
LineWords SplitQuotedWords(std::string_view line, QuoteEscapes escapes);

// The words' texts alone, or nothing (and the fault's message in `fault`) for a faulty
// line: what the hand-written formats read.
struct LineTexts {
  std::vector<std::string> words;
  std::string fault;
};
LineTexts SplitWordTexts(std::string_view line, QuoteEscapes escapes);

// The value of a hexadecimal digit (either case), or -1.
int HexDigit(char c);

}  // namespace standin
