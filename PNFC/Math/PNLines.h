#pragma once
// Line segments of the plane and of space, and the arc value that a tool's feedback
// drawing reads.

#include "PNFC/Math/PNPoint2D.h"
#include "PNFC/Math/PNPoint3D.h"

namespace PNFC::Math {

class PNLine2D {
 public:
  PNLine2D() = default;
  PNLine2D(const PNPoint2D& start, const PNPoint2D& end) : start_(start), end_(end) {}
  virtual ~PNLine2D() = default;

  void GetPoints(PNPoint2D& start, PNPoint2D& end) const {
    start = start_;
    end = end_;
  }
  void SetPoints(const PNPoint2D& start, const PNPoint2D& end) {
    start_ = start;
    end_ = end;
  }
  const PNPoint2D& GetStart() const { return start_; }
  const PNPoint2D& GetEnd() const { return end_; }

 private:
  PNPoint2D start_;
  PNPoint2D end_;
};

class PNLine3D {
 public:
  PNLine3D(const PNPoint3D& start, const PNPoint3D& end) : start_(start), end_(end) {}
  virtual ~PNLine3D() = default;

  void GetPoints(PNPoint3D& start, PNPoint3D& end) const {
    start = start_;
    end = end_;
  }

 private:
  PNPoint3D start_;
  PNPoint3D end_;
};

// A circular arc: its centre, radius, and start and sweep angles in degrees.
class PNArc2D {
 public:
  PNArc2D(const PNPoint2D& centre, double radius, double startAngle, double sweepAngle)
      : centre_(centre), radius_(radius), startAngle_(startAngle), sweepAngle_(sweepAngle) {}

  const PNPoint2D& GetCenter() const { return centre_; }
  double GetRadius() const { return radius_; }
  double GetStartAngle() const { return startAngle_; }
  double GetSweepAngle() const { return sweepAngle_; }

 private:
  PNPoint2D centre_;
  double radius_;
  double startAngle_;
  double sweepAngle_;
};

}  // namespace PNFC::Math
