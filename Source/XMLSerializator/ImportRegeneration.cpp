#include "Source/XMLSerializator/ImportRegeneration.h"

#include "Formwright/Objects/RegenerationRun.h"
#include "Source/LibraryTexts.h"

namespace Serializator {

void RegenerateImportedObjects(HostObjectHandle layer, const std::vector<HostObjectHandle>& made) {
  // Nothing else touches the drawing until the last regeneration: the control module
  // may read the layer once for all of them.
  const bool settled = Formwright::RegenerateSettled(layer, made);
  if (!settled) Formwright::TellUnsettled(Formwright::LibraryTexts::kImportUnsettled);
}

}  // namespace Serializator
