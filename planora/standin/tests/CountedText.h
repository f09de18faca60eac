#pragma once
// The bytes of a counted string, a length byte and then the characters, as the host's
// services take names and texts; the tests keep their texts under 256 characters.

#include <algorithm>
#include <string>
#include <vector>

inline std::vector<unsigned char> Counted(const std::string& text) {
  std::vector<unsigned char> counted(1 + text.size());
  counted[0] = static_cast<unsigned char>(text.size());
  std::copy(text.begin(), text.end(), counted.begin() + 1);
  return counted;
}
