/*
 * Splits one line into words by the rules in the header. SplitQuotedWords walks the line once: it
 * skips blanks, stops at a comment, and hands each opening quote to ReadQuoted, which resolves the
 * format's escapes and leaves the position after the closing quote. SplitWordTexts runs the same
 * split and turns its fault into a message, keeping the texts only when the line has no fault.
 */
#include "planora/standin/QuotedWords.h"

namespace standin {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads the quoted word whose opening quote is at `at`; leaves `at` after its closing quote.
WordsFault ReadQuoted(std::string_view line, std::size_t& at, QuoteEscapes escapes, std::string& text) {
  ++at;
  while (at < line.size()) {
    const char c = line[at++];
    if (c == '"') {
      // With doubled quotes, a second quote right after the first stands for one quote, so `"say
      // ""hi"""` gives `say "hi"`. Otherwise, and always with backslash escapes, the quote closes
      // the word.
      if (escapes != QuoteEscapes::kDoubledQuote || at >= line.size() || line[at] != '"') return WordsFault::kNone;
      text += '"';
      ++at;
    } else if (c != '\\' || escapes != QuoteEscapes::kBackslash) {
      // Any byte but a backslash is taken as it stands, and so is a backslash in doubled-quote
      // mode.
      text += c;
    } else if (at < line.size() && (line[at] == '\\' || line[at] == '"')) {
      text += line[at++];
    } else if (at + 2 < line.size() && line[at] == 'x' && HexDigit(line[at + 1]) >= 0 && HexDigit(line[at + 2]) >= 0) {
      // `\x2A` gives 2 * 16 + 10 = 42. The digits must be followed by at least one more byte, so
      // an escape that runs to the line's end counts as a bad escape.
      text += static_cast<char>(HexDigit(line[at + 1]) * 16 + HexDigit(line[at + 2]));
      at += 3;
    } else {
      return WordsFault::kBadEscape;
    }
  }
  // The line ended inside the quotes.
  return WordsFault::kQuoteNotClosed;
}

}  // namespace

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

LineWords SplitQuotedWords(std::string_view line, QuoteEscapes escapes) {
  LineWords result;
  std::size_t at = 0;
  while (at < line.size()) {
    if (IsBlank(line[at])) {
      ++at;
    } else if (line[at] == '#') {
      break;
    } else if (line[at] == '"') {
      QuotedWord word;
      word.quoted = true;
      result.fault = ReadQuoted(line, at, escapes, word.text);
      // A '#' straight after the closing quote is a fault too, not a comment.
      if (result.fault == WordsFault::kNone && at < line.size() && !IsBlank(line[at]))
        result.fault = WordsFault::kNoBlankAfterQuote;
      // On a fault, the words read so far stay in result and the faulty word is dropped.
      if (result.fault != WordsFault::kNone) return result;
      result.words.push_back(std::move(word));
    } else {
      const std::size_t start = at;
      while (at < line.size() && !IsBlank(line[at]) && line[at] != '#' && line[at] != '"') ++at;
      // A bare word ends at a blank, a '#' or a quote: `abc#x` gives the word `abc` and then a
      // comment, while `ab"c` is a fault.
      if (at < line.size() && line[at] == '"') {
        result.fault = WordsFault::kQuoteInsideWord;
        return result;
      }
      result.words.push_back(QuotedWord{.text = std::string(line.substr(start, at - start))});
    }
  }
  return result;
}

LineTexts SplitWordTexts(std::string_view line, QuoteEscapes escapes) {
  LineWords split = SplitQuotedWords(line, escapes);
  LineTexts texts;
  // On a fault, texts keeps no words, only the message.
  switch (split.fault) {
    case WordsFault::kNone:
      break;
    case WordsFault::kQuoteNotClosed:
      texts.fault = "a quote is not closed";
      return texts;
    case WordsFault::kBadEscape:
      texts.fault = "a backslash inside quotes is neither \\\\, \\\" nor \\xHH";
      return texts;
    case WordsFault::kNoBlankAfterQuote:
      texts.fault = "a closing quote must be followed by a blank";
      return texts;
    case WordsFault::kQuoteInsideWord:
      texts.fault = "a quote inside a word";
      return texts;
  }
  texts.words.reserve(split.words.size());
  for (QuotedWord& word : split.words) texts.words.push_back(std::move(word.text));
  return texts;
}

}  // namespace standin
