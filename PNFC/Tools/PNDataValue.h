#pragma once
// One sized byte value of a data group. The bytes are what a stream stores; the name
// exists in memory only (a group names the values it stores) and the display text is
// a readable form made when the value is built.

#include <cstdint>
#include <vector>

#include "PNFC/Strings/TXString.h"

namespace PNFC::Tools {

class PNDataValue {
 public:
  // The byte itself.
  explicit PNDataValue(uint8_t number);
  // Four bytes in the module's byte order; the signed form decides an undecided order
  // by a signed comparison.
  explicit PNDataValue(int32_t number);
  explicit PNDataValue(uint32_t number);
  // The characters and a terminating zero byte.
  explicit PNDataValue(const TXString& text);
  explicit PNDataValue(const char* text);
  // A copy of count bytes.
  PNDataValue(const void* bytes, uint32_t count);
  // A flag would silently become a four-byte number; store flags as uint8_t.
  PNDataValue(bool) = delete;

  // The data and display text; the name stays behind with the group that holds the original.
  PNDataValue(const PNDataValue& other);
  PNDataValue& operator=(const PNDataValue& other);

  // The four zero bytes that a group answers for a value it does not hold. Its text
  // form is the empty text rather than three zero characters, so a text that an older
  // stream never stored reads as empty.
  static PNDataValue Missing();
  bool IsMissing() const { return missing_; }

  TXString GetName() const { return name_; }
  void SetName(const char* name) { name_ = name; }

  uint32_t GetSize() const { return static_cast<uint32_t>(data_.size()); }
  const uint8_t* GetData() const { return data_.data(); }
  const TXString& GetDisplayText() const { return text_; }

  // The first size - 1 bytes, zero bytes among them included.
  TXString GetString() const;
  // Size 1: the byte; sizes 2 and 4: the number read in the module's byte order; otherwise 0.
  uint32_t GetInt() const;

 private:
  friend class PNDataGroup;

  TXString name_;
  std::vector<uint8_t> data_;
  TXString text_;
  bool missing_ = false;
};

}  // namespace PNFC::Tools
