#include "modules/uuid/CUuidmintMenuCommand.h"

#include "PNFC/PluginSupport/MenuEntry.h"

CUuidmintMenuCommand::~CUuidmintMenuCommand() = default;

PNFC::PluginSupport::PNPluginMenuApp* CreateMenuApp() {
  return PNFC::PluginSupport::NewMenuApp<CUuidmintMenuCommand>();
}
