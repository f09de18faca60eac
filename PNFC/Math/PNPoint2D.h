#pragma once
// A point of the plane. It keeps a Planora-order copy of itself ({y, x}) so that a
// wrapper can pass the copy's address to a service, even from a const point.

#include "planora/contract/Records.h"

namespace PNFC::Math {

class PNPoint2D {
 public:
  PNPoint2D();
  PNPoint2D(double x, double y);
  // Copies the coordinates only: a fresh point has no Planora copy yet.
  PNPoint2D(const PNPoint2D& other);
  explicit PNPoint2D(const Planora::HostPoint2D& host);

  // Copies the coordinates only; this point's Planora copy stays as it was.
  PNPoint2D& operator=(const PNPoint2D& other);

  void Set(double x, double y);
  void AssignHostPoint(const Planora::HostPoint2D& host);

  PNPoint2D& operator-=(const PNPoint2D& other);
  PNPoint2D operator+(const PNPoint2D& other) const;
  PNPoint2D operator-(const PNPoint2D& other) const;

  // The same point within the framework tolerance (distance strictly below it).
  bool operator==(const PNPoint2D& other) const;
  // Distinct points: at least the framework tolerance apart.
  bool operator!=(const PNPoint2D& other) const;
  PNPoint2D operator*(double factor) const;
  PNPoint2D operator/(double divisor) const;
  // The distance from the origin.
  double Magnitude() const;

  double DistanceTo(const PNPoint2D& other) const;

  // Refreshes the Planora-order copy and answers its address.
  Planora::HostPoint2D* ToHostPoint() const;

  double x;
  double y;
  mutable Planora::HostPoint2D hostCopy;
};

}  // namespace PNFC::Math
