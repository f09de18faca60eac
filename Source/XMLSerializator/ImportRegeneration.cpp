#include "Source/XMLSerializator/ImportRegeneration.h"

#include "Formwright/Objects/RegenerationRun.h"
#include "Source/LibraryTexts.h"

namespace Serializator {

void RegenerateImportedObjects(HostObjectHandle layer, const std::vector<HostObjectHandle>& made) {
  bool settled = false;
  {
    // Nothing else touches the drawing until the last regeneration: the control module
    // may read the layer once for all of them.
    Formwright::CRegenerationRun run(layer);
    for (const HostObjectHandle object : made)
      if (object != nullptr) run.Regenerate(object);
    settled = run.Settle();
  }
  // The run ends before the alert, so that nothing the user does meanwhile can pass for
  // one of its steps.
  if (!settled) Formwright::TellUnsettled(Formwright::LibraryTexts::kImportUnsettled);
}

}  // namespace Serializator
