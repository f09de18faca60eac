#pragma once
// The file open and save dialog, through Planora's IHostFileChooser. The settings come
// first, then the dialog runs; the chosen file is handed out afterwards.

#include <cstdint>

#include "PNFC/Files/PNFilePath.h"
#include "PNFC/Host/HostInterfaceWrapper.h"
#include "PNFC/Strings/TXString.h"
#include "PNFC/Strings/TXStringArray.h"
#include "planora/contract/Interfaces.h"

namespace PNFC::PNFiles {

class PNFileChooser : public Host::HostInterfaceWrapper<Planora::IHostFileChooser> {
 public:
  // A new chooser from Planora; empty when Planora gives none.
  PNFileChooser();

  bool SetTitle(const TXString& title);
  bool SetDefaultName(const TXString& name);
  bool SetDefaultExtension(const TXString& extension);
  // One file-type filter: extensions (without dots) separated by ";", and its label.
  bool AddFilter(const TXString& extensions, const TXString& label);
  // One file-type filter listing several extensions, each without its dot.
  bool AddFilterList(const TXStringArray& extensions, const TXString& label);
  // Planora's own two steps between the settings and running the dialog.
  void FinishSettings();

  // Run the dialog; true when the user chose a file.
  bool RunOpenDialog();
  bool RunSaveDialog();
  // The chosen file, a new path each time; empty when Planora hands none out.
  PNFilePath GetChosenFile();
};

}  // namespace PNFC::PNFiles
