#pragma once
// The XML text of the stand-in's documents, on pugixml.
//
// Files and buffers hold UTF-8 with the declaration <?xml version="1.0"
// encoding="UTF-8"?>, one element per line indented by tabs, an element that holds
// only text on one line, and "\n" line ends. Texts and attribute values come back
// exactly as they were set: markup characters are escaped, and a carriage return is
// written as a character reference, since a parser turns a raw one into a line feed.
//
// The modules' texts are bytes, one per character, in the code page Planora uses for
// narrow text on Western systems: Windows-1252. At the interface each byte is the
// character it stands for there ("\x80" is the euro sign U+20AC, "\xE9" is U+00E9); the
// five bytes Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// control characters of their own numbers, as Windows converts them. So every text
// round-trips byte for byte and every file is valid UTF-8. A character of a file read
// by the stand-in that Windows-1252 cannot hold (U+0100 and beyond, apart from its
// 27 characters there, and U+0080 to U+009F apart from those five) reads as '?'.

#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace standin {

std::string BytesToUtf8(std::string_view bytes);
std::string Utf8ToBytes(std::string_view utf8);

// An XML name (of an element or an attribute), in UTF-8: what a well-formed document allows.
bool IsXMLName(std::string_view name);

std::string SerializeDocument(const pugi::xml_document& document);

// Parses a whole document (any encoding pugixml recognises; UTF-8 without a mark).
// False unless it is well formed with exactly one root element; into is then untouched.
bool ParseDocument(std::string_view text, pugi::xml_document& into);

}  // namespace standin
