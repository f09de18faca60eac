/*
 * Wraps a parametric object together with its parametric record, which is the first record in the
 * object's auxiliary list whose format is marked parametric. Each parameter getter and setter
 * builds a ParameterField, which reads the zero-based parameter's field into a holder of the
 * field's own type. A setter writes the holder back only when the read and the conversion into the
 * holder both succeed. Without a record every parameter call returns its default, but the
 * display-state calls still go to Planora for the object handle.
 */
#include "PNFC/Objects/PNParametricObj.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/Objects/FieldText.h"
#include "PNFC/Objects/HostObjectOperations.h"
#include "PNFC/Objects/ObjectTypes.h"
#include "PNFC/Objects/ParametricFormats.h"
#include "PNFC/Records/TFieldValue.h"
#include "PNFC/Records/TFormatHandler.h"
#include "PNFC/Records/TRecordHandler.h"

namespace PNFC::PNObjects {

namespace {

constexpr int32_t kPlainTextFieldType = 4;
// What a parameter's type reads as when the object has no parametric record.
constexpr int32_t kTypeWithoutRecord = 1;

// Planora counts parameters from 1. (Wraps rather than overflows for the largest index.)
int32_t PlanoraParameterIndex(int32_t index) { return static_cast<int32_t>(int64_t{index} + 1); }

// No format cache is passed here, so each format met is checked afresh through TFormatHandler.
SParametricRecord FindRecordOf(HostObjectHandle object) { return PNParametricObj::FindParametricRecordOf(object); }

HostObjectHandle CreateParametric(const TXString& kindName, const Math::PNPoint2D& location, double angle) {
  // The kind name is passed in counted form to both host calls, and this one is made before the
  // object is created.
  HostSelector372(gHostCallback, kindName.GetCountedString(), 0);
  return HostCreateParametric(gHostCallback, kindName.GetCountedString(), location.ToHostPoint(), angle);
}

// One parameter's field, read into a holder of the field's own type.
class ParameterField {
 public:
  // The field is read once, here, and read_ records whether that read succeeded; Write later sends
  // the holder back to the same field index.
  ParameterField(HostObjectHandle record, int32_t index)
      : handler_(record), index_(FieldIndexFromZeroBased(index)), value_(handler_.GetFieldType(index_), 0, 0) {
    read_ = handler_.GetFieldValue(index_, value_);
  }

  bool IsRead() const { return read_; }
  TFieldValue& Value() { return value_; }
  // Whether the record took the value.
  bool Write() { return handler_.SetFieldValue(index_, value_); }

 private:
  TRecordHandler handler_;
  int16_t index_;
  TFieldValue value_;
  bool read_ = false;
};

}  // namespace

PNParametricObj::PNParametricObj(HostObjectHandle handle) { FindParametricRecord(handle); }

SParametricRecord PNParametricObj::FindParametricRecordOf(HostObjectHandle object, ParametricFormats* formats) {
  // The walk starts at the first record in the object's auxiliary list and ends when no further
  // record is found.
  HostObjectHandle record = HostFindAuxObject(gHostCallback, object, ObjectType::kRecord);
  while (record != nullptr) {
    const HostObjectHandle format = HostGetRecordFormat(gHostCallback, record);
    // A record with no format is skipped rather than ending the search.
    if (format != nullptr) {
      const bool parametric =
          formats != nullptr ? formats->Of(format).parametric : TFormatHandler(format).IsParametricFormat();
      if (parametric) return {record, format};
    }
    // The walk steps one object on and then searches forward for the next record, so objects of
    // other types in the list are passed over.
    record = HostFindObjectOfType(gHostCallback, HostNextObject(gHostCallback, record), ObjectType::kRecord);
  }
  // No parametric record was found, so the record and the format are both null.
  return {};
}

PNParametricObj::PNParametricObj(const TXString& kindName, const Math::PNPoint2D& location, double angle) {
  FindParametricRecord(CreateParametric(kindName, location, angle));
}

PNParametricObj::~PNParametricObj() = default;

void PNParametricObj::FindParametricRecord(HostObjectHandle h) {
  // The handle is stored before the search, so the wrapper keeps the object even when no record is
  // found.
  handle_ = h;
  const SParametricRecord found = FindRecordOf(h);
  record_ = found.record;
  format_ = found.format;
}

bool PNParametricObj::IsParametricObject(HostObjectHandle handle) {
  return GetObjectType(handle) == ObjectType::kParametric;
}

bool PNParametricObj::IsParametricObject(HostObjectHandle handle, const char* kindName) {
  // The type test comes first, so the record search and the name read are done only for parametric
  // objects.
  if (!IsParametricObject(handle)) return false;
  const SParametricRecord found = FindRecordOf(handle);
  if (found.record == nullptr) return false;
  // The buffer starts zeroed and is filled by the host with the format's name.
  unsigned char name[256] = {0};
  HostGetObjectName(gHostCallback, found.format, name);
  // The name is compared without regard to case, so a kind name of "formwrightcontrol" matches
  // "FormwrightControl".
  return TXString(name).CompareNoCase(kindName) == 0;
}

TXString PNParametricObj::GetParametricName() const {
  if (format_ == nullptr) return TXString();
  unsigned char name[256] = {0};
  HostGetObjectName(gHostCallback, format_, name);
  return TXString(name);
}

Math::PNPoint2D PNParametricObj::GetLocation() const {
  Math::PNTransformMatrix placement;
  GetEntityMatrix(placement);
  // The location is the offset of the object's placement matrix, and its z is dropped.
  const Math::PNPoint3D offset = placement.GetOffset();
  return Math::PNPoint2D(offset.x, offset.y);
}

int16_t PNParametricObj::GetParameterCount() const {
  return record_ == nullptr ? 0 : TRecordHandler(record_).GetNumFields();
}

int32_t PNParametricObj::GetParameterType(int32_t index) const {
  // A type of 1 is returned when there is no record, whatever the index.
  if (record_ == nullptr) return kTypeWithoutRecord;
  return TRecordHandler(record_).GetFieldType(FieldIndexFromZeroBased(index));
}

TXString PNParametricObj::GetParameterName(int32_t index) const {
  if (record_ == nullptr) return TXString();
  unsigned char name[kFieldNameBytes] = {0};
  TRecordHandler(record_).GetFieldName(FieldIndexFromZeroBased(index), name);
  return TXString(name);
}

int32_t PNParametricObj::GetParameterLong(int32_t index) const {
  if (record_ == nullptr) return 0;
  ParameterField field(record_, index);
  int32_t value = 0;
  return field.IsRead() && field.Value().GetLong(value) ? value : 0;
}

bool PNParametricObj::GetParameterBool(int32_t index) const {
  if (record_ == nullptr) return false;
  ParameterField field(record_, index);
  bool value = false;
  // This is true only when the field is read, its value converts to a bool, and that bool is true.
  return field.IsRead() && field.Value().GetBool(value) && value;
}

double PNParametricObj::GetParameterReal(int32_t index) const {
  if (record_ == nullptr) return 0.0;
  ParameterField field(record_, index);
  double value = 0.0;
  return field.IsRead() && field.Value().GetReal(value) ? value : 0.0;
}

TXString PNParametricObj::GetParameterString(int32_t index) const {
  if (record_ == nullptr) return TXString();
  ParameterField field(record_, index);
  const char* text = nullptr;
  int32_t length = 0;
  if (!field.IsRead() || !field.Value().GetText(text, length)) return TXString();
  // The length is not used: the TXString is built from the pointer, so the text ends at its first
  // zero byte.
  return TXString(text);
}

TXString PNParametricObj::GetParameterAsText(int32_t index) const {
  if (record_ == nullptr) return TXString();
  ParameterField field(record_, index);
  // A failed read gives an empty string, the same as when there is no record.
  return field.IsRead() ? FieldValueText(field.Value()) : TXString();
}

bool PNParametricObj::SetParameterLong(int32_t index, int32_t value) {
  if (record_ == nullptr) return false;
  ParameterField field(record_, index);
  // Each step runs only when the one before it succeeded, so a refused value never reaches the
  // record.
  return field.IsRead() && field.Value().SetLong(value) && field.Write();
}

bool PNParametricObj::SetParameterBool(int32_t index, bool value) {
  if (record_ == nullptr) return false;
  ParameterField field(record_, index);
  return field.IsRead() && field.Value().SetBool(value) && field.Write();
}

bool PNParametricObj::SetParameterReal(int32_t index, double value) {
  if (record_ == nullptr) return false;
  ParameterField field(record_, index);
  return field.IsRead() && field.Value().SetReal(value) && field.Write();
}

bool PNParametricObj::SetParameterString(int32_t index, const TXString& value) {
  if (record_ == nullptr) return false;
  ParameterField field(record_, index);
  // The text is passed with its length, so the holder gets the whole string.
  return field.IsRead() && field.Value().SetText(value.GetText(), value.GetLength()) && field.Write();
}

bool PNParametricObj::SetParameterFromText(int32_t index, const TXString& value) {
  if (record_ == nullptr) return false;
  ParameterField field(record_, index);
  if (!field.IsRead()) return false;
  TFieldValue& holder = field.Value();
  // A type 4 field takes the text with its length as is; any other type parses the counted string,
  // and a failed parse leaves the field unwritten.
  const bool set = holder.GetType() == kPlainTextFieldType ? holder.SetText(value.GetText(), value.GetLength())
                                                           : holder.SetFromText(value.GetCountedString());
  return set && field.Write();
}

void PNParametricObj::SetParameterVisible(int32_t index, bool visible) {
  // The zero-based index is shifted to Planora's one-based count, so parameter 0 is sent as 1.
  // Like the other two display-state setters, this uses the object handle and does not need a
  // record.
  HostSetParameterVisible(gHostCallback, handle_, PlanoraParameterIndex(index), visible);
}

void PNParametricObj::SetParameterEnabled(int32_t index, bool enabled) {
  HostSetParameterEnabled(gHostCallback, handle_, PlanoraParameterIndex(index), enabled);
}

void PNParametricObj::SetParameterFlag(int32_t index, bool flag) {
  HostSetParameterFlag(gHostCallback, handle_, PlanoraParameterIndex(index), flag);
}

}  // namespace PNFC::PNObjects
