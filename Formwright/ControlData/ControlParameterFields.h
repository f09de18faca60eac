#pragma once
// The parameters that carry one field of a control's settings each, with how the field
// is read from its parameter, compared with its loaded value and written back.
//
// They come in three runs. A load reads the identity and texts, the presentation, then
// the geometry; a save writes the identity and texts, the geometry, then the
// presentation. The order of writing matters: the texts of one record share a limited
// room, so it decides which values Planora refuses when the room runs out. The
// alignments (four parameters for one list) and the placement (no parameter at all)
// are not fields of this kind; CControlData handles them itself between the runs.

#include <cstdint>
#include <span>

#include "Formwright/ControlData/SControlData.h"
#include "PNFC/Objects/PNParametricObj.h"

namespace Formwright {

struct SParameterField {
  int32_t parameter;
  // False for the parameters a load reads but a save never writes (__locked, type).
  bool saved;
  void (*read)(const PNFC::PNObjects::PNParametricObj& object, int32_t parameter, SControlData& into);
  // Whether the current value counts as changed from the loaded one; texts that differ
  // in letter case alone do not.
  bool (*differs)(const SControlData& current, const SControlData& loaded);
  // Writes the field's value; false when Planora refused it.
  bool (*write)(PNFC::PNObjects::PNParametricObj& object, int32_t parameter, const SControlData& from);
};

std::span<const SParameterField> IdentityAndTextFields();
std::span<const SParameterField> PresentationFields();
std::span<const SParameterField> GeometryFields();

}  // namespace Formwright
