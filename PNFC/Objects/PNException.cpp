/*
 * Stores the code and the message pointer as given; copying duplicates the pointer, not the text.
 */
#include "PNFC/Objects/PNException.h"

namespace PNFC {

PNException::PNException(int32_t code, const char* message) : code_(code), message_(message) {}

PNException::PNException(const PNException& other) : code_(other.code_), message_(other.message_) {}

PNException::~PNException() = default;

}  // namespace PNFC
