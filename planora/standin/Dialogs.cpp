/*
 * Maps item kinds to their names and keeps DialogArea's dialogs in a map keyed by ID, each owned
 * through a unique_ptr. Create always starts a dialog with OK and Cancel as placed button items 1
 * and 2. ItemFor and ItemOfKind look items up for the services and record a problem naming the
 * requested use when the lookup fails. Script steps and help answers are taken from the front of
 * their queues. Problems() prefixes every recorded problem with "dialogs: " and adds one line for
 * each dialog still running.
 */
#include "planora/standin/Dialogs.h"

#include <algorithm>
#include <array>

namespace standin {

namespace {

struct KindName {
  ItemKind kind;
  const char* name;
};

// One table serves both directions, searched linearly. Its 22 entries give each ItemKind
// enumerator one name.
constexpr std::array<KindName, 22> kKindNames = {{
    {ItemKind::kButton, "button"},
    {ItemKind::kStaticText, "static"},
    {ItemKind::kCheckBox, "check"},
    {ItemKind::kRadioButton, "radio"},
    {ItemKind::kCheckGroupBox, "check-group"},
    {ItemKind::kRadioGroupBox, "radio-group"},
    {ItemKind::kGroupBox, "group"},
    {ItemKind::kEditText, "edit-text"},
    {ItemKind::kEditInteger, "edit-integer"},
    {ItemKind::kEditReal, "edit-real"},
    {ItemKind::kPulldownMenu, "pulldown"},
    {ItemKind::kListBox, "list-box"},
    {ItemKind::kListBrowser, "list-browser"},
    {ItemKind::kColorButton, "color-button"},
    {ItemKind::kSlider, "slider"},
    {ItemKind::kMarkerPopup, "marker-popup"},
    {ItemKind::kColorPopup, "color-popup"},
    {ItemKind::kPatternPopup, "pattern-popup"},
    {ItemKind::kLineStylePopup, "line-style-popup"},
    {ItemKind::kLineWeightPopup, "line-weight-popup"},
    {ItemKind::kLineAttributePopup, "line-attribute-popup"},
    {ItemKind::kClassPopup, "class-popup"},
}};

std::string DialogName(int32_t dialogId) { return "dialog " + std::to_string(dialogId); }

}  // namespace

// A kind value not in the table gives "unknown".
const char* ItemKindName(ItemKind kind) {
  for (const KindName& entry : kKindNames)
    if (entry.kind == kind) return entry.name;
  return "unknown";
}

// The match is exact and case-sensitive. An unknown name gives nothing.
std::optional<ItemKind> ItemKindNamed(const std::string& name) {
  for (const KindName& entry : kKindNames)
    if (name == entry.name) return entry.kind;
  return std::nullopt;
}

// The search is linear, and it returns the first item with that ID.
DialogItem* Dialog::Find(int32_t item) {
  for (DialogItem& candidate : items)
    if (candidate.id == item) return &candidate;
  return nullptr;
}

Dialog& DialogArea::Create(const std::string& module, int32_t resourceId) {
  auto dialog = std::make_unique<Dialog>();
  // IDs start at 100000 and only grow. One is never reused, even after Destroy.
  dialog->id = nextId_++;
  dialog->module = module;
  dialog->resourceId = resourceId;
  dialog->items.push_back(DialogItem{.id = kItemOK, .kind = ItemKind::kButton, .text = "OK", .placed = true});
  dialog->items.push_back(DialogItem{.id = kItemCancel, .kind = ItemKind::kButton, .text = "Cancel", .placed = true});
  Dialog& made = *dialog;
  // Because a unique_ptr owns each dialog, its address stays fixed as the map changes. The
  // reference Create returns stays valid until Destroy.
  dialogs_[made.id] = std::move(dialog);
  return made;
}

Dialog* DialogArea::Find(int32_t dialogId) {
  const auto found = dialogs_.find(dialogId);
  return found == dialogs_.end() ? nullptr : found->second.get();
}

// Erasing an ID that is not in the map does nothing. References to a destroyed dialog become
// invalid.
void DialogArea::Destroy(int32_t dialogId) { dialogs_.erase(dialogId); }

DialogItem* DialogArea::ItemFor(int32_t dialogId, int32_t item, const char* use) {
  Dialog* dialog = Find(dialogId);
  if (dialog == nullptr) {
    // The message has the form "setting a help text: dialog 100003 is not open".
    Problem(std::string(use) + ": " + DialogName(dialogId) + " is not open");
    return nullptr;
  }
  DialogItem* found = dialog->Find(item);
  if (found == nullptr)
    Problem(std::string(use) + ": " + DialogName(dialogId) + " has no item " + std::to_string(item));
  return found;
}

DialogItem* DialogArea::ItemOfKind(int32_t dialogId, int32_t item, std::initializer_list<ItemKind> kinds,
                                   const char* use) {
  DialogItem* found = ItemFor(dialogId, item, use);
  if (found == nullptr) return nullptr;
  if (std::find(kinds.begin(), kinds.end(), found->kind) != kinds.end()) return found;
  // The message has the form "reading a slider: item 5 of dialog 100000 is a check item".
  Problem(std::string(use) + ": item " + std::to_string(item) + " of " + DialogName(dialogId) + " is a " +
          ItemKindName(found->kind) + " item");
  return nullptr;
}

std::optional<DialogStep> DialogArea::TakeStep() {
  if (steps_.empty()) return std::nullopt;
  // Steps are taken in the order they were queued, and each step is taken only once.
  DialogStep step = std::move(steps_.front());
  steps_.pop_front();
  return step;
}

bool DialogArea::TakeHelpAnswer() {
  if (helpAnswers_.empty()) return false;
  // Answers are taken in the order they were queued. An empty queue answers false.
  const bool shown = helpAnswers_.front();
  helpAnswers_.pop_front();
  return shown;
}

std::vector<std::string> DialogArea::Problems() const {
  std::vector<std::string> problems;
  for (const std::string& problem : problems_) problems.push_back("dialogs: " + problem);
  // The map is ordered by ID, so running dialogs are listed from lowest ID to highest.
  for (const auto& [id, dialog] : dialogs_)
    if (dialog->running) problems.push_back("dialogs: " + DialogName(id) + " is still running");
  return problems;
}

}  // namespace standin
