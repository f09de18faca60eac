// Runs the generated class of the "containers" layout.

#include "StdAfx.h"

#include "Dialog.h"
#include "Source/PNFCExporter/tests/plugin/GeneratedDialogs.h"

void RunContainersDialog() {
  CPanes dialog;
  dialog.RunDialogLayout();
}
