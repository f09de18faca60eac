#pragma once
// Raised when Planora answers no object to a request for a new shape.

#include "PNFC/Objects/PNException.h"

namespace PNFC::PNObjects {

inline constexpr const char* kCannotCreatePolygonMessage = "cannot create polygon2D";
inline constexpr const char* kCannotCreateArcMessage = "cannot create arc";

class PNCannotCreateObjectException : public PNException {
 public:
  // message: one of the constant texts above (it is kept by address).
  explicit PNCannotCreateObjectException(const char* message);
  PNCannotCreateObjectException(const PNCannotCreateObjectException& other);
  ~PNCannotCreateObjectException() override;
};

}  // namespace PNFC::PNObjects
