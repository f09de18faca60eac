#pragma once
// Applying a transform to an object's geometry, by the object's Planora type.
//
// Shapes placed by a box, an arc's centre or an origin point are moved by the image
// of that point and turned by the angle between the transform's u row and the x axis
// (between 0 and 180 degrees, without sign); scale and skew do not reach them. Lines,
// vertex lists and loci have their points transformed. Groups are walked member by
// member, and the objects that Planora places by an entity matrix get the transform
// applied after their placement.

#include "PNFC/Math/PNTransformMatrix.h"
#include "PNFC/Records/RecordTypes.h"
#include "planora/contract/Records.h"

namespace PNFC::PNObjects {

void TransformObjectHandle(HostObjectHandle handle, const Math::PNTransformMatrix& m);

// How Planora 12.0 to 12.5.1 places objects of type 40 and 84. A type-40 object's
// vertices, stored in its own block, are transformed in place (answer: the object).
// A type-84 object defers to its inner object when Planora lets it (answer: the
// inner object, rewritten). Any other object is left alone (answer: the object).
HostObjectHandle TransformStoredVertices(HostObjectHandle handle, const Planora::HostMatrix& m);

}  // namespace PNFC::PNObjects
