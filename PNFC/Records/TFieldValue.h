#pragma once
// The value of one record field, typed as the field is. A holder reads or writes a
// field only when its type equals the field's type, so the constructor brings the
// given type to the form fields use (see NormalisedFieldType) and never keeps one
// that cannot be read or written.

#include <cstdint>
#include <memory>

// The type a holder keeps for a given type: 6 becomes 1, 5 becomes 4, and everything
// outside the readable types (0, 12, 13, 15, above 22, negative) becomes 1.
int32_t NormalisedFieldType(int32_t fieldType);

class TFieldValue {
 public:
  // Style and accuracy are kept as given, except that the length types 7, 10 and 11
  // take style 5. The value starts at zero (false, no text).
  TFieldValue(int32_t type, uint8_t style, uint8_t accuracy);
  ~TFieldValue();

  TFieldValue(const TFieldValue&) = delete;
  TFieldValue& operator=(const TFieldValue&) = delete;

  int32_t GetType() const { return type_; }
  uint8_t GetStyle() const { return style_; }
  uint8_t GetAccuracy() const { return accuracy_; }
  // A read refreshes them from the field's entry.
  void SetStyleAndAccuracy(uint8_t style, uint8_t accuracy);

  // Each typed accessor answers false, and changes nothing, for a holder of another type.
  bool GetLong(int32_t& value) const;  // types 1 and 16
  bool SetLong(int32_t value);
  bool GetBool(bool& value) const;  // type 2
  bool SetBool(bool value);
  bool GetReal(double& value) const;  // types 3, 7, 10, 11, 20, 21, 22
  bool SetReal(double value);
  bool GetLongPair(int32_t& first, int32_t& second) const;  // type 17
  bool SetLongPair(int32_t first, int32_t second);

  // Text types 4, 8, 9, 14, 18, 19. GetText hands out a terminated copy that lives
  // until the next GetText or the holder's end; null, 0 and false when it cannot be made.
  bool GetText(const char*& text, int32_t& length);
  // Replaces the text by a copy of the bytes. A failed allocation leaves no text and answers false.
  bool SetText(const char* bytes, int32_t length);
  // The text as it is held, not terminated (for the record writer).
  const char* TextBytes() const { return text_.get(); }
  int32_t TextLength() const { return textLength_; }

  // The value as Planora shows it, a counted string of at most 255 characters
  // written to countedOut (256 bytes), and the way back from such a text.
  bool GetAsText(unsigned char* countedOut) const;
  bool SetFromText(const unsigned char* countedText);

 private:
  bool HoldsText() const;

  union Value {
    int32_t integer;
    uint8_t byte;
    double real;
    int32_t pair[2];
  };

  // Every byte zero, whichever member is read first (the first member alone is four bytes).
  Value value_{.real = 0.0};
  int32_t type_;
  uint8_t style_;
  uint8_t accuracy_;
  int32_t textLength_ = 0;
  std::unique_ptr<char[]> text_;
  std::unique_ptr<char[]> textCopy_;
};
