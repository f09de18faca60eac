#pragma once
// A shape made of a list of vertices. A rectangle object (type 3) is accepted too and
// read as its four corners; writing a vertex of it grows its bounds to hold the point.
// Indices count from 0 here (Planora counts from 1).

#include <cstdint>

#include "PNFC/Objects/PNObject.h"

namespace PNFC::PNObjects {

// Planora's vertex kinds: 0 corner, 1 and 2 two curve kinds, 3 arc with a radius.
inline constexpr int32_t kCornerVertex = 0;
inline constexpr int32_t kCurveVertex1 = 1;
inline constexpr int32_t kCurveVertex2 = 2;
inline constexpr int32_t kArcVertex = 3;

class PNPolygon2DObj : public PNObject {
 public:
  // A new, empty polygon; raises PNCannotCreateObjectException when Planora makes none.
  PNPolygon2DObj();
  // Accepts types 3, 5 and 21; raises PNBadObjectTypeException otherwise.
  explicit PNPolygon2DObj(HostObjectHandle handle);
  ~PNPolygon2DObj() override;

  int32_t GetVertexCount() const;
  void SetClosed(bool closed);

  // (1e100, 1e100) for an index Planora does not answer.
  Math::PNPoint2D GetVertex(int32_t index) const;
  bool IsCornerVertex(int32_t index) const;
  bool IsCurveVertex1(int32_t index) const;
  bool IsCurveVertex2(int32_t index) const;
  bool IsArcVertex(int32_t index) const;
  double GetArcRadius(int32_t index) const;

  void AddVertex(double x, double y, int32_t flag);
  void SetCornerVertex(int32_t index, const Math::PNPoint2D& point, int32_t flag);
  void SetCurveVertex1(int32_t index, const Math::PNPoint2D& point, int32_t flag);
  void SetCurveVertex2(int32_t index, const Math::PNPoint2D& point, int32_t flag);
  void SetArcVertex(int32_t index, const Math::PNPoint2D& point, double radius, int32_t flag);

 private:
  struct VertexData {
    Planora::HostPoint2D point;
    int32_t kind;
    double radius;
  };
  // The vertex as Planora reports it; the kind stays -1 (no kind) when it reports nothing.
  VertexData ReadVertex(int32_t index) const;
  bool IsRectangle() const;
  // A rectangle object holds every point written to it: its bounds grow, never shrink.
  void UniteRectangleWith(const Planora::HostPoint2D& point);
};

}  // namespace PNFC::PNObjects
