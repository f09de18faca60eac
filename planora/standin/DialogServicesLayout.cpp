// The dialog services of layouts (made in code and from resources), their run, the
// placement of items, the dialog's geometry, help and saved settings.

#include <fstream>
#include <iterator>
#include <variant>

#include "planora/contract/Services.h"
#include "planora/standin/DialogLayouts.h"
#include "planora/standin/DialogServiceFamilies.h"
#include "planora/standin/DrawingAccess.h"
#include "planora/standin/HostService.h"
#include "planora/standin/Modules.h"
#include "planora/standin/Resources.h"
#include "planora/standin/ScriptedAlerts.h"

namespace standin {

namespace Svc = Planora::Services;

// The run and the scripted user live in DialogRun.cpp.
int32_t PN_CDECL ServeRunLayoutDialog(int32_t dialog, Planora::DialogEventFn eventFunction, void* userData);

namespace {

using K = ItemKind;

std::string ServedModule() {
  const LoadedModule* served = CurrentModules().Served();
  return served == nullptr ? std::string() : served->name;
}

// ---- Layouts ----------------------------------------------------------------------

int32_t NewLayout(const unsigned char* title, int32_t hasHelp, const unsigned char* okText,
                  const unsigned char* cancelText, bool widthResizable, bool heightResizable) {
  // Create already adds OK (item 1) and Cancel (item 2) as the first two entries of items, so
  // items[0] and items[1] are those buttons. Module and resource ID 0 mark the layout as made in
  // code. okText and cancelText keep what the caller passed, even when empty, while the buttons
  // fall back to "OK" and "Cancel".
  Dialog& dialog = Dialogs().Create(ServedModule(), 0);
  dialog.title = FromCounted(title);
  dialog.hasHelp = hasHelp != 0;
  dialog.okText = FromCounted(okText);
  dialog.cancelText = FromCounted(cancelText);
  dialog.widthResizable = widthResizable;
  dialog.heightResizable = heightResizable;
  // Planora's own texts stand in for empty ones.
  dialog.items[0].text = dialog.okText.empty() ? "OK" : dialog.okText;
  dialog.items[1].text = dialog.cancelText.empty() ? "Cancel" : dialog.cancelText;
  // The ID comes from DialogArea's counter, so it is at least 100000 and never 0. That lets
  // callers read 0 as "no dialog".
  return dialog.id;
}

int32_t PN_CDECL ServeCreateLayout(const unsigned char* title, int32_t hasHelp, const unsigned char* okText,
                                   const unsigned char* cancelText) {
  return NewLayout(title, hasHelp, okText, cancelText, false, false);
}

int32_t PN_CDECL ServeCreateResizableLayout(const unsigned char* title, int32_t hasHelp, const unsigned char* okText,
                                            const unsigned char* cancelText, int32_t widthResizable,
                                            int32_t heightResizable) {
  // Any nonzero flag counts as resizable.
  return NewLayout(title, hasHelp, okText, cancelText, widthResizable != 0, heightResizable != 0);
}

// A layout resource that is missing or cannot be read makes no dialog: Planora says
// so in a critical alert and answers 0.
int32_t PN_CDECL ServeCreateLayoutFromRsrc(int32_t resourceId) {
  // The module name is read once. It is then used for the resource path, the advice text and the
  // new dialog's module, so all three agree.
  const std::string module = ServedModule();
  const std::filesystem::path file = DialogLayoutFile(CurrentResources().Folder(), module, resourceId);
  const std::string heading = "The dialog layout " + std::to_string(resourceId) + " could not be read.";
  // Binary mode hands the bytes to the parser without newline translation.
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    CurrentAlerts().Record({.kind = AlertKind::kCritical,
                            .text = heading,
                            .advice = "The module " + module + " has no such layout resource."});
    return 0;
  }
  // The whole file is read into one string before parsing.
  const std::string text{std::istreambuf_iterator<char>(stream), {}};
  std::variant<Dialog, LayoutError> parsed = ParseDialogLayout(text);
  if (const auto* error = std::get_if<LayoutError>(&parsed)) {
    const std::string where = file.filename().string() +
                              (error->lineNumber > 0 ? " line " + std::to_string(error->lineNumber) : std::string());
    CurrentAlerts().Record({.kind = AlertKind::kCritical, .text = heading, .advice = where + ": " + error->message});
    return 0;
  }
  Dialog& layout = std::get<Dialog>(parsed);
  // The dialog is created only after the parse has succeeded. A missing or unreadable resource
  // therefore leaves no dialog behind and uses up no dialog ID.
  Dialog& dialog = Dialogs().Create(module, resourceId);
  dialog.title = layout.title;
  dialog.hasHelp = layout.hasHelp;
  // An empty text in the resource keeps the default "OK" or "Cancel" set by Create.
  if (!layout.okText.empty()) dialog.items[0].text = layout.okText;
  if (!layout.cancelText.empty()) dialog.items[1].text = layout.cancelText;
  // The parsed items are moved in after OK and Cancel, in the resource's order.
  for (DialogItem& item : layout.items) dialog.items.push_back(std::move(item));
  return dialog.id;
}

// Answers 1 for any ID still in the area, whether or not its dialog is running.
int32_t PN_CDECL ServeVerifyLayout(int32_t dialog) { return Dialogs().Find(dialog) != nullptr ? 1 : 0; }

// ---- Placement --------------------------------------------------------------------

int32_t Place(int32_t dialog, int32_t item, std::string how, const char* use) {
  // ItemFor records a problem naming `use` when the dialog or the item is missing. Place then
  // answers 0 and changes nothing.
  DialogItem* placed = Dialogs().ItemFor(dialog, item, use);
  if (placed == nullptr) return 0;
  // The placement is kept only as a describing text, such as "first", "first in 5" or "below 3 by
  // 0,8". It is not turned into coordinates.
  placed->placement = std::move(how);
  placed->placed = true;
  return 1;
}

int32_t PN_CDECL ServeSetFirstLayoutItem(int32_t dialog, int32_t item) {
  return Place(dialog, item, "first", "setting the first item");
}

int32_t PN_CDECL ServeSetFirstGroupItem(int32_t dialog, int32_t group, int32_t item) {
  // The group is checked before the item, so a missing group is reported and the item stays
  // unplaced.
  if (Dialogs().ItemFor(dialog, group, "setting the first item of a group") == nullptr) return 0;
  return Place(dialog, item, "first in " + DecimalText(group), "setting the first item of a group");
}

// Places an item beside one already in the dialog ("right of" or "below" it).
int32_t PlaceBeside(int32_t dialog, int32_t item, int32_t placed, const std::string& side, int32_t horizontalOffset,
                    int32_t verticalOffset, const char* use) {
  // `item` is the anchor that must exist; `placed` is the item that gets the placement. For
  // example, ServeSetRightItem(d, 3, 4, 10, 0) gives item 4 the placement "right of 3 by 10,0".
  if (Dialogs().ItemFor(dialog, item, use) == nullptr) return 0;
  return Place(
      dialog, placed,
      side + " " + DecimalText(item) + " by " + DecimalText(horizontalOffset) + "," + DecimalText(verticalOffset), use);
}

int32_t PN_CDECL ServeSetRightItem(int32_t dialog, int32_t item, int32_t rightItem, int32_t horizontalOffset,
                                   int32_t verticalOffset) {
  return PlaceBeside(dialog, item, rightItem, "right of", horizontalOffset, verticalOffset,
                     "placing an item right of another");
}

int32_t PN_CDECL ServeSetBelowItem(int32_t dialog, int32_t item, int32_t belowItem, int32_t horizontalOffset,
                                   int32_t verticalOffset) {
  return PlaceBeside(dialog, item, belowItem, "below", horizontalOffset, verticalOffset,
                     "placing an item below another");
}

void PN_CDECL ServeSetHelpText(int32_t dialog, int32_t item, const unsigned char* text) {
  // A missing item leaves only the problem that ItemFor recorded.
  if (DialogItem* found = Dialogs().ItemFor(dialog, item, "setting a help text")) found->helpText = FromCounted(text);
}

// ---- Geometry ---------------------------------------------------------------------

int32_t PN_CDECL ServeGetLayoutDialogRect(int32_t dialog, int32_t* left, int32_t* top, int32_t* right,
                                          int32_t* bottom) {
  const Dialog* found = OpenDialog(dialog, "reading a dialog's place");
  // Any null out-pointer answers 0 and writes none of the four. Right and bottom are derived from
  // the size: with the defaults left 100 and width 400, right is 500.
  if (found == nullptr || left == nullptr || top == nullptr || right == nullptr || bottom == nullptr) return 0;
  *left = found->left;
  *top = found->top;
  *right = found->left + found->width;
  *bottom = found->top + found->height;
  return 1;
}

void PN_CDECL ServeGetLayoutDialogSize(int32_t dialog, int16_t* width, int16_t* height) {
  // Nothing is written unless the dialog is found and both pointers are non-null. Width and height
  // are narrowed to 16 bits by the casts.
  const Dialog* found = OpenDialog(dialog, "reading a dialog's size");
  if (found == nullptr || width == nullptr || height == nullptr) return;
  *width = static_cast<int16_t>(found->width);
  *height = static_cast<int16_t>(found->height);
}

int32_t PN_CDECL ServeSetLayoutDialogPosition(int32_t dialog, int32_t x, int32_t y) {
  Dialog* found = OpenDialog(dialog, "moving a dialog");
  if (found == nullptr) return 0;
  // Only the position changes. Width and height stay the same, so the rectangle's right and bottom
  // move along with it.
  found->left = x;
  found->top = y;
  return 1;
}

void PN_CDECL ServeSetLayoutDialogSize(int32_t dialog, int32_t width, int32_t height) {
  if (Dialog* found = OpenDialog(dialog, "resizing a dialog")) {
    // The values are stored as given, whatever the widthResizable and heightResizable flags say.
    found->width = width;
    found->height = height;
  }
}

// ---- Help and saved settings --------------------------------------------------------

int32_t PN_CDECL ServeShowHelp(const char* zeroTerminatedTopic) {
  // Every help request is logged, and a null topic is logged as an empty one.
  Dialogs().EventLog().push_back(std::string("help shown for ") + (zeroTerminatedTopic ? zeroTerminatedTopic : ""));
  // The answer is the next one from the scripted queue. With nothing queued the answer is 0.
  return Dialogs().TakeHelpAnswer() ? 1 : 0;
}

int32_t PN_CDECL ServeGetSavedSetting(const unsigned char* category, const unsigned char* key,
                                      unsigned char* countedOut) {
  const auto& saved = Dialogs().SavedSettings();
  // The lookup key is the pair (category, key), both converted from counted strings.
  const auto found = saved.find({FromCounted(category), FromCounted(key)});
  // An unknown pair or a null output buffer answers 0 and leaves the buffer untouched.
  if (found == saved.end() || countedOut == nullptr) return 0;
  ToCounted(found->second, countedOut);
  return 1;
}

void PN_CDECL ServeSetSavedSetting(const unsigned char* category, const unsigned char* key,
                                   const unsigned char* value) {
  // operator[] adds the pair if it is new and otherwise overwrites its value.
  Dialogs().SavedSettings()[{FromCounted(category), FromCounted(key)}] = FromCounted(value);
}

}  // namespace

// Each service's handler is registered with the host. ServeRunLayoutDialog is the declaration
// above; every other handler comes from this file's anonymous namespace.
void InstallDialogLayoutServices(Host& host) {
  InstallService<Svc::CreateLayout, &ServeCreateLayout>(host);
  InstallService<Svc::CreateResizableLayout, &ServeCreateResizableLayout>(host);
  InstallService<Svc::CreateLayoutFromRsrc, &ServeCreateLayoutFromRsrc>(host);
  InstallService<Svc::VerifyLayout, &ServeVerifyLayout>(host);
  InstallService<Svc::RunLayoutDialog, &ServeRunLayoutDialog>(host);
  InstallService<Svc::SetFirstLayoutItem, &ServeSetFirstLayoutItem>(host);
  InstallService<Svc::SetFirstGroupItem, &ServeSetFirstGroupItem>(host);
  InstallService<Svc::SetRightItem, &ServeSetRightItem>(host);
  InstallService<Svc::SetBelowItem, &ServeSetBelowItem>(host);
  InstallService<Svc::SetHelpText, &ServeSetHelpText>(host);
  InstallService<Svc::GetLayoutDialogRect, &ServeGetLayoutDialogRect>(host);
  InstallService<Svc::GetLayoutDialogSize, &ServeGetLayoutDialogSize>(host);
  InstallService<Svc::SetLayoutDialogPosition, &ServeSetLayoutDialogPosition>(host);
  InstallService<Svc::SetLayoutDialogSize, &ServeSetLayoutDialogSize>(host);
  InstallService<Svc::ShowHelp, &ServeShowHelp>(host);
  InstallService<Svc::GetSavedSetting, &ServeGetSavedSetting>(host);
  InstallService<Svc::SetSavedSetting, &ServeSetSavedSetting>(host);
}

}  // namespace standin
