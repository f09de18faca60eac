#include "Source/NearestCornerIndex.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Formwright {

using PNFC::Math::PNPoint2D;
using PNFC::Math::PNRectangle2D;

namespace {

// Parts this small are scanned rather than split.
constexpr int32_t kSmallPart = 8;

bool IsFinite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

}  // namespace

struct NearestCornerIndex::SSearch {
  const PNRectangle2D& area;
  PNPoint2D corner;
  double exclusionDistance;
  int32_t bestOrder = -1;
  double bestDistance = 0.0;

  // As the plain scan decides, but independent of the order points are met in.
  void Consider(const SEntry& entry) {
    const PNPoint2D point(entry.x, entry.y);
    if (!area.Contains(point)) return;
    const double distance = corner.DistanceTo(point);
    if (distance <= exclusionDistance) return;
    if (bestOrder < 0 || distance < bestDistance || (distance == bestDistance && entry.order < bestOrder)) {
      bestOrder = entry.order;
      bestDistance = distance;
    }
  }

  // No point of the box is nearer than this. Rounding keeps the order of differences,
  // squares, sums and roots, so the computed distance of every point of the box is at
  // least the bound computed the same way: no part that holds the answer is left out.
  double LeastDistanceTo(const SPart& part) const {
    double dx = 0.0;
    if (part.minX > corner.x)
      dx = part.minX - corner.x;
    else if (part.maxX < corner.x)
      dx = corner.x - part.maxX;
    double dy = 0.0;
    if (part.minY > corner.y)
      dy = part.minY - corner.y;
    else if (part.maxY < corner.y)
      dy = corner.y - part.maxY;
    return std::sqrt(dx * dx + dy * dy);
  }

  bool MayHoldAnswer(const SPart& part) const {
    if (part.maxX < area.GetLeft() || part.minX > area.GetRight()) return false;
    if (part.maxY < area.GetBottom() || part.minY > area.GetTop()) return false;
    // An equally near point still wins when it comes earlier.
    return bestOrder < 0 || LeastDistanceTo(part) <= bestDistance;
  }
};

NearestCornerIndex::NearestCornerIndex(const std::vector<PNPoint2D>& points) : points_(points) {
  entries_.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    entries_.push_back(SEntry{points[i].x, points[i].y, static_cast<int32_t>(i)});
    if (!IsFinite(points[i].x, points[i].y)) allFinite_ = false;
  }
  if (allFinite_ && !entries_.empty()) {
    parts_.reserve(2 * entries_.size() / kSmallPart + 1);
    Build(0, static_cast<int32_t>(entries_.size()), true);
  }
}

int32_t NearestCornerIndex::Build(int32_t begin, int32_t end, bool byX) {
  const int32_t index = static_cast<int32_t>(parts_.size());
  parts_.push_back(SPart{});
  SPart part;
  part.begin = begin;
  part.end = end;
  part.minX = part.maxX = entries_[static_cast<std::size_t>(begin)].x;
  part.minY = part.maxY = entries_[static_cast<std::size_t>(begin)].y;
  for (int32_t i = begin; i < end; ++i) {
    const SEntry& entry = entries_[static_cast<std::size_t>(i)];
    part.minX = std::min(part.minX, entry.x);
    part.maxX = std::max(part.maxX, entry.x);
    part.minY = std::min(part.minY, entry.y);
    part.maxY = std::max(part.maxY, entry.y);
  }
  if (end - begin > kSmallPart) {
    const int32_t middle = begin + (end - begin) / 2;
    std::nth_element(entries_.begin() + begin, entries_.begin() + middle, entries_.begin() + end,
                     [byX](const SEntry& a, const SEntry& b) { return byX ? a.x < b.x : a.y < b.y; });
    part.lower = Build(begin, middle, !byX);
    part.upper = Build(middle, end, !byX);
  }
  parts_[static_cast<std::size_t>(index)] = part;
  return index;
}

void NearestCornerIndex::Search(int32_t partIndex, SSearch& search) const {
  const SPart& part = parts_[static_cast<std::size_t>(partIndex)];
  if (!search.MayHoldAnswer(part)) return;
  if (part.lower < 0) {
    for (int32_t i = part.begin; i < part.end; ++i) search.Consider(entries_[static_cast<std::size_t>(i)]);
    return;
  }
  // The nearer half first, so that the farther one is more often left out.
  const SPart& lower = parts_[static_cast<std::size_t>(part.lower)];
  const SPart& upper = parts_[static_cast<std::size_t>(part.upper)];
  if (search.LeastDistanceTo(upper) < search.LeastDistanceTo(lower)) {
    Search(part.upper, search);
    Search(part.lower, search);
  } else {
    Search(part.lower, search);
    Search(part.upper, search);
  }
}

int32_t NearestCornerIndex::Scan(const PNRectangle2D& area, double exclusionDistance) const {
  const PNPoint2D corner = area.GetTopLeft();
  int32_t best = -1;
  double bestDistance = 0.0;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (!area.Contains(points_[i])) continue;
    const double distance = corner.DistanceTo(points_[i]);
    if (distance <= exclusionDistance) continue;
    if (best < 0 || distance < bestDistance) {
      best = static_cast<int32_t>(i);
      bestDistance = distance;
    }
  }
  return best;
}

int32_t NearestCornerIndex::FindNearestCorner(const PNRectangle2D& area, double exclusionDistance) const {
  if (entries_.empty()) return -1;
  const bool areaFinite = IsFinite(area.GetLeft(), area.GetTop()) && IsFinite(area.GetRight(), area.GetBottom());
  if (!allFinite_ || !areaFinite || !std::isfinite(exclusionDistance)) return Scan(area, exclusionDistance);
  SSearch search{area, area.GetTopLeft(), exclusionDistance};
  Search(0, search);
  return search.bestOrder;
}

}  // namespace Formwright
