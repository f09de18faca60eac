#pragma once
// What a walk over many objects needs to know of their record formats, read once per
// format: whether it is the format of a parametric object's parameters, and its name
// (the kind's name). A drawing has few formats, so they are kept in a short list. The
// formats must not change while the list is used.

#include <utility>
#include <vector>

#include "PNFC/Records/RecordTypes.h"
#include "PNFC/Strings/TXString.h"

namespace PNFC::PNObjects {

class ParametricFormats {
 public:
  struct SFormat {
    bool parametric = false;
    TXString name;
  };

  const SFormat& Of(HostObjectHandle format);

 private:
  std::vector<std::pair<HostObjectHandle, SFormat>> known_;
};

}  // namespace PNFC::PNObjects
