#pragma once
// Planora's modal dialogs, shown to nobody. A layout is made by the layout services
// (in code) or from a layout resource of the module being served (DialogLayouts.h);
// its items keep their values and states as Planora's would; the run (service 620)
// calls the module's event function back on the same thread, plays what the script
// says a user did, one step at a time, and closes when the item-hit word is 1 or 2
// after a callback, with the set-down sent while the layout still exists.
//
// Dialog IDs start at 100000 and grow, so a dialog ID (which also names the title
// item) never equals an item ID: items are numbered 1 to 99999. 0 is never a dialog.
//
// The script is one queue of steps for whichever dialog is running innermost: a
// nested dialog takes the steps that follow, and its dialog gets the rest once it
// closed. A run that finds no step left is a user pressing Cancel at once. A step
// the user could not have done (a missing, disabled or hidden item, an item of
// another kind) and an expectation that does not hold are failures; a module that
// reads a missing item or writes an item of another kind is a problem. Both are
// reported (Failures(), Problems()), never ignored.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "planora/contract/Callback.h"
#include "planora/contract/Interfaces.h"
#include "planora/contract/Records.h"

namespace standin {

class Host;

inline constexpr int32_t kFirstDialogId = 100000;
inline constexpr int32_t kLargestItemId = 99999;
inline constexpr int32_t kItemOK = 1;
inline constexpr int32_t kItemCancel = 2;
// The item hits Planora sends besides the items' own.
inline constexpr int32_t kHitSetup = -12605;
inline constexpr int32_t kHitSetDown = -12607;
inline constexpr int32_t kHitHelp = -12609;
inline constexpr int32_t kHitHelpHandled = -12610;

enum class ItemKind {
  kButton,  // OK, Cancel and push buttons
  kStaticText,
  kCheckBox,
  kRadioButton,
  kCheckGroupBox,
  kRadioGroupBox,
  kGroupBox,
  kEditText,
  kEditInteger,
  kEditReal,
  kPulldownMenu,
  kListBox,
  kListBrowser,
  kColorButton,
  kSlider,
  kMarkerPopup,
  kColorPopup,
  kPatternPopup,
  kLineStylePopup,
  kLineWeightPopup,
  kLineAttributePopup,
  kClassPopup,
};
// The names of the layout format and the runner's messages ("button", "static", "check", ...).
const char* ItemKindName(ItemKind kind);
std::optional<ItemKind> ItemKindNamed(const std::string& name);

struct DialogItem {
  int32_t id = 0;
  ItemKind kind = ItemKind::kButton;
  std::string text = {};  // the label, or the edit box's contents
  bool enabled = true;
  bool shown = true;
  std::string helpText = {};
  int32_t radioGroup = 0;  // radio buttons of one group exclude each other
  bool state = false;      // check boxes, radio buttons and their group boxes
  int32_t integer = 0;     // slider; the edit integer box keeps its text
  int32_t editType = 1;    // of a real edit box
  Planora::HostRGBColor color{0, 0, 0};
  int16_t colorIndex = 0;
  int16_t pattern = 0, foregroundIndex = 0, backgroundIndex = 0;
  int16_t lineStyle = 0, lineWeight = 0;
  int16_t markerStyle = 0;
  uint8_t markerByteA = 0, markerByteB = 0;
  double markerRealA = 0.0, markerRealB = 0.0, markerRealC = 0.0;
  // Pull-down menus, list boxes and class pop-ups: the choices and the one selected (-1 none).
  std::vector<std::string> choices = {};
  int32_t selected = -1;
  // List browsers: column titles, rows of cells, the selected rows and the last event.
  std::vector<std::string> columns = {};
  std::vector<std::vector<std::string>> rows = {};
  std::set<int32_t> selectedRows = {};
  int32_t eventType = 0, eventRow = -1, eventColumn = -1;
  // Placement in a layout made in code: relative to which item, and how.
  std::string placement = {};
  bool placed = false;
};

struct Dialog {
  int32_t id = 0;
  std::string module = {};
  int32_t resourceId = 0;  // 0 for a layout made in code
  std::string okText = {};
  std::string cancelText = {};
  bool hasHelp = false;
  bool widthResizable = false, heightResizable = false;
  int32_t left = 100, top = 100, width = 400, height = 300;
  std::vector<DialogItem> items = {};  // OK and Cancel first; the title is the dialog's own text
  std::string title = {};
  bool running = false;
  bool setUp = false;

  DialogItem* Find(int32_t item);
};

// One thing the scenario says a user did or saw in the dialog running innermost.
struct DialogStep {
  enum class Kind {
    kType,     // text into an edit box
    kTick,     // a check box or group box toggled, a radio button chosen
    kChoose,   // a row of a pull-down menu, list box, class pop-up or list browser
    kDragRow,  // a list browser's row dragged onto another (number: from, second: to)
    kPress,    // a push button (or any item), or OK and Cancel by their IDs
    kEvent,    // a raw item hit, as Planora would send it
    kHelp,     // the help button
    kExpectTitle,
    kExpectText,
    kExpectValue,
    kExpectEnabled,
    kExpectShown,
    kExpectRows,
  };
  Kind kind = Kind::kPress;
  int32_t item = 0;
  std::string text = {};               // typed text, expected title or text or value
  int32_t number = 0;                  // chosen row, raw item hit, dragged row
  int32_t second = 0;                  // the row a dragged row was dropped on
  bool flag = false;                   // expected enabled or shown
  std::vector<std::string> rows = {};  // expected rows
  std::string origin = {};             // where the step came from, for messages
};

// What a dialog showed when it closed: the items as they were before the set-down.
struct ClosedDialog {
  Dialog dialog;
  int32_t closedWith = 0;
};

class DialogArea {
 public:
  // Layouts made by the services.
  Dialog& Create(const std::string& module, int32_t resourceId);
  Dialog* Find(int32_t dialogId);
  void Destroy(int32_t dialogId);

  // The item of an open dialog, or null with a problem recorded (what was asked is `use`).
  DialogItem* ItemFor(int32_t dialogId, int32_t item, const char* use);
  // The same, and the item must be of one of the kinds.
  DialogItem* ItemOfKind(int32_t dialogId, int32_t item, std::initializer_list<ItemKind> kinds, const char* use);

  // The script.
  void Queue(DialogStep step) { steps_.push_back(std::move(step)); }
  std::optional<DialogStep> TakeStep();
  std::size_t PendingSteps() const { return steps_.size(); }
  // The answer of the next help request the module makes (HostShowHelp); false when none is queued.
  void QueueHelpShown(bool shown) { helpAnswers_.push_back(shown); }
  bool TakeHelpAnswer();

  void Fail(std::string failure) { failures_.push_back(std::move(failure)); }
  void Problem(std::string problem) { problems_.push_back(std::move(problem)); }
  const std::vector<std::string>& Failures() const { return failures_; }
  // What modules did wrong, and dialogs left open; empty when all is well.
  std::vector<std::string> Problems() const;
  // Every dialog that closed, in the order they closed; the calls of the event functions.
  const std::vector<ClosedDialog>& Closed() const { return closed_; }
  void RecordClosed(const Dialog& dialog, int32_t closedWith) { closed_.push_back({dialog, closedWith}); }
  std::vector<std::string>& EventLog() { return events_; }

  // Planora's saved settings (services 1009, 1010), by category and key.
  std::map<std::pair<std::string, std::string>, std::string>& SavedSettings() { return saved_; }

 private:
  std::map<int32_t, std::unique_ptr<Dialog>> dialogs_;
  int32_t nextId_ = kFirstDialogId;
  std::deque<DialogStep> steps_;
  std::deque<bool> helpAnswers_;
  std::vector<std::string> failures_;
  std::vector<std::string> problems_;
  std::vector<ClosedDialog> closed_;
  std::vector<std::string> events_;
  std::map<std::pair<std::string, std::string>, std::string> saved_;
};

// Installs the dialog services: layouts and their run, items, values, choices, list
// browsers, help (1376) and saved settings (1009, 1010).
void InstallDialogServices(Host& host);
// Sets the class pop-up operations (235, 372, 440, 441, 498, 511, 536) into IHostServices' table.
void SetDialogOperations(Planora::IHostServicesOps& ops);

// The DialogArea of the host alive now (see Host.h): what this area's services work on.
DialogArea& CurrentDialogs();

}  // namespace standin
