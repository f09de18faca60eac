#pragma once
// Planora's object type codes that the framework tests, as operation 1340 answers them.

#include <cstdint>

#include "PNFC/Records/RecordTypes.h"

namespace PNFC::PNObjects {

namespace ObjectType {
inline constexpr int16_t kNone = 0;
inline constexpr int16_t kLine = 2;
inline constexpr int16_t kRectangle = 3;
// Shapes placed by a bounding box and a rotation.
inline constexpr int16_t kBoxShapeA = 4;
inline constexpr int16_t kBoxShapeB = 13;
// Vertex-list shapes.
inline constexpr int16_t kPolygon = 5;
inline constexpr int16_t kPolyline = 21;
inline constexpr int16_t kArc = 6;
inline constexpr int16_t kLocus3D = 9;
// Placed by an origin point and a rotation.
inline constexpr int16_t kOriginShape = 10;
inline constexpr int16_t kGroup = 11;
// Containers accepted as groups; all but 16 are placed through their entity matrix.
inline constexpr int16_t kContainerA = 15;
inline constexpr int16_t kFixedContainer = 16;
inline constexpr int16_t kContainerB = 24;
inline constexpr int16_t kLocus2D = 17;
inline constexpr int16_t k3DVertexList = 25;
inline constexpr int16_t kLayer = 31;
// Placed through their entity matrix; 40 also keeps its vertices in its own block.
inline constexpr int16_t kMatrixShapeA = 34;
inline constexpr int16_t kMatrixShapeB = 38;
inline constexpr int16_t kStoredVertexShape = 40;
inline constexpr int16_t kRecordFormat = kRecordFormatObjectType;
inline constexpr int16_t kRecord = kRecordObjectType;
// A container that wraps an inner object (see TransformStoredVertices).
inline constexpr int16_t kWrapper = 84;
inline constexpr int16_t kParametric = 86;
}  // namespace ObjectType

}  // namespace PNFC::PNObjects
