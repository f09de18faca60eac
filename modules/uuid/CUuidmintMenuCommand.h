#pragma once
// The command of Uuidmint: it opens the dialog that makes UUIDs and shows them.

#include "PNFC/PluginSupport/PNPluginMenuApp.h"

class CUuidmintMenuCommand : public PNFC::PluginSupport::PNPluginMenuApp {
 public:
  ~CUuidmintMenuCommand() override;

  // Runs the dialog; what it answers is not used, and nothing is kept.
  void Execute() override;
};

PNFC::PluginSupport::PNPluginMenuApp* CreateMenuApp();
