#include "Source/ActiveLayout.h"

#include "PNFC/Objects/ObjectFunctions.h"

namespace Formwright {

SActiveLayout LoadActiveLayout(ELayerReading reading, ILayoutDataQuestions& questions) {
  SActiveLayout layout;
  layout.layer = PNFC::PNObjects::GetActiveLayer();
  if (reading != ELayerReading::kSettings) layout.members = LayerMembers(layout.layer);
  if (reading == ELayerReading::kTree) layout.tree = std::make_unique<CLayerTraverser>(layout.members);
  layout.layoutData.LoadFromLayer(layout.layer);
  layout.layoutData.Normalize();
  // Settings that could not be read stand as the defaults; the user hears of it once.
  layout.layoutData.TellIfStoredDataUnreadable(questions);
  return layout;
}

}  // namespace Formwright
