// The first item of a container: the index must answer exactly as a plain scan of the
// controls in ID order does, ties and edges included, for the trees to stay as built.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "PNFC/Math/PNPoint2D.h"
#include "PNFC/Math/PNRectangle2D.h"
#include "Source/NearestCornerIndex.h"

namespace {

using Formwright::NearestCornerIndex;
using PNFC::Math::PNPoint2D;
using PNFC::Math::PNRectangle2D;

constexpr double kExclusion = 1.0;

// The search as it was always made: every point, in order; the first of the nearest.
int32_t ByPlainScan(const std::vector<PNPoint2D>& points, const PNRectangle2D& area) {
  const PNPoint2D corner = area.GetTopLeft();
  int32_t best = -1;
  double bestDistance = 0.0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!area.Contains(points[i])) continue;
    const double distance = corner.DistanceTo(points[i]);
    if (distance <= kExclusion) continue;
    if (best < 0 || distance < bestDistance) {
      best = static_cast<int32_t>(i);
      bestDistance = distance;
    }
  }
  return best;
}

// Left, top, right, bottom; y grows upwards.
PNRectangle2D Area(double left, double top, double right, double bottom) {
  PNRectangle2D area;
  area.empty = false;
  area.topLeft = PNPoint2D(left, top);
  area.bottomRight = PNPoint2D(right, bottom);
  return area;
}

TEST(NearestCornerIndexTest, AnswersTheRulesOfTheScan) {
  struct SCase {
    const char* what;
    std::vector<PNPoint2D> points;
    int32_t expected;
  };
  const PNRectangle2D area = Area(0, 100, 100, 0);
  const SCase cases[] = {
      {"no points", {}, -1},
      {"nearest wins", {{50, 50}, {10, 90}, {30, 70}}, 1},
      {"of equally near points the earlier", {{40, 40}, {3, 96}, {4, 97}, {3, 96}}, 1},
      {"points on the edges count", {{100, 50}, {100, 100}, {0, 0}}, 1},
      {"the corner's own point never counts", {{0, 100}, {0.5, 99.5}, {60, 60}}, 2},
      {"exactly the exclusion distance away does not count", {{1, 100}, {0, 98}, {80, 20}}, 1},
      {"points outside do not count", {{-1, 99}, {5, 101}, {101, 50}, {90, 10}}, 3},
      {"nothing counts", {{-5, 50}, {0, 100}}, -1},
  };
  for (const SCase& c : cases) {
    const NearestCornerIndex index(c.points);
    EXPECT_EQ(index.FindNearestCorner(area, kExclusion), c.expected) << c.what;
    EXPECT_EQ(ByPlainScan(c.points, area), c.expected) << c.what;
  }
}

// Controls on a coarse grid, so that many lie equally near a container's corner, and
// containers cut from the same grid, nested and overlapping, edges through controls.
TEST(NearestCornerIndexTest, AgreesWithThePlainScanOnRandomLayouts) {
  std::mt19937 random(30);
  for (int layout = 0; layout < 300; ++layout) {
    const int pointCount = 1 + static_cast<int>(random() % 400);
    const int grid = 2 + static_cast<int>(random() % 40);
    const double step = (random() % 2 == 0) ? 1.0 : 0.5;
    std::uniform_int_distribution<int> cell(-2, grid);
    std::vector<PNPoint2D> points;
    for (int i = 0; i < pointCount; ++i) points.emplace_back(cell(random) * step * 10, cell(random) * step * 10);
    const NearestCornerIndex index(points);
    for (int query = 0; query < 60; ++query) {
      const double left = cell(random) * step * 10 + ((random() % 4 == 0) ? 0.5 : 0.0);
      const double bottom = cell(random) * step * 10;
      const double width = (static_cast<int>(random() % (grid + 3)) - 1) * step * 10;
      const double height = (static_cast<int>(random() % (grid + 3)) - 1) * step * 10;
      const PNRectangle2D area = Area(left, bottom + height, left + width, bottom);
      ASSERT_EQ(index.FindNearestCorner(area, kExclusion), ByPlainScan(points, area))
          << "layout " << layout << ", query " << query;
    }
  }
}

// Coordinates that are not finite make distances that are not numbers, which the scan
// compares in its own way; the index answers the same.
TEST(NearestCornerIndexTest, AgreesWithThePlainScanOnCoordinatesThatAreNotFinite) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<PNPoint2D> points = {{20, 20}, {inf, 50}, {10, 90}, {nan, 50}, {inf, inf}, {5, 95}};
  const NearestCornerIndex index(points);
  const PNRectangle2D areas[] = {Area(0, 100, 100, 0), Area(0, 100, inf, 0), Area(-inf, 100, inf, -inf),
                                 Area(nan, 100, 100, 0), Area(0, inf, inf, 0)};
  for (const PNRectangle2D& area : areas)
    EXPECT_EQ(index.FindNearestCorner(area, kExclusion), ByPlainScan(points, area))
        << area.GetLeft() << " " << area.GetTop() << " " << area.GetRight() << " " << area.GetBottom();
  // Finite points, an area reaching to infinity: only the area is not finite.
  const std::vector<PNPoint2D> finite = {{20, 20}, {10, 90}, {1e300, 1e300}, {5, 95}};
  const NearestCornerIndex finiteIndex(finite);
  for (const PNRectangle2D& area : areas)
    EXPECT_EQ(finiteIndex.FindNearestCorner(area, kExclusion), ByPlainScan(finite, area));
}

}  // namespace
