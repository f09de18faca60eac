/*
 * Turns a person's steps with a tool into messages for that tool's module, and keeps the host's
 * ToolArea in step with them. Each step finds the module by name or by the area's selected name.
 * It sends its main message through the module area with the host's callback, and usually ends by
 * having the tool redraw its feedback. It answers a ToolStep holding either an error or that main
 * message's answer. The shared state is the selected name, the set of saved bars and each module's
 * initialised flag; selecting puts the current tool down first, and a click moves the pointer
 * before pressing.
 */
#include "planora/standin/ToolSession.h"

#include "planora/contract/ToolServices.h"
#include "planora/standin/Host.h"
#include "planora/standin/Tools.h"

namespace standin {

namespace Message = Planora::ToolMessage;

namespace {

// kRestoring, kSaving, kUndoAll and kButtonValue share the value 1 but go with different messages,
// so each is named for the message it belongs to.
constexpr intptr_t kRestoring = 1;
constexpr intptr_t kFresh = 0;
constexpr intptr_t kSaving = 1;
constexpr intptr_t kUndoAll = 1;
constexpr intptr_t kUndoLast = 0;
constexpr intptr_t kButtonValue = 1;

ToolStep Failed(std::string error) { return ToolStep{std::move(error), std::nullopt}; }

// An empty selection answers null without a lookup; so does a selected name that Find no longer
// finds.
LoadedModule* SelectedTool(Host& host) {
  const std::string& selected = host.Tool().Selected();
  return selected.empty() ? nullptr : host.Modules().Find(selected);
}

std::optional<int32_t> Send(Host& host, LoadedModule& module, int32_t message, intptr_t argument1, intptr_t argument2) {
  return host.Modules().CallTool(module, message, argument1, argument2, host.Callback());
}

// The tool draws its feedback anew; what it drew before is gone.
void Redraw(Host& host, LoadedModule& module) {
  host.Tool().Feedback().clear();
  Send(host, module, Message::kDraw, 0, 0);
}

// Sends a message to the selected tool, then lets it draw.
ToolStep StepOfSelected(Host& host, int32_t message, intptr_t argument1, intptr_t argument2) {
  LoadedModule* module = SelectedTool(host);
  if (module == nullptr) return Failed("no tool is selected");
  const std::optional<int32_t> answer = Send(host, *module, message, argument1, argument2);
  // Redraw follows even when the message got no answer; the step answers with the main message's
  // answer, not kDraw's.
  Redraw(host, *module);
  return ToolStep{{}, answer};
}

}  // namespace

std::optional<ToolKey> ToolKeyNamed(const std::string& name) {
  if (name == "return") return ToolKey::kReturn;
  if (name == "escape") return ToolKey::kEscape;
  if (name == "backspace") return ToolKey::kBackspace;
  return std::nullopt;
}

ToolStep SelectTool(Host& host, const std::string& name) {
  LoadedModule* module = host.Modules().Find(name);
  if (module == nullptr || module->form != EntryForm::kTool) return Failed("no tool named " + name + " is loaded");
  // The current tool is put down first so its bar is saved; if that fails, the new tool is not
  // selected either.
  if (!host.Tool().Selected().empty()) {
    const ToolStep putDown = PutToolDown(host);
    if (!putDown.error.empty()) return putDown;
  }
  // TerminateTool clears this flag, so a tool selected after termination is initialised again.
  if (!module->initialised) {
    module->initialised = true;
    Send(host, *module, Message::kInitialise, 0, 0);
  }
  ToolArea& tool = host.Tool();
  // Bar, message and selection are reset before kSetUpModeBar, so the items the tool adds make a
  // fresh bar numbered from 1.
  tool.ModeBar().clear();
  tool.SetMessage({});
  tool.SetSelected(name);
  // A tool put down before is in SavedBars and is asked to restore (1); a first selection, or one
  // after termination erased the name, sets up afresh (0).
  const bool restoring = tool.SavedBars().count(name) != 0;
  const std::optional<int32_t> answer = Send(host, *module, Message::kSetUpModeBar, restoring ? kRestoring : kFresh, 0);
  Redraw(host, *module);
  return ToolStep{{}, answer};
}

ToolStep PutToolDown(Host& host) {
  LoadedModule* module = SelectedTool(host);
  if (module == nullptr) return Failed("no tool is selected");
  const std::optional<int32_t> answer = Send(host, *module, Message::kSaveModeBar, kSaving, 0);
  host.Tool().SavedBars().insert(module->name);
  host.Tool().SetSelected({});
  host.Tool().Feedback().clear();
  return ToolStep{{}, answer};
}

ToolStep TerminateTool(Host& host, const std::string& name) {
  LoadedModule* module = host.Modules().Find(name);
  if (module == nullptr || module->form != EntryForm::kTool) return Failed("no tool named " + name + " is loaded");
  if (host.Tool().Selected() == name) {
    const ToolStep putDown = PutToolDown(host);
    if (!putDown.error.empty()) return putDown;
  }
  const std::optional<int32_t> answer = Send(host, *module, Message::kTerminate, 0, 0);
  module->initialised = false;
  // Erasing the name makes the next selection set the bar up afresh.
  host.Tool().SavedBars().erase(name);
  return ToolStep{{}, answer};
}

ToolStep MovePointer(Host& host, Point point) {
  LoadedModule* module = SelectedTool(host);
  if (module == nullptr) return Failed("no tool is selected");
  host.Tool().SetObjectUnderPointer(ObjectAtPoint(point));
  const std::optional<int32_t> answer = Send(host, *module, Message::kCursor, 0, 0);
  // An empty answer leaves the cursor of the last move in place.
  if (answer) host.Tool().SetCursor(*answer);
  Redraw(host, *module);
  return ToolStep{{}, answer};
}

ToolStep Click(Host& host, Point point) {
  const ToolStep moved = MovePointer(host, point);
  // A failed move stops the click; otherwise the click answers with the mouse-down message's
  // answer, after the tool has redrawn twice.
  if (!moved.error.empty()) return moved;
  return StepOfSelected(host, Message::kMouseDown, 0, 0);
}

ToolStep PressKey(Host& host, ToolKey key) {
  switch (key) {
    case ToolKey::kReturn:
      return StepOfSelected(host, Message::kComplete, 0, 0);
    case ToolKey::kEscape:
      return StepOfSelected(host, Message::kUndo, kUndoAll, 0);
    case ToolKey::kBackspace:
      return StepOfSelected(host, Message::kUndo, kUndoLast, 0);
  }
  return Failed("no such key");
}

ToolStep ChooseMode(Host& host, int32_t item, int32_t mode) {
  if (SelectedTool(host) == nullptr) return Failed("no tool is selected");
  ModeBarItem* found = host.Tool().Item(item);
  if (found == nullptr || found->kind != ModeBarItem::Kind::kModeGroup)
    return Failed("item " + std::to_string(item) + " of the mode bar is no mode group");
  if (!found->enabled) return Failed("item " + std::to_string(item) + " of the mode bar is disabled");
  // Modes count from 1 to the number of icons: with 3 icons, 1 to 3 pass and 0 or 4 fail.
  if (mode < 1 || mode > static_cast<int32_t>(found->icons.size()))
    return Failed("the mode group has no mode " + std::to_string(mode));
  // The mode is stored before the tool hears of it, so it stands whatever the tool answers.
  found->mode = mode;
  return StepOfSelected(host, Message::kModeBarEvent, item, mode);
}

ToolStep PressButton(Host& host, int32_t item) {
  if (SelectedTool(host) == nullptr) return Failed("no tool is selected");
  const ModeBarItem* found = host.Tool().Item(item);
  if (found == nullptr || found->kind != ModeBarItem::Kind::kButton)
    return Failed("item " + std::to_string(item) + " of the mode bar is no button");
  if (!found->enabled) return Failed("item " + std::to_string(item) + " of the mode bar is disabled");
  return StepOfSelected(host, Message::kModeBarEvent, item, kButtonValue);
}

}  // namespace standin
