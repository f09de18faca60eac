#pragma once
// What a walk of a layer's members tells apart: the controls, the link objects between
// them, and everything else, each control or link with a reader of its parameters.

#include <utility>
#include <vector>

#include "PNFC/Objects/PNParameterReader.h"
#include "PNFC/Records/RecordTypes.h"

namespace Formwright {

enum class EMemberKind { kOther, kControl, kLink };

// The records of one call, with the kind each is of. Made again in each call: the
// readers and the kinds' names live in Planora's memory.
class CLayerMembers {
 public:
  struct SFound {
    // Bound to the object's parametric record; null for any other object.
    const PNFC::PNObjects::PNParameterReader* reader = nullptr;
    // That record.
    HostObjectHandle record = nullptr;
    EMemberKind kind = EMemberKind::kOther;
  };

  SFound Of(HostObjectHandle object);

 private:
  PNFC::PNObjects::PNParameterReaders readers_;
  // The kind of each format met, told apart by its name once: one reader per format.
  std::vector<std::pair<const PNFC::PNObjects::PNParameterReader*, EMemberKind>> kinds_;
};

}  // namespace Formwright
