// The class pop-up's operations of IHostServices. The pop-up starts empty; entries
// are the names a module adds. The drawing's object of a name is found as service
// 201 finds it.
#include "planora/standin/Dialogs.h"
#include "planora/standin/DrawingAccess.h"

namespace standin {

namespace {

using Planora::IHostServices;

// Passes ItemOfKind the class pop-up as the only accepted kind and use as the name of the
// operation. Every caller stops on a null result.
DialogItem* ClassPopup(int32_t dialog, int32_t item, const char* use) {
  return CurrentDialogs().ItemOfKind(dialog, item, {ItemKind::kClassPopup}, use);
}

Planora::HostHandle PN_STDCALL ServeObjectByNameAnyType(IHostServices*, const unsigned char* countedName) {
  // A null name answers a null handle without searching.
  if (countedName == nullptr) return nullptr;
  return CurrentContent().FindByName(FromCounted(countedName));
}

void PN_STDCALL ServeCreateClassPopup(IHostServices*, int32_t dialog, int32_t item, int32_t) {
  Dialog* found = CurrentDialogs().Find(dialog);
  // Refused when the dialog is not open, the ID is already used, the ID is OK's, Cancel's or
  // lower, or it is above the largest item ID. A problem is recorded and no item is made. The
  // fourth argument is ignored.
  if (found == nullptr || found->Find(item) != nullptr || item <= kItemCancel || item > kLargestItemId) {
    CurrentDialogs().Problem("making a class pop-up: dialog " + std::to_string(dialog) + " is not open, or item " +
                             std::to_string(item) + " cannot be made");
    return;
  }
  // The new pop-up has no entries; its selection stays at the item's default until an entry is
  // added.
  found->items.push_back(DialogItem{.id = item, .kind = ItemKind::kClassPopup});
}

void PN_STDCALL ServeFindClassPopupEntry(IHostServices*, int32_t dialog, int32_t item, const unsigned char* name,
                                         int16_t* index) {
  const DialogItem* popup = ClassPopup(dialog, item, "finding a class");
  if (popup == nullptr || index == nullptr || name == nullptr) return;
  const std::string wanted = FromCounted(name);
  // Indexes are 0-based, and the first entry with the name wins. With no match, *index keeps
  // whatever the caller put there.
  for (std::size_t at = 0; at < popup->choices.size(); ++at)
    if (popup->choices[at] == wanted) {
      *index = static_cast<int16_t>(at);
      return;
    }
}

void PN_STDCALL ServeGetClassPopupEntryName(IHostServices*, int32_t dialog, int32_t item, int32_t entry,
                                            unsigned char* countedOut) {
  const DialogItem* popup = ClassPopup(dialog, item, "reading a class");
  if (popup == nullptr || countedOut == nullptr) return;
  // An entry out of range leaves countedOut untouched.
  if (entry >= 0 && entry < static_cast<int32_t>(popup->choices.size()))
    ToCounted(popup->choices[static_cast<std::size_t>(entry)], countedOut);
}

void PN_STDCALL ServeGetClassPopupSelection(IHostServices*, int32_t dialog, int32_t item, int16_t* entry) {
  const DialogItem* popup = ClassPopup(dialog, item, "reading the selected class");
  // A negative selection, meaning no entry has been added, leaves *entry as the caller set it.
  if (popup != nullptr && entry != nullptr && popup->selected >= 0) *entry = static_cast<int16_t>(popup->selected);
}

void PN_STDCALL ServeAddClassPopupEntry(IHostServices*, int32_t dialog, int32_t item, const unsigned char* name,
                                        int32_t) {
  if (DialogItem* popup = ClassPopup(dialog, item, "adding a class")) {
    popup->choices.push_back(FromCounted(name));
    // The first entry added becomes selected, and later additions do not move the selection. For
    // example, adding A and then B leaves entry 0, A, selected.
    if (popup->selected < 0) popup->selected = 0;
  }
}

void PN_STDCALL ServeSelectClassPopupEntry(IHostServices*, int32_t dialog, int32_t item, int32_t entry, int32_t) {
  DialogItem* popup = ClassPopup(dialog, item, "selecting a class");
  // An entry out of range is ignored with no problem recorded.
  if (popup != nullptr && entry >= 0 && entry < static_cast<int32_t>(popup->choices.size())) popup->selected = entry;
}

}  // namespace

// Sets exactly these seven operations and leaves the rest of ops as they were.
void SetDialogOperations(Planora::IHostServicesOps& ops) {
  ops.getObjectByNameAnyType = &ServeObjectByNameAnyType;
  ops.createClassPopup = &ServeCreateClassPopup;
  ops.findClassPopupEntry = &ServeFindClassPopupEntry;
  ops.getClassPopupEntryName = &ServeGetClassPopupEntryName;
  ops.getClassPopupSelection = &ServeGetClassPopupSelection;
  ops.addClassPopupEntry = &ServeAddClassPopupEntry;
  ops.selectClassPopupEntry = &ServeSelectClassPopupEntry;
}

}  // namespace standin
