#pragma once
// Reads a user's text from left to right as PlanoScript reads its words, for the readers
// of what may stand in a generated script (NumberExpression, PlanoScriptType): blanks
// are spaces and tabs; a word is a letter or an underscore, then letters, digits and
// underscores (the framework's identifier characters); the language ignores the letter
// case of its words. Each step answers what it found and moves past it; nothing is
// skipped unasked, so a reader decides itself where blanks may stand.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "PNFC/Strings/TXString.h"

namespace CodeWriting {

// Whether PlanoScript reads the two words as one word.
bool SameWord(std::string_view word, std::string_view other);

// Whether the word can name a value or a type: a word that is no keyword of PlanoScript.
bool IsPlanoScriptName(std::string_view word);

class CPlanoScriptReader {
 public:
  // The reader keeps a view of the text: the text must outlive it.
  explicit CPlanoScriptReader(std::string_view text) : text_(text) {}
  explicit CPlanoScriptReader(const TXString& text)
      : text_(text.GetText(), static_cast<std::size_t>(text.GetLength())) {}

  bool AtEnd() const { return at_ == text_.size(); }
  // Whether c stands next.
  bool NextIs(char c) const { return !AtEnd() && text_[at_] == c; }
  bool NextIsDigit() const;
  // Whether a word begins next.
  bool NextBeginsWord() const;
  // Whether what stands next would continue a word or a number: a letter, a digit, an
  // underscore or a decimal point ("12px", "1.2.3" are no words and no numbers).
  bool NextContinuesWordOrNumber() const;

  void SkipBlanks();
  // Moves past c when it stands next.
  bool Take(char c);
  // Moves past the symbol when it stands next after blanks (the blanks are passed either way).
  bool Symbol(std::string_view symbol);
  // The word that stands next, moved past; empty when none does.
  std::string_view Word();
  // Moves past the digits that stand next, answering how many there were.
  int32_t Digits();

  // Where the reader stands, and the text read from an earlier place up to it.
  std::size_t Position() const { return at_; }
  std::string_view Since(std::size_t position) const { return text_.substr(position, at_ - position); }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace CodeWriting
