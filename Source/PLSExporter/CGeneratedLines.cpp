/*
 * Formats printf-style arguments into one TXString and appends it as one generated line.
 */
#include "Source/PLSExporter/CGeneratedLines.h"

#include <cstdarg>

namespace PLSExporter {

void CGeneratedLines::AddFormat(const char* format, ...) {
  TXString line;
  va_list arguments;
  va_start(arguments, format);
  line.FormatV(format, arguments);
  va_end(arguments);
  lines_.push_back(line);
}

}  // namespace PLSExporter
