/*
 * Implements the reader's steps over a view of the user's text. Each step tests the character at
 * the current position and moves on only past what matched. The free functions compare words
 * without regard to letter case and keep keywords from counting as names.
 */
#include "Source/CodeWriting/PlanoScriptReader.h"

#include "PNFC/Tools/TextUtilities.h"
#include "Source/CodeWriting/ReservedNames.h"

namespace CodeWriting {

namespace {

using PNFC::Tools::IsDigitChar;
using PNFC::Tools::IsIdentifierChar;

TXString AsText(std::string_view word) { return TXString(word.data(), static_cast<int32_t>(word.size())); }

bool BeginsWord(char c) { return IsIdentifierChar(c) && !IsDigitChar(c); }

}  // namespace

bool SameWord(std::string_view word, std::string_view other) {
  // Sizes are compared first, so words of different lengths never reach the case-insensitive
  // comparison.
  return word.size() == other.size() && AsText(word).CompareNoCase(AsText(other).GetText()) == 0;
}

bool IsPlanoScriptName(std::string_view word) {
  return !word.empty() && BeginsWord(word.front()) && !IsPlanoScriptKeyword(AsText(word));
}

bool CPlanoScriptReader::NextIsDigit() const { return !AtEnd() && IsDigitChar(text_[at_]); }

bool CPlanoScriptReader::NextBeginsWord() const { return !AtEnd() && BeginsWord(text_[at_]); }

bool CPlanoScriptReader::NextContinuesWordOrNumber() const {
  // The decimal point counts here, so in "1.2.3" the number read stops at "1.2" and the caller
  // sees a following "." and rejects it.
  return !AtEnd() && (IsIdentifierChar(text_[at_]) || text_[at_] == '.');
}

void CPlanoScriptReader::SkipBlanks() {
  while (NextIs(' ') || NextIs('\t')) ++at_;
}

bool CPlanoScriptReader::Take(char c) {
  if (!NextIs(c)) return false;
  ++at_;
  return true;
}

bool CPlanoScriptReader::Symbol(std::string_view symbol) {
  SkipBlanks();
  // The position never passes the text's end, so substr does not throw. Near the end it gives a
  // shorter view, which cannot equal the symbol. Blanks stay passed even when nothing matches.
  if (text_.substr(at_, symbol.size()) != symbol) return false;
  at_ += symbol.size();
  return true;
}

std::string_view CPlanoScriptReader::Word() {
  const std::size_t begin = at_;
  if (NextBeginsWord())
    while (!AtEnd() && IsIdentifierChar(text_[at_])) ++at_;
  return Since(begin);
}

int32_t CPlanoScriptReader::Digits() {
  int32_t count = 0;
  for (; NextIsDigit(); ++at_) ++count;
  return count;
}

}  // namespace CodeWriting
