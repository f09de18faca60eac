#include "Source/XMLSerializator/ImportRegeneration.h"

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Objects/RegenerationRun.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "Source/LibraryTexts.h"

namespace Serializator {

void RegenerateImportedObjects(HostObjectHandle layer, const std::vector<HostObjectHandle>& made) {
  // The other objects (link objects among them) before the controls, each part in the
  // order made: a control's regeneration deletes the link objects its relations do not
  // have, and a deleted object must never be handed to Planora again.
  std::vector<HostObjectHandle> inOrder;
  std::vector<HostObjectHandle> controls;
  inOrder.reserve(made.size());
  for (const HostObjectHandle object : made) {
    if (object == nullptr) continue;
    if (PNFC::PNObjects::PNParametricObj::IsParametricObject(object, Formwright::kControlObjectKind))
      controls.push_back(object);
    else
      inOrder.push_back(object);
  }
  inOrder.insert(inOrder.end(), controls.begin(), controls.end());
  // Nothing else touches the drawing until the last regeneration: the control module
  // may read the layer once for all of them.
  const bool settled = Formwright::RegenerateSettled(layer, inOrder);
  if (!settled) Formwright::TellUnsettled(Formwright::LibraryTexts::kImportUnsettled);
}

}  // namespace Serializator
