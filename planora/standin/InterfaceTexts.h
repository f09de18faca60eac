#pragma once
// Texts that cross the stand-in's interfaces in the framework's string objects: the
// module's strings are read as bytes, and answers are written into the module's own
// string object, which keeps its memory rules.

#include <string>
#include <string_view>

class TXString;

namespace standin {

// The bytes of a string the module passed; a text may hold any byte but its zero.
std::string TextOf(const TXString& text);

// Sets the module's string to the text; false when out is null.
bool AssignText(TXString* out, std::string_view text);

}  // namespace standin
