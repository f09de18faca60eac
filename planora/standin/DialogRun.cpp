// The run of a dialog (service 620): the module's event function called back on the
// same thread for the set-up, for each thing the script says a user did, and for the
// set-down, which comes while the layout still exists.
#include <algorithm>
#include <sstream>

#include "planora/contract/Services.h"
#include "planora/standin/Dialogs.h"

namespace standin {

namespace {

using K = ItemKind;
using Step = DialogStep;

// What a list browser's data word points to when a row was dragged onto another.
constexpr int32_t kRowDragged = -51;
// The event type of a row clicked.
constexpr int32_t kRowClicked = 1;

DialogArea& Dialogs() { return CurrentDialogs(); }

std::string Yes(bool flag) { return flag ? "yes" : "no"; }

// No separator goes before the first part, and an empty list gives "".
std::string Joined(const std::vector<std::string>& parts, const char* separator) {
  std::string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) joined += (i == 0 ? "" : separator) + parts[i];
  return joined;
}

// The value an item shows, as the scenario's expectations write it.
std::string ValueOf(const DialogItem& item) {
  // Toggles show 1 or 0, and choice lists show the selected index. A list browser shows its
  // selected rows joined by commas, for example rows 0 and 2 give "0,2". Colours show
  // red,green,blue, and patterns show the pattern and the two colour indexes. Any other kind shows
  // its text.
  switch (item.kind) {
    case K::kCheckBox:
    case K::kRadioButton:
    case K::kCheckGroupBox:
    case K::kRadioGroupBox:
      return item.state ? "1" : "0";
    case K::kPulldownMenu:
    case K::kListBox:
    case K::kClassPopup:
      return std::to_string(item.selected);
    case K::kListBrowser: {
      std::vector<std::string> rows;
      for (int32_t row : item.selectedRows) rows.push_back(std::to_string(row));
      return Joined(rows, ",");
    }
    case K::kSlider:
      return std::to_string(item.integer);
    case K::kColorButton:
      return std::to_string(item.color.red) + "," + std::to_string(item.color.green) + "," +
             std::to_string(item.color.blue);
    case K::kColorPopup:
      return std::to_string(item.colorIndex);
    case K::kPatternPopup:
      return std::to_string(item.pattern) + "," + std::to_string(item.foregroundIndex) + "," +
             std::to_string(item.backgroundIndex);
    case K::kLineStylePopup:
      return std::to_string(item.lineStyle);
    case K::kLineWeightPopup:
      return std::to_string(item.lineWeight);
    case K::kLineAttributePopup:
      return std::to_string(item.lineStyle) + "," + std::to_string(item.lineWeight);
    case K::kMarkerPopup:
      return std::to_string(item.markerStyle);
    default:
      return item.text;
  }
}

std::vector<std::string> RowsOf(const DialogItem& item) {
  // A list browser row is its cells joined by "|", so cells a and b give "a|b"; other kinds answer
  // their choices.
  if (item.kind != K::kListBrowser) return item.choices;
  std::vector<std::string> rows;
  for (const std::vector<std::string>& cells : item.rows) rows.push_back(Joined(cells, "|"));
  return rows;
}

// Plays one dialog from set-up through the script's steps to set-down. The dialog is held by
// reference, so what the module changes during an event and what the script changes act on the
// same items.
class Run {
 public:
  Run(Dialog& dialog, Planora::DialogEventFn eventFunction, void* userData)
      : dialog_(dialog), eventFunction_(eventFunction), userData_(userData) {}

  int32_t Play();

 private:
  // Calls the event function; answers the item-hit word as the module left it.
  int32_t Send(int32_t hit, intptr_t data = 0);
  // One step of the script; the item-hit word after its event, or 0 when it sent none.
  int32_t PlayStep(const Step& step);
  int32_t PlayAction(const Step& step, DialogItem& item);
  void Check(const Step& step);
  // The item a user acts on: it must be there, shown and enabled; null (and a failure) otherwise.
  DialogItem* Reachable(const Step& step);
  void Fail(const Step& step, const std::string& what);

  Dialog& dialog_;
  Planora::DialogEventFn eventFunction_;
  void* userData_;
  // What a list browser's data word points to during its event.
  int32_t eventValue_ = 0;
};

// The module may rewrite the hit word. Play closes the dialog when the word comes back as OK or
// Cancel. Each call is logged as "dialog <id>: <hit> -> <word>".
int32_t Run::Send(int32_t hit, intptr_t data) {
  int32_t word = hit;
  eventFunction_(dialog_.id, &word, data, userData_);
  Dialogs().EventLog().push_back("dialog " + std::to_string(dialog_.id) + ": " + std::to_string(hit) + " -> " +
                                 std::to_string(word));
  return word;
}

void Run::Fail(const Step& step, const std::string& what) {
  // The step's origin, when it has one, leads the message.
  Dialogs().Fail((step.origin.empty() ? std::string() : step.origin + ": ") + "in the dialog \"" + dialog_.title +
                 "\": " + what);
}

DialogItem* Run::Reachable(const Step& step) {
  DialogItem* item = dialog_.Find(step.item);
  if (item == nullptr) {
    Fail(step, "there is no item " + std::to_string(step.item));
    return nullptr;
  }
  // When an item is both hidden and disabled, the message says hidden.
  if (!item->shown || !item->enabled) {
    Fail(step, "item " + std::to_string(step.item) + " is " + (item->shown ? "disabled" : "hidden") +
                   ", so it cannot be used");
    return nullptr;
  }
  return item;
}

int32_t Run::PlayAction(const Step& step, DialogItem& item) {
  // A refusal records a failure and answers 0, so no event is sent and the dialog stays open.
  auto refuse = [&](const char* action) {
    Fail(step, std::string("item ") + std::to_string(step.item) + " is a " + ItemKindName(item.kind) +
                   " item; it cannot be " + action);
    return 0;
  };
  switch (step.kind) {
    case Step::Kind::kType:
      if (item.kind != K::kEditText && item.kind != K::kEditInteger && item.kind != K::kEditReal)
        return refuse("typed into");
      // Typing replaces the whole text; an integer or real box is not checked here.
      item.text = step.text;
      return Send(item.id);
    case Step::Kind::kTick:
      // Every radio button of the same group is cleared before this one is set, so ticking one
      // that is already on leaves it on. Check boxes and both kinds of group box flip.
      if (item.kind == K::kRadioButton) {
        for (DialogItem& other : dialog_.items)
          if (other.kind == K::kRadioButton && other.radioGroup == item.radioGroup) other.state = false;
        item.state = true;
      } else if (item.kind == K::kCheckBox || item.kind == K::kCheckGroupBox || item.kind == K::kRadioGroupBox) {
        item.state = !item.state;
      } else {
        return refuse("ticked");
      }
      return Send(item.id);
    case Step::Kind::kChoose:
      // A row clicked in a list browser becomes the only selected row. It is recorded as a click
      // in column 0, and the data word points to eventValue_, which holds the row.
      if (item.kind == K::kListBrowser) {
        if (step.number < 0 || step.number >= static_cast<int32_t>(item.rows.size())) {
          Fail(step, "item " + std::to_string(item.id) + " has no row " + std::to_string(step.number));
          return 0;
        }
        item.selectedRows = {step.number};
        item.eventType = kRowClicked;
        item.eventRow = step.number;
        item.eventColumn = 0;
        eventValue_ = step.number;
        // eventValue_ outlives the call because the event function runs on this thread before Send
        // returns.
        return Send(item.id, reinterpret_cast<intptr_t>(&eventValue_));
      }
      if (item.kind != K::kPulldownMenu && item.kind != K::kListBox && item.kind != K::kClassPopup)
        return refuse("chosen from");
      if (step.number < 0 || step.number >= static_cast<int32_t>(item.choices.size())) {
        Fail(step, "item " + std::to_string(item.id) + " has no row " + std::to_string(step.number));
        return 0;
      }
      item.selected = step.number;
      return Send(item.id);
    case Step::Kind::kDragRow: {
      if (item.kind != K::kListBrowser) return refuse("dragged in");
      // Both rows must exist. The selection moves to the destination row, the event row is the
      // source, and the data word points to the drag marker rather than a row.
      const auto count = static_cast<int32_t>(item.rows.size());
      if (step.number < 0 || step.number >= count || step.second < 0 || step.second >= count) {
        Fail(step, "item " + std::to_string(item.id) + " has no rows " + std::to_string(step.number) + " and " +
                       std::to_string(step.second));
        return 0;
      }
      item.selectedRows = {step.second};
      item.eventType = kRowDragged;
      item.eventRow = step.number;
      item.eventColumn = 0;
      eventValue_ = kRowDragged;
      return Send(item.id, reinterpret_cast<intptr_t>(&eventValue_));
    }
    case Step::Kind::kPress:
      // A press changes no state; pressing OK or Cancel closes the dialog only if the module
      // leaves the word as it is.
      return Send(item.id);
    default:
      return 0;
  }
}

// A check sends no event; a mismatch is recorded as a failure and the run goes on.
void Run::Check(const Step& step) {
  if (step.kind == Step::Kind::kExpectTitle) {
    if (dialog_.title != step.text)
      Fail(step, "the title is \"" + dialog_.title + "\", expected \"" + step.text + "\"");
    return;
  }
  // Expectations need the item to exist but, unlike actions, not to be shown or enabled.
  const DialogItem* item = dialog_.Find(step.item);
  if (item == nullptr) {
    Fail(step, "there is no item " + std::to_string(step.item));
    return;
  }
  const std::string name = "item " + std::to_string(step.item);
  switch (step.kind) {
    case Step::Kind::kExpectText:
      if (item->text != step.text) Fail(step, name + " shows \"" + item->text + "\", expected \"" + step.text + "\"");
      return;
    case Step::Kind::kExpectValue:
      // The comparison uses ValueOf's text form, for example "1" for a ticked check box.
      if (ValueOf(*item) != step.text)
        Fail(step, name + " has the value \"" + ValueOf(*item) + "\", expected \"" + step.text + "\"");
      return;
    case Step::Kind::kExpectEnabled:
      if (item->enabled != step.flag)
        Fail(step, name + " enabled: " + Yes(item->enabled) + ", expected " + Yes(step.flag));
      return;
    case Step::Kind::kExpectShown:
      if (item->shown != step.flag) Fail(step, name + " shown: " + Yes(item->shown) + ", expected " + Yes(step.flag));
      return;
    case Step::Kind::kExpectRows: {
      const std::vector<std::string> rows = RowsOf(*item);
      if (rows != step.rows)
        Fail(step, name + " has the rows [" + Joined(rows, "; ") + "], expected [" + Joined(step.rows, "; ") + "]");
      return;
    }
    default:
      return;
  }
}

int32_t Run::PlayStep(const Step& step) {
  // Events and help go straight to the module, and checks send nothing. Any other step is an
  // action on an item the user can reach.
  switch (step.kind) {
    case Step::Kind::kEvent:
      // Planora never sends these: they would reach the module as control events.
      if (step.number == kHitSetup || step.number == kHitSetDown || step.number == -12606 || step.number == -12608 ||
          step.number < kHitHelpHandled) {
        Fail(step, "Planora sends no item hit " + std::to_string(step.number) + " during a run");
        return 0;
      }
      return Send(step.number);
    case Step::Kind::kHelp:
      return Send(kHitHelp);
    case Step::Kind::kExpectTitle:
    case Step::Kind::kExpectText:
    case Step::Kind::kExpectValue:
    case Step::Kind::kExpectEnabled:
    case Step::Kind::kExpectShown:
    case Step::Kind::kExpectRows:
      Check(step);
      return 0;
    default:
      break;
  }
  DialogItem* item = Reachable(step);
  return item == nullptr ? 0 : PlayAction(step, *item);
}

int32_t Run::Play() {
  // setUp becomes true only after the set-up event has returned.
  Send(kHitSetup);
  dialog_.setUp = true;
  int32_t closedWith = 0;
  // The loop ends only when a step's event comes back as OK or Cancel; any other word keeps the
  // dialog open for the next step.
  while (closedWith == 0) {
    std::optional<Step> step = Dialogs().TakeStep();
    if (!step) {
      // Nothing more for this dialog: the user presses Cancel at once.
      const int32_t word = Send(kItemCancel);
      if (word != kItemOK && word != kItemCancel)
        Dialogs().Fail("in the dialog \"" + dialog_.title + "\": it stayed open after Cancel with nothing left to do");
      closedWith = word == kItemOK ? kItemOK : kItemCancel;
      break;
    }
    const int32_t word = PlayStep(*step);
    if (word == kItemOK || word == kItemCancel) closedWith = word;
  }
  // What the dialog showed as it closed, before the set-down changes anything.
  const Dialog shown = dialog_;
  Send(kHitSetDown);
  dialog_.setUp = false;
  Dialogs().RecordClosed(shown, closedWith);
  // The answer is OK or Cancel, whichever closed the dialog.
  return closedWith;
}

}  // namespace

int32_t PN_CDECL ServeRunLayoutDialog(int32_t dialogId, Planora::DialogEventFn eventFunction, void* userData) {
  DialogArea& dialogs = Dialogs();
  Dialog* dialog = dialogs.Find(dialogId);
  // An unknown dialog or a null event function records a problem and answers 0 without running.
  if (dialog == nullptr || eventFunction == nullptr) {
    dialogs.Problem("running dialog " + std::to_string(dialogId) + ": no such layout, or no event function");
    return 0;
  }
  // A dialog whose own run is in progress, for example when started again from one of its events,
  // is refused.
  if (dialog->running) {
    dialogs.Problem("running dialog " + std::to_string(dialogId) + ": it is running already");
    return 0;
  }
  // Items never placed are reported, but the run still goes ahead.
  for (const DialogItem& item : dialog->items)
    if (!item.placed)
      dialogs.Problem("running dialog " + std::to_string(dialogId) + ": item " + std::to_string(item.id) +
                      " was made but never placed");
  dialog->running = true;
  const int32_t closedWith = Run(*dialog, eventFunction, userData).Play();
  dialog->running = false;
  // The dialog is destroyed after its run, whichever item closed it.
  dialogs.Destroy(dialogId);
  return closedWith;
}

}  // namespace standin
