// Character classes, hexadecimal bytes, the number test and text splitting.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PNFC/Tools/TextUtilities.h"

using namespace PNFC::Tools;

namespace {

TEST(TextUtilitiesTest, ByteToHex) {
  const struct {
    uint8_t byte;
    const char* hex;
  } cases[] = {{0x00, "00"}, {0x0A, "0A"}, {0x1F, "1F"}, {0xF0, "F0"}, {0xFF, "FF"}};
  for (const auto& c : cases) EXPECT_STREQ(ByteToHex(c.byte).GetText(), c.hex) << int(c.byte);
}

TEST(TextUtilitiesTest, WhitespaceIsTabLineFeedReturnAndBlankOnly) {
  for (const char c : {'\t', '\n', '\r', ' '}) EXPECT_TRUE(IsWhitespaceChar(c)) << int(c);
  for (const char c : {'\v', '\f', '\0', 'a', '_', static_cast<char>(0xA0)})
    EXPECT_FALSE(IsWhitespaceChar(c)) << int(c);
}

TEST(TextUtilitiesTest, DigitsAreTheAsciiDigitsOnly) {
  for (const char c : {'0', '5', '9'}) EXPECT_TRUE(IsDigitChar(c)) << c;
  // The neighbours of the range, a letter and a byte above ASCII (negative as char).
  for (const char c : {'/', ':', 'a', ' ', static_cast<char>(0xB2)}) EXPECT_FALSE(IsDigitChar(c)) << int(c);
}

TEST(TextUtilitiesTest, IdentifierCharactersAreAsciiLettersDigitsAndUnderscore) {
  for (const char c : {'0', '9', 'A', 'Z', 'a', 'z', '_'}) EXPECT_TRUE(IsIdentifierChar(c)) << c;
  // The neighbours of each range, a blank, a hyphen and a byte above ASCII (negative as char).
  for (const char c : {'/', ':', '@', '[', '`', '{', ' ', '-', static_cast<char>(0xC4)})
    EXPECT_FALSE(IsIdentifierChar(c)) << int(c);
}

TEST(TextUtilitiesTest, StartsWithNumber) {
  const struct {
    const char* text;
    bool expected;
  } cases[] = {
      {"1", true},    {"42abc", true}, {"-1", true},  {"+7", true},   {".5", true},
      {"0x1F", true}, {"", false},     {"-", false},  {"+", false},   {".", false},
      {"-.5", false}, {"a1", false},   {" 1", false}, {"--1", false}, {"-a", false},
  };
  for (const auto& c : cases) EXPECT_EQ(StartsWithNumber(TXString(c.text)), c.expected) << '"' << c.text << '"';
}

std::vector<std::string> Split(const char* text, const char* delimiters, uint32_t count) {
  std::vector<TXString> tokens{TXString("left over")};
  SplitText(TXString(text), tokens, delimiters, count);
  std::vector<std::string> result;
  for (const TXString& token : tokens) result.emplace_back(token.GetText(), static_cast<size_t>(token.GetLength()));
  return result;
}

TEST(TextUtilitiesTest, SplitText) {
  using Tokens = std::vector<std::string>;
  const struct {
    const char* text;
    const char* delimiters;
    uint32_t count;
    Tokens expected;
  } cases[] = {
      {"a;;b;", ";", 1, {"a", "", "b"}},  // the empty token after the last delimiter is dropped
      {";", ";", 1, {""}},
      {"", ";", 1, {}},
      {"abc", ";", 1, {"abc"}},
      {";a", ";", 1, {"", "a"}},
      {"a|1|2;b", ";|", 2, {"a", "1", "2", "b"}},
      {"a|1;b", ";|", 1, {"a|1", "b"}},  // only the first count delimiters count
      {"a;b", nullptr, 0, {"a;b"}},
      {"l1\r\n\nl2\n", "\r\n", 2, {"l1", "", "", "l2"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Split(c.text, c.delimiters, c.count), c.expected)
        << '"' << c.text << "\" at " << (c.delimiters != nullptr ? c.delimiters : "(none)");
}

}  // namespace
