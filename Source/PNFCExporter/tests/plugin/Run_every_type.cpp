// Runs the generated class of the "every_type" layout.

#include "StdAfx.h"

#include "Dialog.h"
#include "Source/PNFCExporter/tests/plugin/GeneratedDialogs.h"

void RunEveryTypeDialog() {
  CEvery_Type dialog;
  dialog.RunDialogLayout();
}
