/*
 * Collects a generated file's lines in order; a formatted line is rendered into one whole string
 * before it is stored, and the banner adds seven lines in a fixed order.
 */
#include "Source/CodeWriting/CGeneratedLines.h"

#include <cstdarg>

namespace CodeWriting {

void CGeneratedLines::AddFormat(const char* format, ...) {
  TXString line;
  va_list arguments;
  va_start(arguments, format);
  line.FormatV(format, arguments);
  va_end(arguments);
  lines_.push_back(line);
}

void CGeneratedLines::AddBanner(const SBannerLines& banner, const TXString& stamp) {
  Add(banner.open);
  // The stamp is the one argument the generated template receives, passed as C text, so the
  // template must take exactly one string.
  AddFormat(banner.generated, stamp.GetText());
  Add(banner.blank);
  Add(banner.doNotEdit);
  Add(banner.close);
  AddEmpty();
  AddEmpty();
}

}  // namespace CodeWriting
