#pragma once
// The draw provider of a tool's draw message. Besides passing shapes to Planora, it
// keeps a path of vertices and draws it as straight lines: corners as they are, curve
// vertices as quadratic curves (those of the second kind interpolated: the curve passes
// through them), arc vertices as arcs fitted into their corner. Drawing changes the
// path the way Planora's own path drawing does: the ends become corners, and a closed
// path may give up its first vertex.

#include <cstdint>
#include <vector>

#include "PNFC/PluginSupport/ToolProviders.h"

namespace PNFC::PluginSupport {

struct PathVertex {
  static constexpr int32_t kCorner = 0;
  static constexpr int32_t kCurve1 = 1;
  static constexpr int32_t kCurve2 = 2;
  static constexpr int32_t kArc = 3;

  int32_t kind = kCorner;
  int32_t addedKind = kCorner;
  Math::PNPoint2D point;
  // The point a curve of the second kind pulls towards; the point itself for every other vertex.
  Math::PNPoint2D controlPoint;
  double radius = 0;
};

class CDrawProvider : public IToolDrawProvider {
 public:
  int32_t Selector652() override;
  int32_t Selector650() override;
  int32_t Selector651() override;
  void DrawLine(const Math::PNLine2D& line) override;
  void DrawLine3D(const Math::PNLine3D& line) override;
  void DrawRect(const Math::PNRectangle2D& rect) override;
  void DrawArc(const Math::PNArc2D& arc) override;
  void DrawOval(const Math::PNRectangle2D& rect) override;
  void ClearPath() override { vertices_.clear(); }
  void AddCornerVertex(const Math::PNPoint2D& point) override { AddVertex(PathVertex::kCorner, point, 0); }
  void AddCurveVertex1(const Math::PNPoint2D& point) override { AddVertex(PathVertex::kCurve1, point, 0); }
  void AddCurveVertex2(const Math::PNPoint2D& point) override { AddVertex(PathVertex::kCurve2, point, 0); }
  void AddArcVertex(const Math::PNPoint2D& point, double radius) override {
    AddVertex(PathVertex::kArc, point, radius);
  }
  void DrawPathWithTransform(const Math::PNTransformMatrix& transform) override;
  void DrawPath() override;
  int32_t Selector43(int32_t a, int32_t b) override;
  int32_t Selector833(int32_t value) override;
  int32_t Selector216(int32_t value) override;
  void SetDrawPreference251(int16_t pen) override;
  void SetDrawPreference250(int32_t value) override;

  const std::vector<PathVertex>& Vertices() const { return vertices_; }

 private:
  // The tangent points, centre, radius and angles of the arc fitted into a corner;
  // angles clockwise from +y, in degrees.
  struct CornerArc {
    Math::PNPoint2D tangent1;
    Math::PNPoint2D tangent2;
    Math::PNPoint2D centre;
    double radius = 0;
    double start = 0;
    double sweep = 0;
  };

  void AddVertex(int32_t kind, const Math::PNPoint2D& point, double radius);
  void DrawPathVertices();
  void DrawVertices();
  void ComputeCurveControlPoints();
  void SwapCurve2Points();
  void DrawSegment(const PathVertex& previous, const PathVertex& current, const PathVertex& next);
  void DrawPathLine(const Math::PNPoint2D& to);
  void SubdivideCurve(const Math::PNPoint2D& p0, const Math::PNPoint2D& p1, const Math::PNPoint2D& p2, int depth);
  void DrawCornerArc(const Math::PNPoint2D& a, const Math::PNPoint2D& b, const Math::PNPoint2D& c);
  static bool ComputeCornerArc(const Math::PNPoint2D& a, const Math::PNPoint2D& b, const Math::PNPoint2D& c,
                               CornerArc& arc);
  void DrawArcSweep(double start, double sweep, const Math::PNPoint2D& centre, double radius);
  void DrawArcPoints(double a, double b, int depth, const Math::PNPoint2D& centre, double radius);

  std::vector<PathVertex> vertices_;
  Math::PNPoint2D currentPoint_;
  bool useTransform_ = false;
  Math::PNTransformMatrix transform_;
};

}  // namespace PNFC::PluginSupport
