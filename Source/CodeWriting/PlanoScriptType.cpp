#include "Source/CodeWriting/PlanoScriptType.h"

#include <cctype>
#include <cstddef>
#include <string_view>

#include "PNFC/Tools/TextUtilities.h"
#include "Source/CodeWriting/ReservedNames.h"

namespace CodeWriting {

namespace {

constexpr std::string_view kArray = "ARRAY";
constexpr std::string_view kDynamicArray = "DYNARRAY";
constexpr std::string_view kOf = "OF";

using PNFC::Tools::IsIdentifierChar;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool SameWord(std::string_view word, std::string_view other) {
  if (word.size() != other.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(word[i])) != std::tolower(static_cast<unsigned char>(other[i])))
      return false;
  return true;
}

// Reads the text from left to right; each step answers whether its part was there and
// moves past it.
class CTypeReader {
 public:
  explicit CTypeReader(std::string_view text) : text_(text) {}

  // A type's form nests only in its last part, so the reader goes on from one OF to the
  // next instead of calling itself: however deep the nesting, the stack stays flat.
  bool ReadType() {
    while (true) {
      const std::string_view word = Word();
      if (SameWord(word, kArray)) {
        if (!Symbol("[") || !Ranges() || !Symbol("]") || !SameWord(Word(), kOf)) return false;
      } else if (SameWord(word, kDynamicArray)) {
        if (!Symbol("[")) return false;
        while (Symbol(",")) {
        }
        if (!Symbol("]") || !SameWord(Word(), kOf)) return false;
      } else {
        SkipBlanks();
        return IsName(word) && at_ == text_.size();
      }
    }
  }

 private:
  void SkipBlanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
  }

  // The word that stands next, after blanks; empty when none does.
  std::string_view Word() {
    SkipBlanks();
    const std::size_t begin = at_;
    if (at_ < text_.size() && IsIdentifierChar(text_[at_]) && !IsDigit(text_[at_]))
      while (at_ < text_.size() && IsIdentifierChar(text_[at_])) ++at_;
    return text_.substr(begin, at_ - begin);
  }

  bool Symbol(std::string_view symbol) {
    SkipBlanks();
    if (text_.substr(at_, symbol.size()) != symbol) return false;
    at_ += symbol.size();
    return true;
  }

  static bool IsName(std::string_view word) {
    if (word.empty() || SameWord(word, kDynamicArray)) return false;
    return !IsPlanoScriptKeyword(TXString(word.data(), static_cast<int32_t>(word.size())));
  }

  bool Bound() {
    if (!Symbol("-")) Symbol("+");
    SkipBlanks();
    if (at_ < text_.size() && IsDigit(text_[at_])) {
      while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
      return true;
    }
    return IsName(Word());
  }

  bool Ranges() {
    do {
      if (!Bound() || !Symbol("..") || !Bound()) return false;
    } while (Symbol(","));
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

bool IsPlanoScriptType(const TXString& text) {
  return CTypeReader(std::string_view(text.GetText(), static_cast<std::size_t>(text.GetLength()))).ReadType();
}

}  // namespace CodeWriting
