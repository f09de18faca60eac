/*
 * Holds one field's value under a normalised type, with a union for the numeric groups and owned
 * buffers for text. Each typed getter and setter first compares the group of type_ with its own,
 * so a mismatch answers false untouched. SetText keeps its own copy in text_. GetText builds a
 * fresh terminated copy in textCopy_ on each call.
 */
#include "PNFC/Records/TFieldValue.h"

#include <cstring>
#include <new>

#include "PNFC/Records/RecordTypes.h"

namespace {

// The number style that lengths always take.
constexpr uint8_t kLengthStyle = 5;

}  // namespace

int32_t NormalisedFieldType(int32_t fieldType) {
  switch (fieldType) {
    case 5:
      return 4;
    case 6:
      return 1;
    default:
      // For example, 5 gives 4, 6 gives 1, 12 (no group) gives 1, and 17 stays 17.
      return FieldGroupOf(fieldType) == FieldGroup::kNone ? 1 : fieldType;
  }
}

TFieldValue::TFieldValue(int32_t type, uint8_t style, uint8_t accuracy)
    : type_(NormalisedFieldType(type)), style_(style), accuracy_(accuracy) {
  // Tested on the normalised type, so style 5 is forced after normalising. A type 10 built with
  // style 2 keeps style 5.
  if (IsLengthFieldType(type_)) style_ = kLengthStyle;
}

TFieldValue::~TFieldValue() = default;

void TFieldValue::SetStyleAndAccuracy(uint8_t style, uint8_t accuracy) {
  style_ = style;
  accuracy_ = accuracy;
}

bool TFieldValue::GetLong(int32_t& value) const {
  if (FieldGroupOf(type_) != FieldGroup::kInteger) return false;
  value = value_.integer;
  return true;
}

bool TFieldValue::SetLong(int32_t value) {
  if (FieldGroupOf(type_) != FieldGroup::kInteger) return false;
  value_.integer = value;
  return true;
}

bool TFieldValue::GetBool(bool& value) const {
  if (FieldGroupOf(type_) != FieldGroup::kBoolean) return false;
  // Any nonzero byte reads as true, not only 1.
  value = value_.byte != 0;
  return true;
}

bool TFieldValue::SetBool(bool value) {
  if (FieldGroupOf(type_) != FieldGroup::kBoolean) return false;
  value_.byte = value ? 1 : 0;
  return true;
}

bool TFieldValue::GetReal(double& value) const {
  if (FieldGroupOf(type_) != FieldGroup::kReal) return false;
  value = value_.real;
  return true;
}

bool TFieldValue::SetReal(double value) {
  if (FieldGroupOf(type_) != FieldGroup::kReal) return false;
  value_.real = value;
  return true;
}

bool TFieldValue::GetLongPair(int32_t& first, int32_t& second) const {
  if (FieldGroupOf(type_) != FieldGroup::kPair) return false;
  first = value_.pair[0];
  second = value_.pair[1];
  return true;
}

bool TFieldValue::SetLongPair(int32_t first, int32_t second) {
  if (FieldGroupOf(type_) != FieldGroup::kPair) return false;
  value_.pair[0] = first;
  value_.pair[1] = second;
  return true;
}

bool TFieldValue::HoldsText() const { return FieldGroupOf(type_) == FieldGroup::kText; }

bool TFieldValue::GetText(const char*& text, int32_t& length) {
  if (!HoldsText()) return false;
  // Resetting frees the copy from the previous call, so a pointer handed out earlier dangles from
  // here on. The extra byte holds the terminator, so an empty text yields a one-byte empty string.
  textCopy_.reset(new (std::nothrow) char[static_cast<std::size_t>(textLength_) + 1]);
  if (textCopy_ == nullptr) {
    text = nullptr;
    length = 0;
    return false;
  }
  if (textLength_ > 0) std::memcpy(textCopy_.get(), text_.get(), static_cast<std::size_t>(textLength_));
  textCopy_[textLength_] = '\0';
  text = textCopy_.get();
  length = textLength_;
  return true;
}

bool TFieldValue::SetText(const char* bytes, int32_t length) {
  if (!HoldsText() || length < 0 || (bytes == nullptr && length > 0)) return false;
  std::unique_ptr<char[]> copy(new (std::nothrow) char[static_cast<std::size_t>(length) + 1]);
  if (copy == nullptr) {
    // A failed allocation also drops the old text, so the holder is left with none.
    text_.reset();
    textLength_ = 0;
    return false;
  }
  if (length > 0) std::memcpy(copy.get(), bytes, static_cast<std::size_t>(length));
  // Ownership moves only after the copy is complete, so the old text is freed just here.
  text_ = std::move(copy);
  textLength_ = length;
  return true;
}
