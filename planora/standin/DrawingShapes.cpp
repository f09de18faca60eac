/*
 * Computes bounding boxes, moves and rotations of objects held in a DrawingContent, and builds
 * placement matrices. An angle becomes a Turn (cosine and sine) through TurnOf, and Turned and
 * TurnMatrix apply it to points and to an object's matrix about a centre. BoundsOf, MoveBy and
 * RotateBy switch on the object type and recurse through layer and group members, while MoveBy and
 * RotateBy leave records, record formats and data blocks unchanged. RotateBy can replace a
 * rectangle with a new polygon, so callers must keep the handle it returns.
 */
#include "planora/standin/DrawingShapes.h"

#include <algorithm>
#include <cmath>

namespace standin {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Cosine and sine of one rotation, computed once and shared by every point the rotation moves.
struct Turn {
  double cos;
  double sin;
};

// Exact for quarter turns, so a rectangle turned by 90 degrees keeps exact corners.
Turn TurnOf(double degrees) {
  const double quarters = degrees / 90.0;
  // Infinity equals its own floor, so isfinite keeps it out of the integer conversion; NaN fails
  // the equality and takes the trigonometric path.
  if (quarters == std::floor(quarters) && std::isfinite(quarters)) {
    // fmod keeps the sign of quarters, so adding 4 before % 4 maps negative turns into 0..3: -90
    // degrees gives quarters -1, fmod -1, plus 4 is 3, case 3, so cos 0 and sin -1.
    switch (static_cast<int64_t>(std::fmod(quarters, 4.0) + 4.0) % 4) {
      case 0:
        return {1, 0};
      case 1:
        return {0, 1};
      case 2:
        return {-1, 0};
      default:
        return {0, -1};
    }
  }
  const double radians = degrees * kPi / 180.0;
  return {std::cos(radians), std::sin(radians)};
}

// Counter-clockwise about centre: (2,0) turned by {0,1} about (1,0) gives x 1, y 0 relative, so
// (1,1).
Point Turned(const Point& p, const Point& centre, const Turn& turn) {
  const double x = p.x - centre.x;
  const double y = p.y - centre.y;
  return Point{centre.x + x * turn.cos - y * turn.sin, centre.y + x * turn.sin + y * turn.cos};
}

// Grows the smallest box holding every point added, with top as the larger y; Box stays empty
// until something is added.
class BoxBuilder {
 public:
  void Add(const Point& p) {
    if (!box_) {
      box_ = Planora::HostRect{p.y, p.x, p.y, p.x};
      return;
    }
    box_->top = std::max(box_->top, p.y);
    box_->bottom = std::min(box_->bottom, p.y);
    box_->left = std::min(box_->left, p.x);
    box_->right = std::max(box_->right, p.x);
  }
  // Adding a box adds its two opposite corners; an empty box adds nothing, so members without
  // bounds neither empty the result nor pull it to the origin.
  void Add(const std::optional<Planora::HostRect>& box) {
    if (!box) return;
    Add(Point{box->left, box->top});
    Add(Point{box->right, box->bottom});
  }
  const std::optional<Planora::HostRect>& Box() const { return box_; }

 private:
  std::optional<Planora::HostRect> box_;
};

// Maps a local point through the matrix's u and v columns plus its offset, in x and y only.
Point Placed(const Planora::HostMatrix& m, const Point& p) {
  return Point{p.x * m.u[0] + p.y * m.v[0] + m.offset[0], p.x * m.u[1] + p.y * m.v[1] + m.offset[1]};
}

void MoveBox(Planora::HostRect& box, double dx, double dy) {
  box.left += dx;
  box.right += dx;
  box.top += dy;
  box.bottom += dy;
}

// The axis vectors are directions, so they turn about the origin; the offset is a position, so it
// turns about centre. z components are left as they are.
void TurnMatrix(Planora::HostMatrix& m, const Point& centre, const Turn& turn) {
  for (double* row : {m.u, m.v, m.w}) {
    const double x = row[0];
    const double y = row[1];
    row[0] = x * turn.cos - y * turn.sin;
    row[1] = x * turn.sin + y * turn.cos;
  }
  const Point offset = Turned(Point{m.offset[0], m.offset[1]}, centre, turn);
  m.offset[0] = offset.x;
  m.offset[1] = offset.y;
}

// Builds a closed polygon with the rectangle's name, selection, attributes and matrix, and its
// four box corners from top left clockwise, moves the rectangle's auxiliary items over to it, and
// puts it at the rectangle's place in its container before deleting the rectangle.
Planora::HostHandle ReplaceByPolygon(DrawingContent& content, DrawingObject& rectangle) {
  const Planora::HostHandle old = rectangle.handle;
  DrawingObject& polygon = content.NewObject(ObjectType::kPolygon);
  polygon.name = rectangle.name;
  polygon.selected = rectangle.selected;
  polygon.attributes = rectangle.attributes;
  polygon.matrix = rectangle.matrix;
  polygon.closed = true;
  const Planora::HostRect& box = rectangle.box;
  for (const Point& corner :
       {Point{box.left, box.top}, Point{box.right, box.top}, Point{box.right, box.bottom}, Point{box.left, box.bottom}})
    polygon.vertices.push_back(Vertex{corner, 0, 0});
  // Iterates a copy, so detaching items cannot disturb the list being walked.
  const std::vector<Planora::HostHandle> aux = rectangle.aux;
  for (Planora::HostHandle item : aux) {
    content.Detach(item);
    content.AttachAux(polygon.handle, item);
  }
  // Read before Detach, which gives back the position the polygon then takes, keeping the
  // container's member order.
  const Planora::HostHandle container = rectangle.container;
  const std::size_t position = content.Detach(old);
  if (container != nullptr) content.InsertMember(container, position, polygon.handle);
  content.Delete(old);
  return polygon.handle;
}

}  // namespace

// One line of fixed-size characters with start as the bottom left: three characters at (0,0) span
// 0 to 3 times kTextCharacterWidth across and 0 to kTextHeight up.
std::optional<Planora::HostRect> TextBounds(const DrawingObject& text) {
  if (text.text.empty()) return std::nullopt;
  const Point& at = text.start;
  return Planora::HostRect{at.y + kTextHeight, at.x, at.y,
                           at.x + kTextCharacterWidth * static_cast<double>(text.text.size())};
}

// u is (cos, sin) and v is (-sin, cos), so 90 degrees gives u (0,1) and v (-1,0); w is the z axis
// and the offset is the location at z 0.
Planora::HostMatrix PlacementMatrix(Point location, double degrees) {
  const Turn turn = TurnOf(degrees);
  return Planora::HostMatrix{{turn.cos, turn.sin, 0}, {-turn.sin, turn.cos, 0}, {0, 0, 1}, {location.x, location.y, 0}};
}

// Zero width or height still counts as valid.
bool IsValidBox(const Planora::HostRect& box) { return box.right >= box.left && box.top >= box.bottom; }

Planora::HostRect NormalizedBox(const Planora::HostRect& box) {
  return Planora::HostRect{std::max(box.top, box.bottom), std::min(box.left, box.right), std::min(box.top, box.bottom),
                           std::max(box.left, box.right)};
}

// Empty for an unknown handle, a type without geometry, empty text, an invalid box, or a layer or
// group whose members all lack bounds.
std::optional<Planora::HostRect> BoundsOf(const DrawingContent& content, Planora::HostHandle handle) {
  const DrawingObject* object = content.Find(handle);
  if (object == nullptr) return std::nullopt;
  BoxBuilder bounds;
  switch (object->type) {
    case ObjectType::kLine:
      bounds.Add(object->start);
      bounds.Add(object->end);
      break;
    case ObjectType::kLocus2D:
    case ObjectType::kLocus3D:
      bounds.Add(object->start);
      break;
    case ObjectType::kText:
      bounds.Add(TextBounds(*object));
      break;
    case ObjectType::kPolygon:
      for (const Vertex& vertex : object->vertices) bounds.Add(vertex.point);
      break;
    case ObjectType::kRectangle:
    case ObjectType::kArc:
      if (IsValidBox(object->box)) bounds.Add(object->box);
      break;
    case ObjectType::kLayer:
    case ObjectType::kGroup:
      for (Planora::HostHandle member : object->members) bounds.Add(BoundsOf(content, member));
      break;
    case ObjectType::kParametric:
      // Member bounds are in the object's local frame; all four corners are placed because a
      // rotated matrix can make any of them extreme.
      for (Planora::HostHandle member : object->members) {
        const std::optional<Planora::HostRect> local = BoundsOf(content, member);
        if (!local) continue;
        for (const Point& corner : {Point{local->left, local->top}, Point{local->right, local->top},
                                    Point{local->right, local->bottom}, Point{local->left, local->bottom}})
          bounds.Add(Placed(object->matrix, corner));
      }
      // Two-point kinds also cover their start and end, which are kept in drawing coordinates.
      if (object->twoPoint) {
        bounds.Add(object->start);
        bounds.Add(object->end);
      }
      break;
    default:
      break;
  }
  return bounds.Box();
}

void MoveBy(DrawingContent& content, Planora::HostHandle handle, double dx, double dy, double dz) {
  DrawingObject* object = content.Find(handle);
  if (object == nullptr || object->isDataBlock || object->type == ObjectType::kRecord ||
      object->type == ObjectType::kRecordFormat)
    return;
  // Layers carry no placement of their own; only their members move.
  if (object->type != ObjectType::kLayer) {
    object->matrix.offset[0] += dx;
    object->matrix.offset[1] += dy;
    object->matrix.offset[2] += dz;
  }
  switch (object->type) {
    case ObjectType::kLine:
      object->start = Point{object->start.x + dx, object->start.y + dy};
      object->end = Point{object->end.x + dx, object->end.y + dy};
      break;
    // Only 3D loci keep a z of their own; dz otherwise reaches just the matrix offset.
    case ObjectType::kLocus3D:
      object->z += dz;
      [[fallthrough]];
    case ObjectType::kLocus2D:
    case ObjectType::kText:
      object->start = Point{object->start.x + dx, object->start.y + dy};
      break;
    case ObjectType::kPolygon:
      for (Vertex& vertex : object->vertices) vertex.point = Point{vertex.point.x + dx, vertex.point.y + dy};
      break;
    case ObjectType::kRectangle:
    case ObjectType::kArc:
      MoveBox(object->box, dx, dy);
      break;
    case ObjectType::kLayer:
    case ObjectType::kGroup: {
      // Recursion works from a copy of the member list as it was before any member moved.
      const std::vector<Planora::HostHandle> members = object->members;
      for (Planora::HostHandle member : members) MoveBy(content, member, dx, dy, dz);
      break;
    }
    // Members of a parametric object move with its matrix offset, not one by one.
    case ObjectType::kParametric:
      if (object->twoPoint) {
        object->start = Point{object->start.x + dx, object->start.y + dy};
        object->end = Point{object->end.x + dx, object->end.y + dy};
      }
      break;
    default:
      break;
  }
}

Planora::HostHandle RotateBy(DrawingContent& content, Planora::HostHandle handle, Point centre, double degrees) {
  DrawingObject* object = content.Find(handle);
  if (object == nullptr || object->isDataBlock || object->type == ObjectType::kRecord ||
      object->type == ObjectType::kRecordFormat)
    return handle;
  const Turn turn = TurnOf(degrees);
  // Exact only for angles TurnOf treats as quarter turns.
  const bool quarterTurn = (turn.cos == 0 || turn.sin == 0);
  // An axis-aligned box cannot hold a tilted rectangle, so it becomes a polygon first and the new
  // handle is used from here on.
  if (object->type == ObjectType::kRectangle && !quarterTurn) {
    handle = ReplaceByPolygon(content, *object);
    object = content.Find(handle);
  }
  if (object->type != ObjectType::kLayer) TurnMatrix(object->matrix, centre, turn);
  switch (object->type) {
    case ObjectType::kLine:
      object->start = Turned(object->start, centre, turn);
      object->end = Turned(object->end, centre, turn);
      break;
    case ObjectType::kLocus2D:
    case ObjectType::kLocus3D:
    case ObjectType::kText:
      object->start = Turned(object->start, centre, turn);
      break;
    case ObjectType::kPolygon:
      for (Vertex& vertex : object->vertices) vertex.point = Turned(vertex.point, centre, turn);
      break;
    case ObjectType::kRectangle: {
      const Point a = Turned(Point{object->box.left, object->box.top}, centre, turn);
      const Point b = Turned(Point{object->box.right, object->box.bottom}, centre, turn);
      // Both turned corners are normalized: box 0..2 by 0..1 turned 90 degrees about the origin
      // gives corners (-1,0) and (0,2), so left -1, right 0, bottom 0, top 2.
      object->box = NormalizedBox(Planora::HostRect{a.y, a.x, b.y, b.x});
      break;
    }
    // The box keeps its size and only its centre is carried round; the turn itself goes into
    // startAngle.
    case ObjectType::kArc: {
      Planora::HostRect& box = object->box;
      const Point middle{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
      const Point moved = Turned(middle, centre, turn);
      MoveBox(box, moved.x - middle.x, moved.y - middle.y);
      object->startAngle += degrees;
      break;
    }
    case ObjectType::kLayer:
    case ObjectType::kGroup: {
      const std::vector<Planora::HostHandle> members = object->members;
      // Each member turns about the same centre by the same angle.
      for (Planora::HostHandle member : members) RotateBy(content, member, centre, degrees);
      break;
    }
    case ObjectType::kParametric:
      if (object->twoPoint) {
        object->start = Turned(object->start, centre, turn);
        object->end = Turned(object->end, centre, turn);
      }
      break;
    default:
      break;
  }
  return handle;
}

}  // namespace standin
