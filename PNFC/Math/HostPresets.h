#pragma once
// The values a Planora out-argument holds before the service fills it. Whatever Planora
// leaves untouched still reads as "nothing given" afterwards.

#include <limits>

#include "planora/contract/Records.h"

namespace PNFC::Math {

// Far outside any drawing: a coordinate that was never set.
inline constexpr double kUnsetCoordinate = 1e100;

inline constexpr double kLargestDouble = 1.7976931348623157e308;
static_assert(kLargestDouble == std::numeric_limits<double>::max());

constexpr Planora::HostPoint2D UnsetHostPoint2D() { return {kUnsetCoordinate, kUnsetCoordinate}; }

constexpr Planora::HostPoint3D UnsetHostPoint3D() { return {kUnsetCoordinate, kUnsetCoordinate, kUnsetCoordinate}; }

// Every edge on the wrong side of its opposite, as far as a double reaches: any bounds
// Planora writes replace it, and one that is still inverted afterwards means no bounds.
constexpr Planora::HostRect InvertedMaximalRect() {
  return {-kLargestDouble, kLargestDouble, kLargestDouble, -kLargestDouble};
}

}  // namespace PNFC::Math
