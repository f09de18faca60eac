/*
 * Execute runs a local UUID dialog, destroyed on return; CreateMenuApp hands the framework a new
 * command of this kind.
 */
#include "modules/uuid/CUuidmintMenuCommand.h"

#include "PNFC/PluginSupport/MenuEntry.h"
#include "modules/uuid/CUuidmintDlg.h"

CUuidmintMenuCommand::~CUuidmintMenuCommand() = default;

void CUuidmintMenuCommand::Execute() {
  CUuidmintDlg dialog;
  dialog.RunDialogLayout();
}

PNFC::PluginSupport::PNPluginMenuApp* CreateMenuApp() {
  return PNFC::PluginSupport::NewMenuApp<CUuidmintMenuCommand>();
}
