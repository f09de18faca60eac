#include "Source/CodeWriting/UserTextInCode.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "PNFC/Strings/CodePage.h"
#include "PNFC/Strings/NoCaseCompare.h"
#include "Source/CNameTools.h"
#include "Source/CodeWriting/CExportRefused.h"

namespace CodeWriting {

namespace {

constexpr const char* kLineBreaks = "\r\n";

bool HoldsAnyOf(const TXString& text, const char* characters) {
  for (const char* c = characters; *c != '\0'; ++c)
    if (text.Find(*c) >= 0) return true;
  return false;
}

// A lead byte with no byte after it (a text cut inside a double-byte character) would
// take a literal's closing quote as its second byte: it is no character, and is left out.
TXString WithoutLoneLeadByteAtEnd(const TXString& text) {
  PNFC::Strings::ByteKindWalker walker;
  PNFC::Strings::ByteKind last = PNFC::Strings::ByteKind::kSingle;
  for (int32_t i = 0; i < text.GetLength(); ++i) last = walker.Next(static_cast<unsigned char>(text.GetText()[i]));
  if (last != PNFC::Strings::ByteKind::kLead) return text;
  return TXString(text.GetText(), text.GetLength() - 1);
}

// Whether the text's characters up to and including last end in "??/".
bool EndsWithTrigraphBackslash(const TXString& text, int32_t last) {
  constexpr char kTrigraph[] = "?\?/";
  constexpr int32_t kLength = sizeof(kTrigraph) - 1;
  return last + 1 >= kLength && std::memcmp(text.GetText() + last + 1 - kLength, kTrigraph, kLength) == 0;
}

// Whether the text holds a trigraph: "??" and one of the marks after it, which a C++14
// compiler reads as another character even inside an #include's quotes ("??=" as "#",
// "??/" as a backslash, "??'" as "^", ...).
bool HoldsTrigraph(const TXString& text) {
  const std::string bytes(text.GetText(), static_cast<std::size_t>(text.GetLength()));
  for (std::size_t at = bytes.find("?\?"); at != std::string::npos; at = bytes.find("?\?", at + 1))
    if (at + 2 < bytes.size() && std::strchr("=/'()!<>-", bytes[at + 2]) != nullptr) return true;
  return false;
}

// Typed escapes pass as typed in a user's text; a file name holds none, so each of its
// backslashes is a character of its own.
enum class EBackslashes { kTypedEscapes, kCharacters };

// Built in one pass over the characters of the code page in force: the second byte of
// a double-byte character is never taken for a quote or a backslash.
TXString RezLiteralOf(const TXString& text, EBackslashes backslashes) {
  std::string literal;
  literal.reserve(static_cast<std::size_t>(text.GetLength()) + 8);
  PNFC::Strings::ByteKindWalker walker;
  int32_t backslashesBefore = 0;  // the run of backslashes just before the current character
  bool endsInLeadByte = false;
  const char* bytes = text.GetText();
  for (int32_t i = 0; i < text.GetLength(); ++i) {
    const char c = bytes[i];
    const PNFC::Strings::ByteKind kind = walker.Next(static_cast<unsigned char>(c));
    const bool single = kind == PNFC::Strings::ByteKind::kSingle;
    endsInLeadByte = kind == PNFC::Strings::ByteKind::kLead;
    // The writer's own escapes. A typed backslash left unpaired before one would join
    // it (a typed "a\" and a line feed would become "a\\n", a backslash and an "n"
    // when read back): it is paired first.
    const char* escape = !single ? nullptr : c == '\r' ? "\\r" : c == '\n' ? "\\n" : nullptr;
    if (escape != nullptr && backslashesBefore % 2 != 0) literal += '\\';
    if (single && c == '\\' && backslashes == EBackslashes::kCharacters) {
      literal += "\\\\";
      continue;  // paired: it escapes nothing after it
    }
    if (single && c == '"' && backslashesBefore % 2 == 0)
      literal += "\\\"";
    else if (escape != nullptr)
      literal += escape;
    else
      literal += c;
    backslashesBefore = single && c == '\\' ? backslashesBefore + 1 : 0;
  }
  // A lead byte the text ends on is no character (WithoutLoneLeadByteAtEnd).
  if (endsInLeadByte) literal.pop_back();
  if (backslashesBefore % 2 != 0) literal += '\\';
  return TXString(literal.data(), static_cast<int32_t>(literal.size()));
}

}  // namespace

TXString RezLiteral(const TXString& text) { return RezLiteralOf(text, EBackslashes::kTypedEscapes); }

TXString RezFileNameLiteral(const TXString& name) { return RezLiteralOf(name, EBackslashes::kCharacters); }

TXString RezComment(const TXString& text) {
  TXString comment = text;
  comment.Replace("*/", "* /", false);
  comment.Replace("\r", " ", false);
  comment.Replace("\n", " ", false);
  return comment;
}

TXString PLSLiteral(const Formwright::CControlData& data, const char* what, const TXString& text) {
  if (HoldsAnyOf(text, kLineBreaks)) throw CExportRefused::LineBreakInText(data, what, text);
  return Formwright::CNameTools(WithoutLoneLeadByteAtEnd(text)).EscapeForPLS();
}

TXString PLSLiteral(const char* what, const TXString& text) {
  if (HoldsAnyOf(text, kLineBreaks)) throw CExportRefused::LineBreakInDialogText(what, text);
  return Formwright::CNameTools(WithoutLoneLeadByteAtEnd(text)).EscapeForPLS();
}

TXString CppLineComment(const TXString& text) {
  TXString comment = text;
  comment.Replace("\r", " ", false);
  comment.Replace("\n", " ", false);
  // A backslash followed only by blanks still joins the lines, and so does "??/", which
  // compilers in the ISO modes before C++17 read as a backslash.
  const int32_t last = comment.FindLastNotOf(" \t\v\f");
  if (last >= 0 && (comment.GetText()[last] == '\\' || EndsWithTrigraphBackslash(comment, last))) {
    comment = comment.Mid(0, last + 1);
    comment.Append('.');
  }
  return comment;
}

TXString CppIncludedName(const TXString& name) {
  if (HoldsAnyOf(name, "\"\r\n") || HoldsTrigraph(name)) throw CExportRefused::FileNameUnusable(name);
  return name;
}

void RefuseIncludedFileName(const char* what, const TXString& fileName,
                            std::initializer_list<const char*> includeLines) {
  for (const char* line : includeLines) {
    const char* open = std::strchr(line, '"');
    const char* close = open != nullptr ? std::strchr(open + 1, '"') : nullptr;
    if (close == nullptr) continue;
    const std::string included(open + 1, close);
    if (PNFC::Strings::CompareNoCase(fileName.GetText(), included.c_str()) == 0)
      throw CExportRefused::FileNameIncluded(what, fileName);
  }
}

}  // namespace CodeWriting
