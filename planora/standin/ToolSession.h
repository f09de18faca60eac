#pragma once
// What a person does with a tool, turned into the messages Planora sends its module.
//
//  - Selecting a tool initialises it the first time (1), then has it set up its mode
//    bar (3): afresh, or restoring the bar Planora saved when it was put down.
//  - Putting it down saves its bar (4 with 1); terminating it (2) ends its work.
//  - Moving the pointer asks for the cursor (5); a click moves the pointer there and
//    presses the button (100). The object under the pointer is the topmost object of
//    the active layer whose bounds hold the point.
//  - Keys: Return completes the tool's work (104), Escape undoes all of it (106 with 1),
//    Backspace undoes its last step (106 with 0).
//  - On the mode bar, choosing a mode of a group, or pressing a button, is message 7
//    with the item and the value, both counted from 1 (a button's value is 1). A
//    disabled item cannot be used.
// After every step but terminating, the tool draws its feedback anew (103), which
// replaces what it drew before.

#include <cstdint>
#include <optional>
#include <string>

#include "planora/standin/Drawing.h"

namespace standin {

class Host;

// Nothing in error when the step was taken; answer is the answer of the step's main message.
struct ToolStep {
  std::string error;
  std::optional<int32_t> answer;
};

enum class ToolKey { kReturn, kEscape, kBackspace };
std::optional<ToolKey> ToolKeyNamed(const std::string& name);

ToolStep SelectTool(Host& host, const std::string& module);
ToolStep PutToolDown(Host& host);
ToolStep TerminateTool(Host& host, const std::string& module);
ToolStep MovePointer(Host& host, Point point);
ToolStep Click(Host& host, Point point);
ToolStep PressKey(Host& host, ToolKey key);
ToolStep ChooseMode(Host& host, int32_t item, int32_t mode);
ToolStep PressButton(Host& host, int32_t item);

}  // namespace standin
