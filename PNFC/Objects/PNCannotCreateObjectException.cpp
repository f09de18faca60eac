/*
 * Carries code 0 and the caller's message pointer; copying keeps the same pointer, so the text
 * must outlive every copy.
 */
#include "PNFC/Objects/PNCannotCreateObjectException.h"

namespace PNFC::PNObjects {

PNCannotCreateObjectException::PNCannotCreateObjectException(const char* message) : PNException(0, message) {}

PNCannotCreateObjectException::PNCannotCreateObjectException(const PNCannotCreateObjectException& other)
    : PNException(other) {}

PNCannotCreateObjectException::~PNCannotCreateObjectException() = default;

}  // namespace PNFC::PNObjects
