/*
 * Always carries code 0 and the fixed bad-type message; copies share that message's address.
 */
#include "PNFC/Objects/PNBadObjectTypeException.h"

namespace PNFC::PNObjects {

PNBadObjectTypeException::PNBadObjectTypeException() : PNException(0, kBadObjectTypeMessage) {}

PNBadObjectTypeException::PNBadObjectTypeException(const PNBadObjectTypeException& other) : PNException(other) {}

PNBadObjectTypeException::~PNBadObjectTypeException() = default;

}  // namespace PNFC::PNObjects
