#pragma once
// Texts that cross the stand-in's interfaces in the module's string objects. They are
// read and filled by the contract's layout (planora/contract/StringObjects.h), as
// Planora does, never through the module's code: a filled string keeps the module's
// memory rules, its buffer tagged so the module frees it as its own.

#include <string>
#include <string_view>
#include <vector>

class TXString;
class TXStringArray;

namespace standin {

// The bytes of a string the module passed; a text may hold any byte but its zero.
std::string TextOf(const TXString& text);

// The counted view of a string the module passed: its length byte, then the first
// 255 characters at most.
const unsigned char* CountedOf(const TXString& text);

// The texts of a string array the module passed, in order.
std::vector<std::string> TextsOf(const TXStringArray& texts);

// Sets the module's string to the text, up to its first zero byte, as the string's own
// assignment would; a text no buffer can be had for leaves the string as it was.
// False when out is null.
bool AssignText(TXString* out, std::string_view text);

}  // namespace standin
