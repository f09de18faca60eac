/*
 * Sorts controls into reading order: one sort by y is split into rows, each row is sorted by x,
 * and then whole rows are sorted by how far their first control lies from the corner of the
 * combined bounds.
 */
#include "modules/renumber/PositionOrder.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "PNFC/Math/PNRectangle2D.h"

using PNFC::Math::PNPoint2D;
using PNFC::Math::PNRectangle2D;

void OrderByPosition(std::vector<PickedControl>& controls) {
  if (controls.empty()) return;
  PNRectangle2D all;
  for (const PickedControl& control : controls) all.Unite(control.bounds);
  // Example: bounds 60 high for 3 controls give 20, so a y step of 20 or more starts a row.
  const double rowStep = all.Height() / static_cast<double>(controls.size());

  std::vector<PickedControl> byY = controls;
  std::stable_sort(byY.begin(), byY.end(),
                   [](const PickedControl& a, const PickedControl& b) { return a.location.y < b.location.y; });
  // Starting with one row means every row gets at least one control, so row.front() below never
  // reads an empty row.
  std::vector<std::vector<PickedControl>> rows(1);
  for (std::size_t i = 0; i < byY.size(); ++i) {
    if (i > 0 && byY[i].location.y - byY[i - 1].location.y >= rowStep) rows.emplace_back();
    rows.back().push_back(byY[i]);
  }
  for (std::vector<PickedControl>& row : rows)
    std::stable_sort(row.begin(), row.end(),
                     [](const PickedControl& a, const PickedControl& b) { return a.location.x < b.location.x; });
  const PNPoint2D corner = all.GetTopLeft();
  const auto distance = [&corner](const std::vector<PickedControl>& row) {
    return (row.front().location - corner).Magnitude();
  };
  std::stable_sort(rows.begin(), rows.end(),
                   [&distance](const auto& a, const auto& b) { return distance(a) < distance(b); });

  controls.clear();
  for (std::vector<PickedControl>& row : rows) std::move(row.begin(), row.end(), std::back_inserter(controls));
}
