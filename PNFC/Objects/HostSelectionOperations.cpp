/*
 * Forwards selection changes and named commands to IHostServicesOps through CallHostServices.
 */
#include "PNFC/Objects/HostSelectionOperations.h"

#include "PNFC/Host/HostServicesOperation.h"

namespace PNFC::PNObjects {

using PNFC::Host::CallHostServices;

void ClearSelection() { CallHostServices(&Planora::IHostServicesOps::clearSelection); }

void SelectObject(HostObjectHandle object) {
  // Always passes true, so this call only selects and never deselects.
  CallHostServices(&Planora::IHostServicesOps::setObjectSelection, object, true);
}

void RunCommandByName(const TXString& name) {
  // The name travels as Planora's counted string, followed by a fixed 0.
  CallHostServices(&Planora::IHostServicesOps::runCommandByName, name.GetCountedString(), int32_t{0});
}

}  // namespace PNFC::PNObjects
