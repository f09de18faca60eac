/*
 * Backs Planora's XML buffer interface with a TXString: the three Serve functions in kBufferOps
 * cast the interface pointer back to the object and call its methods, so the interface must sit at
 * the object's own address. Reads copy from the start of the text on every call; writes append, so
 * a document handed over in several pieces builds up in order.
 */
#include "Source/XMLSerializator/CStringXMLData.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace Serializator {

using Planora::Filing::IXMLFileIOBuffer;
using Planora::Filing::IXMLFileIOBufferOps;

namespace {

// Valid only for buffers made as CStringXMLData, since only they carry kBufferOps.
CStringXMLData* Self(IXMLFileIOBuffer* face) { return static_cast<CStringXMLData*>(face); }

int32_t PN_STDCALL ServeGetDataSize(IXMLFileIOBuffer* self, uint32_t* size) { return Self(self)->GetDataSize(size); }

int32_t PN_STDCALL ServeGetData(IXMLFileIOBuffer* self, char* buffer, uint32_t size) {
  return Self(self)->GetData(buffer, size);
}

int32_t PN_STDCALL ServeSetData(IXMLFileIOBuffer* self, const char* data, uint32_t length) {
  return Self(self)->SetData(data, length);
}

// Planora never destroys the buffer: its owner does, on its own stack.
const IXMLFileIOBufferOps kBufferOps = {nullptr, &ServeGetDataSize, &ServeGetData, &ServeSetData};

constexpr int32_t kCouldNotAppend = 1;

}  // namespace

CStringXMLData::CStringXMLData() : IXMLFileIOBuffer{&kBufferOps} {}

CStringXMLData::CStringXMLData(const TXString& text) : IXMLFileIOBuffer{&kBufferOps}, text_(text) {}

CStringXMLData::~CStringXMLData() = default;

int32_t CStringXMLData::GetDataSize(uint32_t* size) const {
  if (size != nullptr) *size = static_cast<uint32_t>(text_.GetLength());
  return 0;
}

int32_t CStringXMLData::GetData(char* buffer, uint32_t size) const {
  const uint32_t count = std::min(size, static_cast<uint32_t>(text_.GetLength()));
  if (buffer != nullptr && count > 0) std::memcpy(buffer, text_.GetText(), count);
  return 0;
}

int32_t CStringXMLData::SetData(const char* data, uint32_t length) {
  if (data == nullptr) return 0;
  const char* end = static_cast<const char*>(std::memchr(data, 0, length));
  // Without a zero, all length bytes count: for data "ab\0c" with length 4, two bytes are
  // appended.
  const uint64_t count = end != nullptr ? static_cast<uint64_t>(end - data) : length;
  if (count == 0) return 0;
  // Refuses any piece that would take the text's length past the int32_t maximum.
  if (count > static_cast<uint64_t>(std::numeric_limits<int32_t>::max() - text_.GetLength())) return kCouldNotAppend;
  const int32_t before = text_.GetLength();
  const TXString piece(data, static_cast<int32_t>(count));
  text_.Append(piece.GetText());
  return text_.GetLength() == before + static_cast<int32_t>(count) ? 0 : kCouldNotAppend;
}

}  // namespace Serializator
