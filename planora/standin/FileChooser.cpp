/*
 * Records a module's file chooser settings per chooser object (keyed by its face) and answers each
 * dialog from a queue of scripted answers. Every operation first asks Refused whether a test has
 * refused its slot. An accepted operation then appends its slot number to the chooser's operation
 * list before doing its work. A run takes the next queued answer, stores it as the chooser's
 * chosen file and logs the dialog. getChosenFile later hands that file out as a fresh file path
 * object.
 */
#include "planora/standin/FileChooser.h"

#include <cstddef>
#include <string>
#include <vector>

#include "planora/contract/Interfaces.h"
#include "planora/standin/Files.h"
#include "planora/standin/Host.h"
#include "planora/standin/InterfaceTables.h"
#include "planora/standin/InterfaceTexts.h"

namespace standin {

using Planora::IHostFileChooser;

ChooserDialog FileChooserArea::Run(const void* face, bool forSaving) {
  Chooser& chooser = ChooserOf(face);
  // The settings are copied into the dialog, so changes made after the run do not alter the logged
  // record.
  ChooserDialog dialog{.forSaving = forSaving, .settings = chooser.settings};
  // With the queue empty, the dialog stays cancelled and is not marked as answered by the script.
  if (!answers_.empty()) {
    dialog.chosen = answers_.front();
    dialog.answeredByScript = true;
    answers_.pop_front();
  }
  // Each run overwrites the chosen file, so a cancelled run clears a file chosen by an earlier
  // run.
  chooser.chosen = dialog.chosen;
  dialogs_.push_back(dialog);
  return dialog;
}

namespace {

using tables::Refused;

// The slot numbers are checked by Refused and appended to the chooser's operation list, which is
// how tests see what was called and in what order.
constexpr int kSlotSetTitle = 3;
constexpr int kSlotSetDefaultName = 5;
constexpr int kSlotSetDefaultExtension = 6;
constexpr int kSlotGetChosenFile = 12;
constexpr int kSlotSelector15 = 15;
constexpr int kSlotAddFilterList = 16;
constexpr int kSlotAddFilter = 17;
constexpr int kSlotSelector19 = 19;
constexpr int kSlotRunOpenDialog = 20;
constexpr int kSlotRunSaveDialog = 21;

// The chooser's state, with the operation noted; null when a test refused the operation.
FileChooserArea::Chooser* Noted(IHostFileChooser* self, int slot) {
  // A refused operation is not noted and changes nothing. ChooserOf creates the chooser's state on
  // first use.
  if (Refused(self, slot)) return nullptr;
  FileChooserArea::Chooser& chooser = CurrentFileChooser().ChooserOf(self);
  chooser.settings.operations.push_back(slot);
  return &chooser;
}

int32_t PN_STDCALL ChooserSetTitle(IHostFileChooser* self, const TXString& title) {
  FileChooserArea::Chooser* chooser = Noted(self, kSlotSetTitle);
  if (chooser == nullptr) return kOperationRefused;
  chooser->settings.title = TextOf(title);
  return 0;
}

int32_t PN_STDCALL ChooserSetDefaultName(IHostFileChooser* self, const TXString& name) {
  FileChooserArea::Chooser* chooser = Noted(self, kSlotSetDefaultName);
  if (chooser == nullptr) return kOperationRefused;
  chooser->settings.defaultName = TextOf(name);
  return 0;
}

int32_t PN_STDCALL ChooserSetDefaultExtension(IHostFileChooser* self, const TXString& extension) {
  FileChooserArea::Chooser* chooser = Noted(self, kSlotSetDefaultExtension);
  if (chooser == nullptr) return kOperationRefused;
  chooser->settings.defaultExtension = TextOf(extension);
  return 0;
}

int32_t PN_STDCALL ChooserAddFilter(IHostFileChooser* self, const TXString& extensions, const TXString& label) {
  FileChooserArea::Chooser* chooser = Noted(self, kSlotAddFilter);
  if (chooser == nullptr) return kOperationRefused;
  chooser->settings.filters.push_back({TextOf(extensions), TextOf(label)});
  return 0;
}

// Recorded like operation 17's filter, its extensions joined by ";"; the operations
// noted tell the two apart.
int32_t PN_STDCALL ChooserAddFilterList(IHostFileChooser* self, const TXStringArray& extensions,
                                        const TXString& label) {
  FileChooserArea::Chooser* chooser = Noted(self, kSlotAddFilterList);
  if (chooser == nullptr) return kOperationRefused;
  const std::vector<std::string> each = TextsOf(extensions);
  std::string joined;
  // For example, {"png", "jpg"} becomes "png;jpg", and an empty list becomes an empty string.
  for (std::size_t i = 0; i < each.size(); ++i) joined += (i == 0 ? "" : ";") + each[i];
  chooser->settings.filters.push_back({joined, TextOf(label)});
  return 0;
}

int32_t PN_STDCALL ChooserSelector15(IHostFileChooser* self) {
  return Noted(self, kSlotSelector15) == nullptr ? kOperationRefused : 0;
}

int32_t PN_STDCALL ChooserSelector19(IHostFileChooser* self, int32_t argument) {
  FileChooserArea::Chooser* chooser = Noted(self, kSlotSelector19);
  if (chooser == nullptr) return kOperationRefused;
  // Only the last argument given is kept.
  chooser->settings.selector19Argument = argument;
  return 0;
}

int32_t RunDialog(IHostFileChooser* self, int slot, bool forSaving) {
  // The run slot is noted before Run copies the settings, so the logged dialog's operations end
  // with 20 or 21.
  if (Noted(self, slot) == nullptr) return kOperationRefused;
  const ChooserDialog dialog = CurrentFileChooser().Run(self, forSaving);
  // A cancelled run answers kChooserCancelled rather than a failure.
  return dialog.chosen ? 0 : kChooserCancelled;
}

int32_t PN_STDCALL ChooserRunOpenDialog(IHostFileChooser* self) { return RunDialog(self, kSlotRunOpenDialog, false); }

int32_t PN_STDCALL ChooserRunSaveDialog(IHostFileChooser* self) { return RunDialog(self, kSlotRunSaveDialog, true); }

int32_t PN_STDCALL ChooserGetChosenFile(IHostFileChooser* self, int32_t /*zero*/, Planora::IHostFilePath** out) {
  FileChooserArea::Chooser* chooser = Noted(self, kSlotGetChosenFile);
  if (chooser == nullptr) return kOperationRefused;
  // With no place to answer into, the call answers kChooserCancelled and writes nothing.
  if (out == nullptr) return kChooserCancelled;
  *out = nullptr;
  // The out pointer is cleared before this check, so a caller always sees null when nothing was
  // chosen.
  if (!chooser->chosen) return kChooserCancelled;
  *out = NewFilePath(Host::Current(), *chooser->chosen);
  return 0;
}

const Planora::IHostFileChooserOps& ChooserOps() {
  // The table is built once. Slots not assigned here keep whatever CountedOperations gave them.
  static const Planora::IHostFileChooserOps ops = [] {
    auto table =
        tables::CountedOperations<Planora::IHostFileChooserOps, IHostFileChooser, InterfaceKind::kFileChooser>();
    table.setTitle = &ChooserSetTitle;
    table.setDefaultName = &ChooserSetDefaultName;
    table.setDefaultExtension = &ChooserSetDefaultExtension;
    table.getChosenFile = &ChooserGetChosenFile;
    table.selector15 = &ChooserSelector15;
    table.addFilterList = &ChooserAddFilterList;
    table.addFilter = &ChooserAddFilter;
    table.selector19 = &ChooserSelector19;
    table.runOpenDialog = &ChooserRunOpenDialog;
    table.runSaveDialog = &ChooserRunSaveDialog;
    return table;
  }();
  return ops;
}

}  // namespace

void InstallFileChooser(Host& host) {
  // The chooser's interface is made on request through the shared table builder, with ChooserOps
  // as its operations.
  host.Interfaces().Offer(
      Planora::IID_IHostFileChooser, InterfaceKind::kFileChooser,
      &tables::MakeInterface<IHostFileChooser, Planora::IHostFileChooserOps, InterfaceKind::kFileChooser, &ChooserOps>);
}

}  // namespace standin
