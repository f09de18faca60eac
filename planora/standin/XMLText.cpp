#include "planora/standin/XMLText.h"

#include <cstdint>

namespace standin {

namespace {

// Windows-1252 from 0x80 to 0x9F, the bytes where it differs from ISO 8859-1. The five
// bytes the code page leaves unassigned stand for the control characters of their own
// numbers, as Windows itself converts them, so every byte still round-trips.
constexpr uint16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

uint32_t CharacterOfByte(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? kWindows1252High[byte - 0x80] : byte;
}

// The byte that holds the character in Windows-1252, or '?' when none does.
char ByteOfCharacter(uint32_t code) {
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
  for (int i = 0; i < 32; ++i)
    if (kWindows1252High[i] == code) return static_cast<char>(0x80 + i);
  return '?';
}

void AppendUtf8(std::string& utf8, uint32_t code) {
  if (code < 0x80) {
    utf8 += static_cast<char>(code);
  } else if (code < 0x800) {
    utf8 += static_cast<char>(0xC0 | (code >> 6));
    utf8 += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    utf8 += static_cast<char>(0xE0 | (code >> 12));
    utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

std::string BytesToUtf8(std::string_view bytes) {
  std::string utf8;
  utf8.reserve(bytes.size());
  for (const char c : bytes) AppendUtf8(utf8, CharacterOfByte(static_cast<unsigned char>(c)));
  return utf8;
}

std::string Utf8ToBytes(std::string_view utf8) {
  std::string bytes;
  bytes.reserve(utf8.size());
  std::size_t at = 0;
  while (at < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || at + length > utf8.size()) {
      bytes += '?';  // a stray continuation byte or a cut sequence
      ++at;
      continue;
    }
    uint32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
    bool wellFormed = true;
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(utf8[at + i]);
      if ((next & 0xC0) != 0x80) wellFormed = false;
      code = (code << 6) | (next & 0x3F);
    }
    if (!wellFormed) {
      bytes += '?';
      ++at;
      continue;
    }
    bytes += ByteOfCharacter(code);
    at += length;
  }
  return bytes;
}

namespace {

bool IsNameStart(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}

bool IsNameCharacter(unsigned char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// Collects pugixml's output; its own layout never holds a carriage return, so every
// one that reaches the writer is part of a text.
class CollectingWriter : public pugi::xml_writer {
 public:
  explicit CollectingWriter(std::string& out) : out_(out) {}
  void write(const void* data, size_t size) override {
    const std::string_view chunk(static_cast<const char*>(data), size);
    for (const char c : chunk) {
      if (c == '\r')
        out_ += "&#13;";
      else
        out_ += c;
    }
  }

 private:
  std::string& out_;
};

}  // namespace

bool IsXMLName(std::string_view name) {
  if (name.empty() || !IsNameStart(static_cast<unsigned char>(name.front()))) return false;
  for (const char c : name)
    if (!IsNameCharacter(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string SerializeDocument(const pugi::xml_document& document) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  CollectingWriter writer(text);
  document.save(writer, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return text;
}

bool ParseDocument(std::string_view text, pugi::xml_document& into) {
  // A text that is only blanks is kept when it is all an element holds; the blanks
  // that lay the elements out are not texts. Read as a fragment, text beside the root
  // becomes a node (instead of being dropped unseen), so it can be refused below.
  constexpr unsigned int kOptions = pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_fragment;
  pugi::xml_document parsed;
  const pugi::xml_parse_result result = parsed.load_buffer(text.data(), text.size(), kOptions, pugi::encoding_auto);
  if (!result) return false;
  // A document has exactly one root element and no text outside it.
  int roots = 0;
  for (const pugi::xml_node node : parsed.children()) {
    if (node.type() == pugi::node_element)
      ++roots;
    else if (node.type() != pugi::node_declaration && node.type() != pugi::node_doctype &&
             node.type() != pugi::node_comment && node.type() != pugi::node_pi)
      return false;
  }
  if (roots != 1) return false;
  into.reset(parsed);
  return true;
}

}  // namespace standin
