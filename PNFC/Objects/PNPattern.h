#pragma once
// A pattern of Planora's pattern list, by index (negative indices are Planora's line
// styles).

#include <cstdint>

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

}  // namespace PNFC::PNObjects
