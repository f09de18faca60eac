/*
 * Gives the services short ways into the current drawing's content, converts between std::string
 * and strings counted by a first byte, and tells drawn objects apart from records, formats and
 * data blocks.
 */
#include "planora/standin/DrawingAccess.h"

#include <algorithm>
#include <cstring>

namespace standin {

DrawingContent& CurrentContent() { return CurrentDrawing().Content(); }

DrawingObject* FindObject(Planora::HostHandle handle) {
  return handle == nullptr ? nullptr : CurrentContent().Find(handle);
}

// The first byte is the length, so a result holds at most 255 characters; null gives empty.
std::string FromCounted(const unsigned char* counted) {
  if (counted == nullptr) return {};
  return std::string(reinterpret_cast<const char*>(counted + 1), counted[0]);
}

// Longer text is cut to limit or 255 characters, whichever is smaller.
void ToCounted(std::string_view text, unsigned char* counted, std::size_t limit) {
  if (counted == nullptr) return;
  const std::size_t length = std::min({text.size(), limit, std::size_t{255}});
  counted[0] = static_cast<unsigned char>(length);
  if (length > 0) std::memcpy(counted + 1, text.data(), length);
}

bool IsDrawn(const DrawingObject& object) {
  return !object.isDataBlock && object.type != ObjectType::kRecord && object.type != ObjectType::kRecordFormat;
}

}  // namespace standin
