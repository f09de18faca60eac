#pragma once
// A parametric object: an object whose behaviour a module supplies and whose settings
// are the fields of its parametric record (a record attached to it whose format is
// marked parametric). Parameter i (from 0) is field i + 1 of that record.
//
// Without a parametric record every getter answers its default and every setter does
// nothing; the display states are sent to Planora all the same. A setter writes only
// when the value suits the field's type; a write changes the record alone, and
// Planora regenerates the object when asked (ResetObject).

#include <cstdint>

#include "PNFC/Objects/PNGroupObj.h"

namespace PNFC::PNObjects {

class ParametricFormats;

// An object's parametric record and its format; both null when it has none.
struct SParametricRecord {
  HostObjectHandle record = nullptr;
  HostObjectHandle format = nullptr;
};

class PNParametricObj : public PNGroupObj {
 public:
  // Any object: the type is not checked.
  explicit PNParametricObj(HostObjectHandle handle);
  // A new object of the kind at the location, turned by angle (degrees). The handle
  // stays 0 when Planora offers no such kind.
  PNParametricObj(const TXString& kindName, const Math::PNPoint2D& location, double angle);
  ~PNParametricObj() override;

  // Binds the wrapper to h and to h's parametric record, if it has one.
  void FindParametricRecord(HostObjectHandle h);

  // The first record in the object's auxiliary list whose format is parametric. With
  // formats given, what is known of each format is taken from there (a walk over many
  // objects reads each format once).
  static SParametricRecord FindParametricRecordOf(HostObjectHandle handle, ParametricFormats* formats = nullptr);

  static bool IsParametricObject(HostObjectHandle handle);
  // Also of that kind, by the name of its parametric format, ignoring case.
  static bool IsParametricObject(HostObjectHandle handle, const char* kindName);

  HostObjectHandle GetRecord() const { return record_; }
  HostObjectHandle GetFormat() const { return format_; }

  // The kind's name ("FormwrightControl"); empty without a parametric record.
  TXString GetParametricName() const;
  // Where the object's placement puts it.
  Math::PNPoint2D GetLocation() const;

  int16_t GetParameterCount() const;
  // A field type code; 1 without a record, 0 for an index beyond the last parameter.
  int32_t GetParameterType(int32_t index) const;
  TXString GetParameterName(int32_t index) const;

  // Each answers its default (0, false, 0.0, empty) when the parameter does not hold
  // a value of its kind.
  int32_t GetParameterLong(int32_t index) const;
  bool GetParameterBool(int32_t index) const;
  double GetParameterReal(int32_t index) const;
  // A text parameter's text up to its first zero byte.
  TXString GetParameterString(int32_t index) const;
  // Any parameter as text: a plain text (type 4) whole, others as Planora shows them.
  TXString GetParameterAsText(int32_t index) const;

  // Each answers whether the value was written. A value is refused when the object has
  // no parametric record, when the parameter does not hold a value of its kind, when a
  // text would no longer fit the record (its texts together end at 32767 bytes at most,
  // planora/contract/RecordTexts.h), or, from text, when the text does not read as a
  // value of the parameter's type; the parameter then keeps the value it had.
  bool SetParameterLong(int32_t index, int32_t value);
  bool SetParameterBool(int32_t index, bool value);
  bool SetParameterReal(int32_t index, double value);
  bool SetParameterString(int32_t index, const TXString& value);
  // A plain text takes the text whole; other types parse it as Planora reads such a value.
  bool SetParameterFromText(int32_t index, const TXString& value);

  // Planora's display states of a parameter in its property display.
  void SetParameterVisible(int32_t index, bool visible);
  void SetParameterEnabled(int32_t index, bool enabled);
  void SetParameterFlag(int32_t index, bool flag);

 private:
  HostObjectHandle record_ = nullptr;
  HostObjectHandle format_ = nullptr;
};

}  // namespace PNFC::PNObjects
