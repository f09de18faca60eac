#pragma once
// A walk along one of Planora's object lists (the members of a layer or a group),
// from a start object to the end of the list, where the current object becomes 0.

#include "PNFC/Records/RecordTypes.h"

namespace PNFC::PNObjects {

class PNObjectIterator {
 public:
  explicit PNObjectIterator(HostObjectHandle start);
  PNObjectIterator(const PNObjectIterator& other) = default;
  PNObjectIterator& operator=(const PNObjectIterator& other) = default;
  virtual ~PNObjectIterator();

  HostObjectHandle GetCurrent() const { return current_; }

  // Both forms step to the next object and answer it: the postfix form answers the
  // new object too, not the one it left.
  HostObjectHandle operator++();
  HostObjectHandle operator++(int);
  // Steps on to the next selected object of the list and answers it (0 at the end).
  HostObjectHandle NextSelected();

 private:
  HostObjectHandle current_;
};

}  // namespace PNFC::PNObjects
