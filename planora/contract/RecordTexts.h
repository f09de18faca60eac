#pragma once
// Where the texts of a record may lie: the one rule by which a module writes a record's
// texts and Planora reads them back from a saved drawing.
//
// A text field holds a slot of two 16-bit words, the text's length and its offset from
// the record's value area. The texts lie one after the other behind the record's fixed
// area, in field order, each at an even offset (an odd length is followed by one pad
// byte). A record is whole only when its texts end, pad included, at an offset a slot
// can hold: then every text starts and ends within what the slots address. It is not
// enough that each text starts within it, since the last one could end beyond: such a
// record is written, but a drawing saved with it cannot be opened again.

#include <cstdint>

namespace Planora {

// The largest offset a slot holds, and so the furthest the texts may end.
inline constexpr int32_t kLargestRecordTextOffset = 32767;

// The bytes a text takes in the record: its length, and the pad byte of an odd length.
constexpr int64_t PaddedTextLength(int64_t length) { return length + (length & 1); }

// Whether texts that end at textsEnd (counted from the value area, the end of the
// fixed area plus every text's padded length) fit the record.
constexpr bool RecordTextsFit(int64_t textsEnd) { return textsEnd <= kLargestRecordTextOffset; }

}  // namespace Planora
