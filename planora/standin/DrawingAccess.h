#pragma once
// What the drawing's service files share: the host's drawing, and the conversions
// of the values that cross (counted strings, points in Planora's order).

#include <string>
#include <string_view>

#include "planora/contract/Records.h"
#include "planora/standin/Drawing.h"

namespace standin {

class Host;

// The installers of the drawing's areas (see DrawingServices.h).
void InstallDrawingObjectServices(Host& host);
void InstallDrawingGeometryServices(Host& host);
void InstallDrawingRecordServices(Host& host);
void InstallDrawingAttributeServices(Host& host);

DrawingContent& CurrentContent();
// The object of a handle in the host's drawing; null for null and for handles it does not know.
DrawingObject* FindObject(Planora::HostHandle handle);

std::string FromCounted(const unsigned char* counted);
// Writes at most limit characters (and the length byte) into a counted buffer.
void ToCounted(std::string_view text, unsigned char* counted, std::size_t limit = 255);

inline Point FromHost(const Planora::HostPoint2D& point) { return Point{point.x, point.y}; }
inline Planora::HostPoint2D ToHost(const Point& point) { return Planora::HostPoint2D{point.y, point.x}; }

// Drawn objects: shapes, containers and parametric objects, which have a placement
// and attributes. Records, formats and data blocks are not drawn.
bool IsDrawn(const DrawingObject& object);

// Gives a drawn object of the host's drawing a new entity matrix, for the entity matrix
// service and the services interface alike. A two-point object keeps its points where
// the new placement puts them: they follow the offset. Nothing for a null matrix or an
// object that is not drawn.
void PlaceByMatrix(Planora::HostHandle object, const Planora::HostMatrix* matrix);

}  // namespace standin
