/*
 * Steps a handle along a Planora object list. operator++ asks the host for the next object and
 * NextSelected asks for the next selected one; each stores the new handle as the current one and
 * returns it, and the handle is null at the end of the list.
 */
#include "PNFC/Objects/PNObjectIterator.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/Objects/ObjectFunctions.h"

namespace PNFC::PNObjects {

PNObjectIterator::PNObjectIterator(HostObjectHandle start) : current_(start) {}

PNObjectIterator::~PNObjectIterator() = default;

HostObjectHandle PNObjectIterator::operator++() {
  current_ = HostNextObject(gHostCallback, current_);
  return current_;
}

HostObjectHandle PNObjectIterator::operator++(int) { return ++*this; }

HostObjectHandle PNObjectIterator::NextSelected() {
  current_ = GetNextSelectedObject(current_);
  return current_;
}

}  // namespace PNFC::PNObjects
