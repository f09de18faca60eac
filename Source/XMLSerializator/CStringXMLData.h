#pragma once
// The program's own XML buffer: a text in memory that Planora's XML service writes a
// document into, or parses one from. Planora calls it through the buffer interface's
// table, so the object begins with that interface and has no virtual operation of its
// own (which would put another table in front of it).

#include <cstdint>

#include "PNFC/Strings/TXString.h"
#include "planora/contract/XMLInterfaces.h"

namespace Serializator {

class CStringXMLData : public Planora::Filing::IXMLFileIOBuffer {
 public:
  CStringXMLData();
  explicit CStringXMLData(const TXString& text);
  ~CStringXMLData();

  CStringXMLData(const CStringXMLData&) = delete;
  CStringXMLData& operator=(const CStringXMLData&) = delete;

  // The text's length in bytes.
  int32_t GetDataSize(uint32_t* size) const;
  // The first min(size, length) bytes of the text, without a terminating zero. There is
  // no read position: every call copies from the start.
  int32_t GetData(char* buffer, uint32_t size) const;
  // Appends the bytes up to the first zero among them. Non-zero only when the text
  // could not take them, so a document is never handed over cut short.
  int32_t SetData(const char* data, uint32_t length);

  TXString GetString() const { return text_; }

 private:
  TXString text_;
};

}  // namespace Serializator
