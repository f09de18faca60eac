// Runs the generated class of the "empty" layout.

#include "StdAfx.h"

#include "Dialog.h"
#include "Source/PNFCExporter/tests/plugin/GeneratedDialogs.h"

void RunEmptyDialog() {
  Cdlg dialog;
  dialog.RunDialogLayout();
}
