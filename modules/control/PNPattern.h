#pragma once
// A pattern of Planora's pattern list, by index (negative indices are Planora's line
// styles), and the pen-pattern operation of the placeholder: only this module draws
// with a pattern chosen by index.

#include <cstdint>

#include "PNFC/Objects/PNObjectAttr.h"

namespace PNFC::PNObjects {

class PNPattern {
 public:
  explicit PNPattern(int16_t index) : index_(index) {}
  virtual ~PNPattern() = default;
  PNPattern(const PNPattern&) = default;
  PNPattern& operator=(const PNPattern&) = default;

  int16_t GetIndex() const { return index_; }

 private:
  int16_t reserved1_ = 0;
  int32_t reserved2_ = 0;
  int16_t index_;
};

// Sets the pen pattern of the attributes' object, or the document's default pen pattern
// without one. Unlike the patterns of PNObjectAttr, members of a group keep their own.
void SetPenPattern(const PNObjectAttr& attributes, const PNPattern& pattern);

}  // namespace PNFC::PNObjects
