#pragma once
// The parameters of many parametric objects of one kind, read as PNParametricObj's
// getters read them, with the kind's format read once: each object then costs one
// look at its record. For walks that read a few parameters of every object of a kind.
// A bound record is read at once; nothing that may move it may come in between.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "PNFC/Objects/ParametricFormats.h"
#include "PNFC/Records/BlockAccess.h"
#include "PNFC/Records/TFormatFieldReader.h"
#include "PNFC/Strings/TXString.h"

namespace PNFC::PNObjects {

class PNParameterReader {
 public:
  // The parametric format of the kind.
  explicit PNParameterReader(HostObjectHandle format);

  // The parametric record (of this format) that the getters read.
  void Bind(HostObjectHandle record) { record_ = BlockView(record); }

  // Each answers its default (0, 0.0, empty) when the parameter does not hold a value of its kind.
  int32_t GetLong(int32_t index) const;
  double GetReal(int32_t index) const;
  // A text parameter's text up to its first zero byte.
  TXString GetString(int32_t index) const;
  // As PNParametricObj's GetParameterCount, GetParameterName and GetParameterAsText.
  int16_t GetCount() const { return fields_.GetNumFields(); }
  // Read from the format once; empty for an index out of range.
  const TXString& GetName(int32_t index) const;
  TXString GetAsText(int32_t index) const;

  HostObjectHandle GetFormat() const { return fields_.GetFormat(); }

 private:
  TFormatFieldReader fields_;
  BlockView record_{nullptr};
  mutable std::vector<TXString> names_;
  mutable bool namesRead_ = false;
};

// Readers for a walk over parametric objects of any kind: one per format met, each
// format read once.
class PNParameterReaders {
 public:
  struct SBound {
    // Null for an object without a parametric record.
    const PNParameterReader* reader = nullptr;
    // The kind's name (its format's); empty without a reader.
    const TXString* kind = nullptr;
    // The parametric record the reader is bound to.
    HostObjectHandle record = nullptr;
  };

  // The reader bound to the object's parametric record.
  SBound Bind(HostObjectHandle object);

 private:
  ParametricFormats formats_;
  std::vector<std::pair<HostObjectHandle, std::unique_ptr<PNParameterReader>>> readers_;
};

}  // namespace PNFC::PNObjects
