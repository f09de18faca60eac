#pragma once
// An affine transform of space acting on row vectors: p = (x, y, z) maps to
// x·u + y·v + z·w + offset. The matrix keeps a Planora-order copy of itself for
// passing to services.

#include "PNFC/Math/PNPoint2D.h"
#include "PNFC/Math/PNPoint3D.h"
#include "planora/contract/Records.h"

namespace PNFC::Math {

class PNTransformMatrix {
 public:
  // The identity.
  PNTransformMatrix();
  // The identity rotation, moved by offset.
  explicit PNTransformMatrix(const PNPoint3D& offset);
  explicit PNTransformMatrix(const Planora::HostMatrix& host);
  PNTransformMatrix(const PNTransformMatrix& other);
  virtual ~PNTransformMatrix();

  // Copies the matrix only; this matrix's Planora copy stays as it was.
  PNTransformMatrix& operator=(const PNTransformMatrix& other);

  void SetIdentity();

  PNPoint3D GetUVector() const;
  PNPoint3D GetOffset() const;
  void SetOffset(const PNPoint3D& offset);

  // The point taken at z = 0: the w row plays no part, the offset's z is dropped.
  PNPoint2D TransformPoint(const PNPoint2D& p) const;
  PNPoint3D TransformPoint3D(const PNPoint3D& p) const;

  // this := this × b: the result applies this first, then b. b may be this matrix.
  PNTransformMatrix& operator*=(const PNTransformMatrix& b);
  PNTransformMatrix operator*(const PNTransformMatrix& b) const;

  // Refreshes the Planora-order copy and answers its address.
  Planora::HostMatrix* ToHostMatrix() const;

  // u row m[0..2] (image of the x axis), v row m[3..5], w row m[6..8], offset m[9..11].
  double m[12];
  mutable Planora::HostMatrix hostCopy;
};

}  // namespace PNFC::Math
