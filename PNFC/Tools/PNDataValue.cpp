// The value kinds, their display texts, and reading a value back as text or number.

#include "PNFC/Tools/PNDataValue.h"

#include <charconv>
#include <string>

#include "PNFC/Tools/ByteOrder.h"
#include "PNFC/Tools/LittleEndian.h"

namespace PNFC::Tools {

namespace {

// "%d" of the number, without a formatted print: every value of a stream gets one.
TXString DecimalText(int32_t number) {
  char digits[16];
  const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, number);
  return TXString(digits, static_cast<int32_t>(end.ptr - digits));
}

}  // namespace

PNDataValue::PNDataValue(uint8_t number) : data_{number}, text_(DecimalText(number)) {}

PNDataValue::PNDataValue(int32_t number) : data_(4) {
  StoreLittleEndian32(data_.data(), static_cast<uint32_t>(ApplyByteOrderSigned32(number)));
  text_ = DecimalText(number);
}

PNDataValue::PNDataValue(uint32_t number) : data_(4) {
  StoreLittleEndian32(data_.data(), ApplyByteOrder32(number));
  text_ = DecimalText(static_cast<int32_t>(number));
}

PNDataValue::PNDataValue(const TXString& text)
    : data_(reinterpret_cast<const uint8_t*>(text.GetText()),
            reinterpret_cast<const uint8_t*>(text.GetText()) + text.GetLength() + 1),
      text_(text) {}

PNDataValue::PNDataValue(const char* text) : PNDataValue(TXString(text)) {}

PNDataValue::PNDataValue(const void* bytes, uint32_t count) {
  if (bytes != nullptr && count > 0) {
    const auto* first = static_cast<const uint8_t*>(bytes);
    data_.assign(first, first + count);
  }
  // "%X" of each byte, so a byte below 16 gives one digit. Collected first and
  // assigned once: a read value may be large, and the string grows in small steps.
  static const char kDigits[] = "0123456789ABCDEF";
  std::string hex = "0x";
  hex.reserve(2 + 2 * data_.size());
  for (const uint8_t byte : data_) {
    if (byte >= 16) hex.push_back(kDigits[byte >> 4]);
    hex.push_back(kDigits[byte & 15]);
  }
  text_ = hex.c_str();
}

PNDataValue::PNDataValue(const PNDataValue& other) : data_(other.data_), text_(other.text_), missing_(other.missing_) {}

PNDataValue& PNDataValue::operator=(const PNDataValue& other) {
  if (this != &other) {
    data_ = other.data_;
    text_ = other.text_;
    missing_ = other.missing_;
  }
  return *this;
}

PNDataValue PNDataValue::Missing() {
  PNDataValue value(int32_t{0});
  value.missing_ = true;
  return value;
}

TXString PNDataValue::GetString() const {
  TXString result;
  if (missing_ || data_.empty()) return result;
  // Sized first and then filled: the constructors that take a pointer stop at the
  // first zero byte, and the stored text may hold zeros.
  const int32_t length = static_cast<int32_t>(data_.size() - 1);
  result.AssignRepeated('\0', length);
  for (int32_t i = 0; i < result.GetLength(); ++i) result.SetAt(i, static_cast<char>(data_[static_cast<size_t>(i)]));
  return result;
}

uint32_t PNDataValue::GetInt() const {
  switch (data_.size()) {
    case 1:
      return data_[0];
    case 2:
      return ApplyByteOrder16(LoadLittleEndian16(data_.data()));
    case 4:
      return ApplyByteOrder32(LoadLittleEndian32(data_.data()));
    default:
      return 0;
  }
}

}  // namespace PNFC::Tools
