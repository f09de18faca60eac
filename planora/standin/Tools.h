#pragma once
// Tool modules in the stand-in: the mode bar a tool builds, its message line, the
// object under the pointer, the feedback it draws, and the answers of the tool queries
// whose meaning is Planora's own (scriptable, 0 unless a test sets one).
// The services that fill this area are installed by InstallToolServices; what a person
// does with a tool (select it, click, press keys, use the mode bar) is ToolSession.h.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "planora/contract/CallingConventions.h"
#include "planora/contract/Interfaces.h"
#include "planora/contract/Records.h"
#include "planora/standin/Drawing.h"

namespace standin {

class Host;

// One item of the mode bar, numbered from 1 in the order the tool added them.
struct ModeBarItem {
  enum class Kind { kModeGroup, kButton };
  Kind kind = Kind::kButton;
  // A button's resource ID.
  int32_t resource = 0;
  // A mode group: its number (from 1), its icons' resource IDs and the chosen mode (from 1).
  int32_t group = 0;
  std::vector<int32_t> icons;
  int32_t mode = 1;
  bool enabled = true;
};

class ToolArea {
 public:
  std::vector<ModeBarItem>& ModeBar() { return modeBar_; }
  const std::vector<ModeBarItem>& ModeBar() const { return modeBar_; }
  // The item of that number (from 1), or null.
  ModeBarItem* Item(int32_t item);
  // The mode group of that number (from 1), or null.
  ModeBarItem* Group(int32_t group);
  // The bar as a person reads it, items in order, ", " between them: a mode group as
  // "mode <chosen>/<count>", a button as its resource ID; " disabled" after a disabled item.
  std::string DescribeModeBar() const;

  const std::string& Message() const { return message_; }
  void SetMessage(std::string message) { message_ = std::move(message); }

  // The object under the pointer (null for none).
  Planora::HostHandle ObjectUnderPointer() const { return objectUnderPointer_; }
  void SetObjectUnderPointer(Planora::HostHandle object) { objectUnderPointer_ = object; }

  // What the tool drew since the feedback was last cleared, one description per
  // primitive as the feedback services of ToolServices.cpp write it: the primitive's
  // kind and its numbers ("line 0 0 10 5"), or "service <n>" for Planora's own feedback
  // (the forms are listed in planora/runner/README.md).
  std::vector<std::string>& Feedback() { return feedback_; }
  const std::vector<std::string>& Feedback() const { return feedback_; }

  // The answer of a query service by number (644-652, 36, 38, 43, 94, 98, 216, 403,
  // 408, 629, 833, 870, 871, 1251-1253, and slot 1291 of IHostServices as 1291).
  int32_t AnswerOf(int32_t number) const;
  void SetAnswer(int32_t number, int32_t answer) { answers_[number] = answer; }

  // The cursor the tool chose when the pointer last moved (its answer to message 5).
  int32_t Cursor() const { return cursor_; }
  void SetCursor(int32_t cursor) { cursor_ = cursor; }

  // The tool the person works with (empty for none), and the tools whose bar Planora
  // saved when they were put down, so that their next selection restores it.
  const std::string& Selected() const { return selected_; }
  void SetSelected(std::string module) { selected_ = std::move(module); }
  std::set<std::string>& SavedBars() { return savedBars_; }

 private:
  std::vector<ModeBarItem> modeBar_;
  std::string message_;
  Planora::HostHandle objectUnderPointer_ = nullptr;
  std::vector<std::string> feedback_;
  std::map<int32_t, int32_t> answers_;
  int32_t cursor_ = 0;
  std::string selected_;
  std::set<std::string> savedBars_;
};

// The topmost object of the active layer whose bounds hold the point (borders
// included): the last one in drawing order. Null when none does.
Planora::HostHandle ObjectAtPoint(Point point);

// Installs services 35-44, 46, 61, 94, 98, 129, 187, 216, 403, 408, 629, 644-652, 833,
// 870, 871, 875, 1251-1253 and 1376.
void InstallToolServices(Host& host);

// IHostServices operation 1291, set in the table by slot.
int32_t PN_STDCALL ServeServicesSlot1291(Planora::IHostServices* self, int32_t value);

// The ToolArea of the host alive now (see Host.h): what this area's services work on.
ToolArea& CurrentTool();

}  // namespace standin
