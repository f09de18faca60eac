#include "Source/CodeWriting/PlanoScriptType.h"

#include <string_view>

#include "Source/CodeWriting/PlanoScriptReader.h"

namespace CodeWriting {

namespace {

constexpr std::string_view kArray = "ARRAY";
constexpr std::string_view kDynamicArray = "DYNARRAY";
constexpr std::string_view kOf = "OF";

// Reads the text from left to right; each step answers whether its part was there and
// moves past it.
class CTypeReader {
 public:
  explicit CTypeReader(const TXString& text) : reader_(text) {}

  // A type's form nests only in its last part, so the reader goes on from one OF to the
  // next instead of calling itself: however deep the nesting, the stack stays flat.
  bool ReadType() {
    while (true) {
      const std::string_view word = Word();
      if (SameWord(word, kArray)) {
        if (!reader_.Symbol("[") || !Ranges() || !reader_.Symbol("]") || !SameWord(Word(), kOf)) return false;
      } else if (SameWord(word, kDynamicArray)) {
        if (!reader_.Symbol("[")) return false;
        while (reader_.Symbol(",")) {
        }
        if (!reader_.Symbol("]") || !SameWord(Word(), kOf)) return false;
      } else {
        reader_.SkipBlanks();
        return IsName(word) && reader_.AtEnd();
      }
    }
  }

 private:
  // The word that stands next, after blanks; empty when none does.
  std::string_view Word() {
    reader_.SkipBlanks();
    return reader_.Word();
  }

  // DYNARRAY is no keyword, but a word of the type's own form: it names nothing.
  static bool IsName(std::string_view word) { return !SameWord(word, kDynamicArray) && IsPlanoScriptName(word); }

  bool Bound() {
    if (!reader_.Symbol("-")) reader_.Symbol("+");
    reader_.SkipBlanks();
    if (reader_.Digits() > 0) return true;
    return IsName(Word());
  }

  bool Ranges() {
    do {
      if (!Bound() || !reader_.Symbol("..") || !Bound()) return false;
    } while (reader_.Symbol(","));
    return true;
  }

  CPlanoScriptReader reader_;
};

}  // namespace

bool IsPlanoScriptType(const TXString& text) { return CTypeReader(text).ReadType(); }

}  // namespace CodeWriting
