#pragma once
// A record format by itself: its fields, its name and whether it is the format of a
// parametric object's parameters.

#include <cstdint>

#include "PNFC/Records/TFormatBase.h"

class TFormatHandler : public TFormatBase {
 public:
  explicit TFormatHandler(HostObjectHandle format) : TFormatBase(format) {}

  // The first field whose name equals the given name cut to 20 characters, by
  // Planora's comparison; 0 when there is none.
  int16_t FindField(const unsigned char* countedName) const;
  // Formats of Planora 7 and older are never parametric.
  bool IsParametricFormat() const;
  void GetFormatName(unsigned char* countedOut) const;
};
