/*
 * Reads the fields of many records that share one format, decoding each field entry of the format
 * at most once. Entry fills two parallel vectors on demand, and both GetFieldType and
 * GetFieldValue go through it. GetFieldValue first checks the record block's marker, then the
 * entry and the holder's type, and then hands the offsets to the shared ReadRecordFieldValue.
 */
#include "PNFC/Records/TFormatFieldReader.h"

#include "PNFC/Records/BlockAccess.h"
#include "PNFC/Records/HostVersion.h"
#include "PNFC/Records/TFieldValue.h"
#include "PNFC/Records/TRecordHandler.h"

TFormatFieldReader::TFormatFieldReader(HostObjectHandle format)
    : TFormatBase(format), recordKind_(RecordKindForVersion(GetHostMajorVersion())) {}

TFormatFieldReader::~TFormatFieldReader() = default;

const TFormatBase::FieldEntry* TFormatFieldReader::Entry(int16_t index) const {
  // Indices are 1-based, so 0 and negatives give null without growing the cache.
  if (index < 1) return nullptr;
  const auto slot = static_cast<std::size_t>(index);
  // Both vectors always grow together. For example, index 5 on an empty cache makes both six long,
  // and slot 0 stays unused.
  if (slot >= entryRead_.size()) {
    entries_.resize(slot + 1);
    entryRead_.resize(slot + 1, false);
  }
  if (!entryRead_[slot]) {
    FieldEntry entry;
    if (ReadFieldEntry(index, entry)) entries_[slot] = entry;
    // The slot is marked read even when ReadFieldEntry fails, so a bad entry is not tried again
    // and keeps giving null.
    entryRead_[slot] = true;
  }
  return entries_[slot] ? &*entries_[slot] : nullptr;
}

int32_t TFormatFieldReader::GetFieldType(int16_t index) const {
  const FieldEntry* entry = Entry(index);
  return entry == nullptr ? 0 : entry->type;
}

bool TFormatFieldReader::GetFieldValue(const BlockView& record, int16_t index, TFieldValue& value) const {
  // The record handler's conditions, in its order: a record laid out as the version
  // says, a readable entry, and a holder of the field's own type.
  if (!BlockMarkerHolds(record, recordKind_ == 6, kRecordObjectType)) return false;
  const FieldEntry* entry = Entry(index);
  if (entry == nullptr || entry->type != value.GetType()) return false;
  // Style and accuracy are set before the offset check, so the holder takes them even when its
  // value cannot be read.
  value.SetStyleAndAccuracy(entry->style, entry->accuracy);
  if (entry->valueOffset < 0) return false;
  return ReadRecordFieldValue(record, RecordValueAreaStart(recordKind_), entry->type, entry->valueOffset, value);
}
