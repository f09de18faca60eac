/*
 * Reads the parameters of parametric records through one TFormatFieldReader built from a format:
 * field types and names come from the format, and values come from whichever record is bound.
 * PNParameterReaders::Bind finds an object's parametric record, reuses the reader for that
 * record's format or makes one, and binds the record to it, so one reader serves every object of a
 * kind. A record must be bound before the value getters are called, and names are read only once,
 * on the first GetName.
 */
#include "PNFC/Objects/PNParameterReader.h"

#include "PNFC/Objects/FieldText.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "PNFC/Records/RecordTypes.h"
#include "PNFC/Records/TFieldValue.h"

namespace PNFC::PNObjects {

PNParameterReader::PNParameterReader(HostObjectHandle format) : fields_(format) {}

int32_t PNParameterReader::GetLong(int32_t index) const {
  const int16_t field = FieldIndexFromZeroBased(index);
  TFieldValue value(fields_.GetFieldType(field), 0, 0);
  int32_t read = 0;
  // This returns 0 when the field cannot be read and also when its value does not convert to a
  // long.
  return fields_.GetFieldValue(record_, field, value) && value.GetLong(read) ? read : 0;
}

double PNParameterReader::GetReal(int32_t index) const {
  const int16_t field = FieldIndexFromZeroBased(index);
  TFieldValue value(fields_.GetFieldType(field), 0, 0);
  double read = 0.0;
  return fields_.GetFieldValue(record_, field, value) && value.GetReal(read) ? read : 0.0;
}

TXString PNParameterReader::GetString(int32_t index) const {
  const int16_t field = FieldIndexFromZeroBased(index);
  const int32_t type = fields_.GetFieldType(field);
  TFieldValue value(type, 0, 0);
  // A field whose type is not in the text group gives an empty string without reading the record,
  // and so does a failed read or a holder with no text bytes.
  if (FieldGroupOf(type) != FieldGroup::kText || !fields_.GetFieldValue(record_, field, value) ||
      value.TextBytes() == nullptr)
    return TXString();
  // Read from the holder itself (the string stops at the first zero byte): a terminated
  // copy of every text would only be thrown away.
  return TXString(value.TextBytes(), value.TextLength());
}

const TXString& PNParameterReader::GetName(int32_t index) const {
  static const TXString kNone;
  // The names are filled on the first call and kept; the mutable members let this const getter
  // fill the cache. The field count is taken at that moment.
  if (!namesRead_) {
    namesRead_ = true;
    const int16_t count = GetCount();
    names_.reserve(static_cast<std::size_t>(count));
    for (int32_t at = 0; at < count; ++at) {
      unsigned char name[kFieldNameBytes] = {0};
      fields_.GetFieldName(FieldIndexFromZeroBased(at), name);
      names_.emplace_back(name);
    }
  }
  // A negative index or one past the last name returns a reference to the shared static empty
  // string.
  return index >= 0 && static_cast<std::size_t>(index) < names_.size() ? names_[static_cast<std::size_t>(index)]
                                                                       : kNone;
}

TXString PNParameterReader::GetAsText(int32_t index) const {
  const int16_t field = FieldIndexFromZeroBased(index);
  TFieldValue value(fields_.GetFieldType(field), 0, 0);
  return fields_.GetFieldValue(record_, field, value) ? FieldValueText(value) : TXString();
}

PNParameterReaders::SBound PNParameterReaders::Bind(HostObjectHandle object) {
  const SParametricRecord found = PNParametricObj::FindParametricRecordOf(object, &formats_);
  // An object with no parametric record gets an SBound whose three members are all null.
  if (found.record == nullptr) return {};
  PNParameterReader* reader = nullptr;
  // This is a linear search over the formats met so far. A format is added only when the search
  // misses it, so each format appears at most once.
  for (auto& [format, known] : readers_)
    if (format == found.format) reader = known.get();
  if (reader == nullptr) {
    // The reader lives on the heap, so the pointers handed out stay valid when the vector grows.
    readers_.emplace_back(found.format, std::make_unique<PNParameterReader>(found.format));
    reader = readers_.back().second.get();
  }
  reader->Bind(found.record);
  // kind points at the name held in formats_ for this format, so it stays valid only while this
  // PNParameterReaders lives.
  return {reader, &formats_.Of(found.format).name, found.record};
}

}  // namespace PNFC::PNObjects
