#pragma once
// A drawing object of Planora, seen through its handle. The wrapper never owns the
// object: destroying it leaves the drawing as it is, and deleting an object is an
// explicit call (DeleteObjectHandle).
//
// The virtual operations keep one slot order in every subclass; subclasses replace
// the destructor only, except the 3D locus, which has no entity matrix of its own.

#include <cstdint>

#include "PNFC/Math/PNPoint2D.h"
#include "PNFC/Math/PNPoint3D.h"
#include "PNFC/Math/PNRectangle2D.h"
#include "PNFC/Math/PNTransformMatrix.h"
#include "PNFC/Objects/PNObjectAttr.h"
#include "PNFC/Records/RecordTypes.h"
#include "PNFC/Strings/TXString.h"

namespace PNFC::PNObjects {

class PNObject {
 public:
  // No object.
  PNObject();
  // Any object: the type is not checked.
  explicit PNObject(HostObjectHandle handle);
  PNObject(const PNObject& other) = default;
  PNObject& operator=(const PNObject& other) = default;

  virtual ~PNObject();                     // slot 0
  virtual TXString GetObjectName() const;  // slot 1
  // Names cross in 64-byte buffers: one of 64 characters or more is ignored.
  virtual void SetObjectName(const TXString& name);  // slot 2
  // Without bounds from Planora: the all-zero rectangle, marked not empty.
  virtual void GetObjectBounds(Math::PNRectangle2D& out) const;  // slot 3
  virtual void MoveObject(double dx, double dy);                 // slot 4
  virtual void MoveObject(const Math::PNPoint2D& d);             // slot 5
  virtual void MoveObject3D(double dx, double dy, double dz);    // slot 6
  virtual void MoveObject3D(const Math::PNPoint3D& d);           // slot 7
  // Planora may replace the object while turning it; the wrapper keeps the handle it gets back.
  virtual void RotateObject(const Math::PNPoint2D& centre, double angle);  // slot 8

  // Placement (see ObjectTransformation.h for what each does by type).
  virtual void GetEntityMatrix(Math::PNTransformMatrix& out) const;  // slot 9
  // Under Planora 12.0 to 12.5.1 an object of type 40 or 84 gets its stored vertices
  // rewritten instead, and the wrapper may afterwards hold the inner object of a type-84 one.
  virtual void SetEntityMatrix(const Math::PNTransformMatrix& m);  // slot 10
  // The placement with the base elevation of the object's layer added to its z.
  virtual void GetEntityMatrixWithElevation(Math::PNTransformMatrix& out) const;  // slot 11
  // The current placement, then m.
  virtual void ApplyEntityMatrix(const Math::PNTransformMatrix& m);  // slot 12
  virtual void TransformObject(const Math::PNTransformMatrix& m);    // slot 13

  HostObjectHandle GetHandle() const { return handle_; }
  // The layer, group or parametric object whose members include the object; 0 when it
  // lies in no such list.
  HostObjectHandle GetParent() const;
  // The nearest layer above the object, through containers and the owners of
  // auxiliary objects such as records; 0 when there is none.
  HostObjectHandle GetParentLayer() const;
  // Planora regenerates the object (a parametric object after its parameters changed).
  void ResetObject();
  // The embedded attributes, bound to this object's handle.
  PNObjectAttr& GetObjectAttr();
  void SetSelected(bool selected);

 protected:
  HostObjectHandle handle_;

 private:
  PNObjectAttr attributes_;
};

}  // namespace PNFC::PNObjects
