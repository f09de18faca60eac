#include "planora/standin/InterfaceTexts.h"

#include <cstdint>

#include "PNFC/Strings/TXString.h"

namespace standin {

std::string TextOf(const TXString& text) {
  const char* bytes = text.GetText();
  return bytes == nullptr ? std::string() : std::string(bytes, static_cast<std::size_t>(text.GetLength()));
}

bool AssignText(TXString* out, std::string_view text) {
  if (out == nullptr) return false;
  out->Assign(text.data(), static_cast<int32_t>(text.size()));
  return true;
}

}  // namespace standin
