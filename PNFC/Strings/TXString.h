#pragma once
// The framework's one string type: narrow bytes kept in two views of one buffer at
// all times, the zero-terminated text for the program and the counted string
// (length byte first) that most Planora services take. The buffer is
//   [tag][length byte = min(length, 255)][text ...][0]
// where the tag says whose memory it is: the object's own storage while the text is
// small, Planora's memory while a callback is set, the C run-time heap otherwise.
//
// Planora's interfaces receive and fill these objects by the contract's layout
// (Planora::StringObjectLayout), so the fields below keep its order and sizes.

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "PNFC/Strings/DebugObject.h"
#include "PNFC/Strings/PrintfFormat.h"
#include "planora/contract/StringObjects.h"

class TXString : public TDebugObject {
 public:
  // Empty, with room for 30 characters in the object itself.
  TXString();
  // A null text is the empty string.
  TXString(const char* text);  // NOLINT: converting on purpose, strings are built from literals everywhere
  TXString(const TXString& other);
  explicit TXString(const unsigned char* counted);
  // At most count characters of text; fewer when the text ends first.
  TXString(const char* text, int32_t count);
  // The entry of a Planora string list (flag 2).
  TXString(int32_t listId, int32_t index);
  ~TXString() override;

  TXString& operator=(const TXString& other);
  TXString& operator=(const char* text);

  // ---- Reading ----------------------------------------------------------------

  const char* GetText() const;
  int32_t GetLength() const { return length_; }
  int32_t GetCapacity() const { return capacity_; }
  // Whether the buffer is the object's own storage rather than a heap block.
  bool IsInline() const;

  // The counted view: the length byte, then the first 255 characters at most.
  const unsigned char* GetCountedString() const;
  // The text and its zero, cut to fit size bytes; nothing when out is null or size is 0.
  void CopyToBuffer(char* out, size_t size) const;
  // The length byte and its characters, no zero: at most 256 bytes. Nothing when out is null.
  void CopyToCountedBuffer(unsigned char* out) const;
  // The byte at index (index equal to the length too with allowEnd); a zero byte
  // that is not part of the string for every other index.
  const char* CharAt(uint32_t index, bool allowEnd) const;

  // ASCII letters folded, whatever the process locale; 0 when equal.
  int32_t CompareNoCase(const char* text) const;
  bool operator==(const char* text) const { return CompareNoCase(text) == 0; }

  // Leading blanks, an optional sign, decimal digits up to the first other byte;
  // 0 when there are none, clamped to the 32-bit range.
  int32_t ToInteger() const;
  double ToReal() const;

  TXString Mid(int32_t start, int32_t count) const;
  TXString Mid(int32_t start) const;

  // Index of the first single-byte character equal to c at or after start, or -1.
  int32_t Find(char c, int32_t start = 0) const;
  // Index of the first occurrence of sub at or after start, never on a trail byte; or -1.
  int32_t Find(const char* sub, int32_t start = 0, bool ignoreCase = false) const;
  int32_t FindFirstNotOf(const TXString& set) const;
  int32_t FindFirstNotOf(const char* set) const;
  int32_t FindLastNotOf(const TXString& set) const;
  int32_t FindLastNotOf(const char* set) const;

  // ---- Changing ---------------------------------------------------------------
  // Every operation that needs more room and cannot get it leaves the string as it was.

  // Without keepBuffer the buffer shrinks to capacity 2 (it stays where it is).
  void Clear(bool keepBuffer);
  void Append(const char* text);
  void Append(char c);
  void AppendCounted(const unsigned char* counted);
  // Before position, which lies between 0 and the length; otherwise nothing happens.
  void Insert(int32_t position, const char* text);
  void Delete(int32_t start, int32_t count);
  void Assign(const char* text, int32_t count);
  void AssignRepeated(char c, int32_t count);
  void SetAt(int32_t index, char c);

  // Afterwards the buffer is a heap block of capacity length + 2, exactly.
  void Format(const char* format, ...) PNFC_PRINTF_FORMAT(2, 3);
  void FormatV(const char* format, va_list arguments) PNFC_PRINTF_FORMAT(2, 0);

  // Upper-cases ASCII letters among single-byte characters; double-byte characters stay.
  void MakeUpper();
  void TrimLeft();
  // A string of only blanks and tabs is left as it is.
  void TrimRight();
  void Replace(const char* find, const char* with, bool ignoreCase);

  // True when the entry is not empty; a missing entry or service leaves the string empty.
  bool LoadResourceString(int32_t listId, int32_t index, int32_t flag);

  // Capacity n, the bytes after the tag; a text longer than n - 2 is cut. False
  // (string unchanged) when no block is to be had or n cannot hold the length byte and the zero.
  bool Reallocate(int32_t n);

 private:
  // Gives a new string its first buffer: room for that many characters, or the
  // default room in the object itself when no block is to be had.
  void Initialize(int64_t characters);
  // Makes room for a text of newLength characters by the growth rule (multiples of 16).
  bool Reserve(int64_t newLength);
  // Takes block (its tag written) as the buffer with that capacity and frees the old one.
  void Adopt(unsigned char* block, int32_t capacity);
  void SetLength(int32_t length);
  void AppendBytes(const char* bytes, int32_t count);
  // Whether an argument lives in this string's own buffer, where a reallocation or
  // a shift of the text would pull it away from under the operation.
  bool PointsIntoBuffer(const void* pointer) const;

  int32_t capacity_ = 0;
  int32_t length_ = 0;
  unsigned char* counted_ = nullptr;
  char* text_ = nullptr;
  unsigned char inlineStorage_[Planora::kStringInlineBytes];
};

static_assert(sizeof(TXString) == sizeof(Planora::StringObjectLayout) &&
                  alignof(TXString) == alignof(Planora::StringObjectLayout),
              "TXString's layout is shared with Planora's side and must not change");

// The same bytes, letter case included: whether a text was changed at all (names and
// UUIDs are compared with CompareNoCase).
inline bool SameBytes(const TXString& a, const TXString& b) {
  return a.GetLength() == b.GetLength() &&
         std::memcmp(a.GetText(), b.GetText(), static_cast<std::size_t>(a.GetLength())) == 0;
}

// Orders texts as CompareNoCase compares them, ASCII letter case ignored: the order of
// maps and sets keyed by names, UUIDs and kinds, which the system compares so.
struct TXStringNoCaseLess {
  bool operator()(const TXString& left, const TXString& right) const { return left.CompareNoCase(right.GetText()) < 0; }
};

TXString operator+(const TXString& left, const TXString& right);
TXString operator+(const TXString& left, const char* right);
TXString operator+(const char* left, const TXString& right);
