/*
 * Converts between the words of a drawing file and values. SplitDrawingLine wraps the
 * backslash-escape word splitter and turns its fault into a readable error. QuoteText, RealText
 * and HexText write texts, doubles and byte blocks, and ParseReal, ParseInteger and ParseHex read
 * the same forms back.
 */
#include "planora/standin/DrawingText.h"

#include <charconv>
#include <cstdio>

namespace standin {

DrawingLineWords SplitDrawingLine(std::string_view line) {
  // The words are kept even when the split reports a fault, so a caller gets both the words and
  // the error text.
  LineWords split = SplitQuotedWords(line, QuoteEscapes::kBackslash);
  DrawingLineWords result;
  result.words = std::move(split.words);
  switch (split.fault) {
    case WordsFault::kNone:
      break;
    case WordsFault::kQuoteNotClosed:
      result.error = "a text is not closed by a quote";
      break;
    case WordsFault::kBadEscape:
      result.error = "a text has a backslash that is neither \\\\, \\\" nor \\xHH";
      break;
    case WordsFault::kNoBlankAfterQuote:
      result.error = "a text must be followed by a blank";
      break;
    case WordsFault::kQuoteInsideWord:
      result.error = "a quote inside a word";
      break;
  }
  return result;
}

std::string QuoteText(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // A quote or a backslash gets a backslash before it, so a"b is written as "a\"b".
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 32 || byte >= 127) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

std::string RealText(double value) {
  char text[64];
  // to_chars without a format gives the shortest text that reads back as the same double, so 0.1
  // is written as 0.1 and 1e300 stays short.
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::string("nan");
}

std::optional<double> ParseReal(std::string_view word) {
  double value = 0;
  const char* first = word.data();
  // from_chars takes no plus sign; the writer never writes one, but a hand-written file may.
  if (!word.empty() && word[0] == '+') ++first;
  const auto [end, error] = std::from_chars(first, word.data() + word.size(), value);
  // The whole word must be used, so "1.5x" fails. A lone "+" leaves an empty range that from_chars
  // rejects.
  if (error != std::errc() || end != word.data() + word.size() || word.empty()) return std::nullopt;
  return value;
}

std::optional<int64_t> ParseInteger(std::string_view word) {
  int64_t value = 0;
  // No leading plus is skipped here, so "+3" fails while "-3" reads as -3.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || word.empty()) return std::nullopt;
  return value;
}

std::string HexText(const std::vector<uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const uint8_t byte : bytes) {
    // The high nibble comes first, so byte 0x3A gives "3A".
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
  }
  return text;
}

std::optional<std::vector<uint8_t>> ParseHex(std::string_view word) {
  // An odd length cannot hold whole bytes and fails. An empty word gives an empty block.
  if (word.size() % 2 != 0) return std::nullopt;
  std::vector<uint8_t> bytes;
  bytes.reserve(word.size() / 2);
  for (std::size_t at = 0; at < word.size(); at += 2) {
    const int high = HexDigit(word[at]);
    const int low = HexDigit(word[at + 1]);
    // Any character for which HexDigit answers below zero rejects the whole word.
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<uint8_t>(high * 16 + low));
  }
  return bytes;
}

}  // namespace standin
