#pragma once
// The words of a drawing file (see DRAWING-FORMAT.md): quoted texts with their
// escapes, reals written so that they read back as the same double, integers, hex.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "planora/standin/QuotedWords.h"

namespace standin {

using DrawingWord = QuotedWord;

// The words of a line (QuotedWords.h, with backslash escapes), or an error for a text
// without its closing quote, a bad escape, or a quote out of place.
struct DrawingLineWords {
  std::vector<DrawingWord> words;
  std::string error;
};
DrawingLineWords SplitDrawingLine(std::string_view line);

std::string QuoteText(std::string_view text);
std::string RealText(double value);
std::optional<double> ParseReal(std::string_view word);
std::optional<int64_t> ParseInteger(std::string_view word);

std::string HexText(const std::vector<uint8_t>& bytes);
std::optional<std::vector<uint8_t>> ParseHex(std::string_view word);

}  // namespace standin
