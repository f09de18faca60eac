#pragma once
// Finds, among many points, the one nearest the top-left corner of a rectangle that
// the rectangle holds: the traverser asks it for every container's first item, so a
// question must not look at every control of the layer.
//
// The answer is the one a plain scan of the points in their given order gives, which
// is the answer the layouts were always built with: points on the rectangle's edges
// count, a point within the exclusion distance of the corner never counts, the
// nearest wins and of equally near points the earlier one. A distance that is not a
// number never beats another, but the earliest point that counts stands until a
// nearer one comes; such distances come only from coordinates that are not finite,
// and then the index scans as the plain scan does.

#include <cstdint>
#include <vector>

#include "PNFC/Math/PNPoint2D.h"
#include "PNFC/Math/PNRectangle2D.h"

namespace Formwright {

class NearestCornerIndex {
 public:
  NearestCornerIndex() = default;
  explicit NearestCornerIndex(const std::vector<PNFC::Math::PNPoint2D>& points);

  // The place of the found point in the given order; -1 when no point counts.
  int32_t FindNearestCorner(const PNFC::Math::PNRectangle2D& area, double exclusionDistance) const;

 private:
  struct SEntry {
    double x = 0.0;
    double y = 0.0;
    int32_t order = 0;
  };
  // A part of the tree: entries [begin, end) and the box that holds them. An inner part
  // has its halves right after it, split at the middle entry; a small part has none.
  struct SPart {
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
    int32_t begin = 0, end = 0;
    int32_t lower = -1, upper = -1;
  };
  struct SSearch;

  int32_t Build(int32_t begin, int32_t end, bool byX);
  void Search(int32_t part, SSearch& search) const;
  int32_t Scan(const PNFC::Math::PNRectangle2D& area, double exclusionDistance) const;

  std::vector<SEntry> entries_;
  std::vector<SPart> parts_;
  // In the given order, for the plain scan.
  std::vector<PNFC::Math::PNPoint2D> points_;
  bool allFinite_ = true;
};

}  // namespace Formwright
