#pragma once
// Writing one text field of a record. The texts of a record lie one after the other
// behind its fixed area, so a text that changes length moves every text after it:
// all texts are taken out into handles of their own, the record is cut back to its
// fixed area, the new text replaces the target's, and all texts are packed back in
// field order, each at an even offset (an odd length is followed by one zero pad
// byte that the slot's length does not count).

#include <cstdint>
#include <vector>

#include "planora/contract/Records.h"

// What the rewrite needs of each field of the format, in field order.
struct RecordTextField {
  int16_t type;
  int16_t valueOffset;
};

class RecordTextRewrite {
 public:
  RecordTextRewrite(Planora::HostHandle record, Planora::HostHandle format, int32_t valueAreaStart,
                    std::vector<RecordTextField> fields);

  // Replaces the text of fields[target] (a text field) by the bytes. False, with the
  // record as it was, when the format's slots do not lie inside the record, when the
  // texts would no longer end where a slot reaches (planora/contract/RecordTexts.h), or
  // when Planora gives no memory for the texts; false as well when the record cannot grow to take a text back, which
  // then keeps its slot with no text.
  bool Replace(int32_t target, const char* bytes, int32_t length);

  // Where the texts begin, counted from the value area: the offset of the value that
  // lies last plus the bytes its type reserves (the first field, among equal offsets).
  int32_t FixedAreaEnd() const;

 private:
  struct TextInRecord {
    int32_t field;  // index into fields_
    int16_t length;
    int16_t offset;
    bool readable;  // offset and length name bytes inside the record
  };

  bool CollectTexts(std::vector<TextInRecord>& texts) const;
  bool FitsSlots(const std::vector<TextInRecord>& texts, int32_t target, int32_t newLength) const;
  bool Unpack(const std::vector<TextInRecord>& texts, std::vector<Planora::HostMemoryHandle>& handles) const;
  bool Pack(const std::vector<TextInRecord>& texts, std::vector<Planora::HostMemoryHandle>& handles);
  void Lock() const;
  void Unlock() const;

  Planora::HostHandle record_;
  Planora::HostHandle format_;
  int32_t valueAreaStart_;
  std::vector<RecordTextField> fields_;
};
