#pragma once
// The field types of Planora's record formats and how a record holds each of them.

#include <cstdint>

#include "planora/contract/Records.h"

// Planora's opaque handle of a drawing object (records and formats included); null for none.
using HostObjectHandle = Planora::HostHandle;

inline constexpr int32_t kRecordFormatObjectType = 47;
inline constexpr int32_t kRecordObjectType = 48;

// Every field entry of a format has this size; the name is a counted string of 22 bytes.
inline constexpr int32_t kFieldEntrySize = 28;
inline constexpr int32_t kFieldNameBytes = 22;
inline constexpr int32_t kFieldNameMaxLength = kFieldNameBytes - 1;

// How a record holds a field's value.
enum class FieldGroup {
  kNone,     // held nowhere: never read or written
  kInteger,  // a 32-bit signed integer
  kBoolean,  // one byte, 0 or 1
  kReal,     // a double
  kPair,     // two 32-bit integers, first then second
  kText,     // a slot {16-bit length, 16-bit offset} pointing into the record's text area
};

FieldGroup FieldGroupOf(int32_t fieldType);

// The bytes a value of the type occupies in the record's fixed area. A negative type
// reserves what its absolute value reserves; other types outside 1-22 reserve none.
int32_t ReservedBytesOf(int32_t fieldType);

// Types whose values go through Planora's length and angle formatters.
bool IsLengthFieldType(int32_t fieldType);
inline constexpr int32_t kAngleFieldType = 20;
