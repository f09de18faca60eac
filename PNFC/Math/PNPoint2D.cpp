/*
 * A plane point with a mutable Planora-order copy that ToHostPoint refreshes on demand. Every
 * constructor passes through the (x, y) one, so each new point, copies included, starts with its
 * copy set to the unset preset; assignment and the arithmetic change only x and y, so the copy is
 * current only just after ToHostPoint.
 */
#include "PNFC/Math/PNPoint2D.h"

#include <cmath>

#include "PNFC/Math/HostPresets.h"
#include "PNFC/Math/Scalars.h"

namespace PNFC::Math {

PNPoint2D::PNPoint2D() : PNPoint2D(0.0, 0.0) {}

PNPoint2D::PNPoint2D(double x, double y) : x(x), y(y), hostCopy(UnsetHostPoint2D()) {}

PNPoint2D::PNPoint2D(const PNPoint2D& other) : PNPoint2D(other.x, other.y) {}

PNPoint2D::PNPoint2D(const Planora::HostPoint2D& host) : PNPoint2D(host.x, host.y) {}

PNPoint2D& PNPoint2D::operator=(const PNPoint2D& other) {
  x = other.x;
  y = other.y;
  return *this;
}

void PNPoint2D::Set(double newX, double newY) {
  x = newX;
  y = newY;
}

void PNPoint2D::AssignHostPoint(const Planora::HostPoint2D& host) { Set(host.x, host.y); }

PNPoint2D& PNPoint2D::operator-=(const PNPoint2D& other) {
  x -= other.x;
  y -= other.y;
  return *this;
}

PNPoint2D PNPoint2D::operator+(const PNPoint2D& other) const { return PNPoint2D(x + other.x, y + other.y); }

PNPoint2D PNPoint2D::operator-(const PNPoint2D& other) const { return PNPoint2D(x - other.x, y - other.y); }

bool PNPoint2D::operator==(const PNPoint2D& other) const {
  const double dx = x - other.x;
  const double dy = y - other.y;
  // Squared distances are compared so no square root is taken; points exactly kTolerance apart are
  // not equal, and because of the tolerance equality is not transitive.
  return dx * dx + dy * dy < kTolerance * kTolerance;
}

bool PNPoint2D::operator!=(const PNPoint2D& other) const { return !(*this == other); }

PNPoint2D PNPoint2D::operator*(double factor) const { return PNPoint2D(x * factor, y * factor); }

// A zero divisor is not caught and gives infinities or NaN under IEEE 754.
PNPoint2D PNPoint2D::operator/(double divisor) const { return PNPoint2D(x / divisor, y / divisor); }

double PNPoint2D::Magnitude() const { return std::sqrt(x * x + y * y); }

double PNPoint2D::DistanceTo(const PNPoint2D& other) const {
  const double dx = x - other.x;
  const double dy = y - other.y;
  return std::sqrt(dx * dx + dy * dy);
}

// The pointer refers to this point's own member: it lives as long as the point, and the next call
// overwrites what it points to.
Planora::HostPoint2D* PNPoint2D::ToHostPoint() const {
  hostCopy.y = y;
  hostCopy.x = x;
  return &hostCopy;
}

}  // namespace PNFC::Math
