/*
 * Drives Planora's file chooser. Each setter passes its text to one host call and returns the
 * host's answer, and FinishSettings makes two more calls. A run method then shows the dialog, and
 * GetChosenFile wraps the file Planora hands out in a new PNFilePath.
 */
#include "PNFC/Files/PNFileChooser.h"

#include "PNFC/Host/HostInterfaceOperation.h"

namespace PNFC::PNFiles {

using Ops = Planora::IHostFileChooserOps;
using PNFC::Host::CallHostInterface;

PNFileChooser::PNFileChooser() : HostInterfaceWrapper(Planora::IID_IHostFileChooser) {}

bool PNFileChooser::SetTitle(const TXString& title) { return CallHostInterface(Get(), &Ops::setTitle, title); }

bool PNFileChooser::SetDefaultName(const TXString& name) {
  return CallHostInterface(Get(), &Ops::setDefaultName, name);
}

bool PNFileChooser::SetDefaultExtension(const TXString& extension) {
  return CallHostInterface(Get(), &Ops::setDefaultExtension, extension);
}

bool PNFileChooser::AddFilter(const TXString& extensions, const TXString& label) {
  return CallHostInterface(Get(), &Ops::addFilter, extensions, label);
}

bool PNFileChooser::AddFilterList(const TXStringArray& extensions, const TXString& label) {
  return CallHostInterface(Get(), &Ops::addFilterList, extensions, label);
}

void PNFileChooser::FinishSettings() {
  // Both answers are ignored. The second call takes a zero argument.
  CallHostInterface(Get(), &Ops::selector15);
  CallHostInterface(Get(), &Ops::selector19, int32_t{0});
}

bool PNFileChooser::RunOpenDialog() { return CallHostInterface(Get(), &Ops::runOpenDialog); }

bool PNFileChooser::RunSaveDialog() { return CallHostInterface(Get(), &Ops::runSaveDialog); }

PNFilePath PNFileChooser::GetChosenFile() {
  // Each call asks Planora again with argument 0, so two calls give two separate path objects.
  return PNFilePath(PNFC::Host::ReceiveHostInterface<Planora::IHostFilePath>(Get(), &Ops::getChosenFile, int32_t{0}));
}

}  // namespace PNFC::PNFiles
