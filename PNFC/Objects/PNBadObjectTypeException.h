#pragma once
// Raised by a typed wrapper built on a handle whose Planora type it does not accept.

#include "PNFC/Objects/PNException.h"

namespace PNFC::PNObjects {

inline constexpr const char* kBadObjectTypeMessage = "bad handle type when creating";

class PNBadObjectTypeException : public PNException {
 public:
  PNBadObjectTypeException();
  PNBadObjectTypeException(const PNBadObjectTypeException& other);
  ~PNBadObjectTypeException() override;
};

}  // namespace PNFC::PNObjects
