#pragma once
// A container of objects: a group, a layer, a parametric object or one of Planora's
// other containers.

#include "PNFC/Objects/PNObject.h"
#include "PNFC/Objects/PNObjectIterator.h"

namespace PNFC::PNObjects {

class PNGroupObj : public PNObject {
 public:
  // Accepts types 11, 15, 16, 24, 31, 84 and 86; raises PNBadObjectTypeException otherwise.
  explicit PNGroupObj(HostObjectHandle handle);
  ~PNGroupObj() override;

  // Planora moves the object into this container.
  void AddObject(HostObjectHandle object);
  // Positioned at the container's first member.
  PNObjectIterator GetMemberIterator() const;
  // The container's first member, 0 when it has none.
  HostObjectHandle GetFirstMember() const;

 protected:
  // No object and no check: subclasses check (or bind) the handle themselves.
  PNGroupObj();
};

}  // namespace PNFC::PNObjects
