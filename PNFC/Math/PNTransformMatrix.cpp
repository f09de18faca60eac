/*
 * A 3D affine transform held as twelve doubles: the u, v and w axis vectors in m[0..8] and the
 * offset in m[9..11], with a mutable Planora copy refreshed by ToHostMatrix. Points are
 * transformed as p.x·u + p.y·v + p.z·w + offset. Copying and assigning move m only, and operator*
 * builds on operator*=, which composes so that the product applies this transform first and then
 * b.
 */
#include "PNFC/Math/PNTransformMatrix.h"

#include <algorithm>
#include <iterator>

namespace PNFC::Math {

namespace {

constexpr double kIdentity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

}  // namespace

// m is zeroed and then overwritten with the identity, so a default matrix leaves points unchanged.
PNTransformMatrix::PNTransformMatrix() : m{}, hostCopy{} { SetIdentity(); }

PNTransformMatrix::PNTransformMatrix(const PNPoint3D& offset) : PNTransformMatrix() { SetOffset(offset); }

PNTransformMatrix::PNTransformMatrix(const Planora::HostMatrix& host) : m{}, hostCopy{} {
  for (int i = 0; i < 3; ++i) {
    m[i] = host.u[i];
    m[3 + i] = host.v[i];
    m[6 + i] = host.w[i];
    m[9 + i] = host.offset[i];
  }
}

PNTransformMatrix::PNTransformMatrix(const PNTransformMatrix& other) : m{}, hostCopy{} {
  // Only m is copied; the new matrix's Planora copy starts zeroed.
  std::copy(std::begin(other.m), std::end(other.m), m);
}

PNTransformMatrix::~PNTransformMatrix() = default;

PNTransformMatrix& PNTransformMatrix::operator=(const PNTransformMatrix& other) {
  std::copy(std::begin(other.m), std::end(other.m), m);
  return *this;
}

void PNTransformMatrix::SetIdentity() { std::copy(std::begin(kIdentity), std::end(kIdentity), m); }

PNPoint3D PNTransformMatrix::GetUVector() const { return PNPoint3D(m[0], m[1], m[2]); }

PNPoint3D PNTransformMatrix::GetOffset() const { return PNPoint3D(m[9], m[10], m[11]); }

void PNTransformMatrix::SetOffset(const PNPoint3D& offset) {
  m[9] = offset.x;
  m[10] = offset.y;
  m[11] = offset.z;
}

PNPoint2D PNTransformMatrix::TransformPoint(const PNPoint2D& p) const {
  // A plane point uses only the x and y parts of u, v and the offset; w and the z offset are
  // ignored.
  return PNPoint2D(p.x * m[0] + p.y * m[3] + m[9], p.x * m[1] + p.y * m[4] + m[10]);
}

PNPoint3D PNTransformMatrix::TransformPoint3D(const PNPoint3D& p) const {
  double out[3];
  for (int i = 0; i < 3; ++i) out[i] = p.x * m[i] + p.y * m[i + 3] + p.z * m[i + 6] + m[i + 9];
  return PNPoint3D(out[0], out[1], out[2]);
}

PNTransformMatrix& PNTransformMatrix::operator*=(const PNTransformMatrix& b) {
  // Both factors are read in full before anything is stored, so b may be *this.
  double a[12];
  double bm[12];
  std::copy(std::begin(m), std::end(m), a);
  std::copy(std::begin(b.m), std::end(b.m), bm);

  // Rows u, v and w go through b's 3x3 part; the offset goes through it too and then
  // takes b's offset.
  for (int row = 0; row < 4; ++row) {
    const double* r = a + 3 * row;
    for (int j = 0; j < 3; ++j) {
      double value = r[0] * bm[j] + r[1] * bm[3 + j] + r[2] * bm[6 + j];
      // Only the offset row takes b's translation; the axis rows are directions. Example: this
      // offset (1, 0, 0) times b offset (0, 2, 0), with both axis parts identity, gives offset (1,
      // 2, 0).
      if (row == 3) value += bm[9 + j];
      m[3 * row + j] = value;
    }
  }
  return *this;
}

PNTransformMatrix PNTransformMatrix::operator*(const PNTransformMatrix& b) const {
  PNTransformMatrix product(*this);
  product *= b;
  return product;
}

// All twelve values are rewritten on each call; the pointer refers to this matrix's own member and
// stays valid while the matrix lives.
Planora::HostMatrix* PNTransformMatrix::ToHostMatrix() const {
  for (int i = 0; i < 3; ++i) {
    hostCopy.u[i] = m[i];
    hostCopy.v[i] = m[3 + i];
    hostCopy.w[i] = m[6 + i];
    hostCopy.offset[i] = m[9 + i];
  }
  return &hostCopy;
}

}  // namespace PNFC::Math
