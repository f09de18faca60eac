/*
 * Drives the class pop-up through the main service interface; only the selected index is read
 * through the shared choice services. Names cross as counted 256-byte buffers.
 */
#include "PNFC/UI/PNChooseClassPopupCtrl.h"

#include "PNFC/Host/HostServicesOperation.h"
#include "PNFC/Objects/HostObjectOperations.h"
#include "PNFC/UI/ChoiceItems.h"

namespace PNFC::PNUI {

namespace {

using Ops = Planora::IHostServicesOps;
using PNFC::Host::CallHostServices;

// Planora's type code of a class.
constexpr int16_t kClassObjectType = 94;

}  // namespace

bool PNChooseClassPopupCtrl::CreateControl(PNDialog* dialog, short width) {
  SetDialog(dialog);
  // The short width widens to the 32-bit argument the operation takes.
  CallHostServices(&Ops::createClassPopup, DialogID(), ItemID(), int32_t{width});
  return true;
}

short PNChooseClassPopupCtrl::GetSelectedItem() { return ChoiceItems::Selected(DialogID(), ItemID()); }

void PNChooseClassPopupCtrl::SelectClassByIndex(short index) {
  CallHostServices(&Ops::selectClassPopupEntry, DialogID(), ItemID(), int32_t{index}, int32_t{1});
}

void PNChooseClassPopupCtrl::GetSelectedClassName(TXString& out) {
  // The entry starts at -1 and is passed on unchanged if the host reports no selection.
  int16_t entry = -1;
  CallHostServices(&Ops::getClassPopupSelection, DialogID(), ItemID(), &entry);
  unsigned char name[256] = {0};
  CallHostServices(&Ops::getClassPopupEntryName, DialogID(), ItemID(), int32_t{entry}, name);
  out = TXString(name);
}

void PNChooseClassPopupCtrl::SelectClassByName(const TXString& name) {
  unsigned char countedName[256] = {0};
  name.CopyToCountedBuffer(countedName);
  const HostObjectHandle object = CallHostServices(&Ops::getObjectByNameAnyType, countedName);
  // A handle of 0 counts as no object, and only an object of type kClassObjectType counts as a
  // class.
  const bool isClass = object != 0 && PNObjects::GetObjectType(object) == kClassObjectType;
  auto find = [&] {
    int16_t index = -1;
    CallHostServices(&Ops::findClassPopupEntry, DialogID(), ItemID(), countedName, &index);
    return index;
  };
  int16_t index = find();
  // A name is added only if it is neither a drawing class nor an entry. The search then runs again
  // to learn the new entry's index. A drawing class absent from the pop-up keeps index -1, so
  // nothing is selected.
  if (!isClass && index < 0) {
    CallHostServices(&Ops::addClassPopupEntry, DialogID(), ItemID(), countedName, int32_t{0});
    index = find();
  }
  if (index >= 0) SelectClassByIndex(index);
}

}  // namespace PNFC::PNUI
