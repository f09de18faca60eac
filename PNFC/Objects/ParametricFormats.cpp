/*
 * Caches per-format facts for a walk over many objects. A format is looked up in the list first,
 * and only on a miss is it read from Planora and appended.
 */
#include "PNFC/Objects/ParametricFormats.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/Records/TFormatHandler.h"

namespace PNFC::PNObjects {

const ParametricFormats::SFormat& ParametricFormats::Of(HostObjectHandle format) {
  for (const auto& [handle, known] : known_)
    if (handle == format) return known;
  SFormat read;
  read.parametric = TFormatHandler(format).IsParametricFormat();
  // The buffer starts zeroed, so a name Planora does not write reads as an empty counted string.
  unsigned char name[256] = {0};
  HostGetObjectName(gHostCallback, format, name);
  read.name = TXString(name);
  known_.emplace_back(format, read);
  return known_.back().second;
}

}  // namespace PNFC::PNObjects
