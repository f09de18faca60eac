#pragma once
// A drawing worked on as a person works on a layout: FormwrightLibrary's routines (the
// XML fixture's), FormwrightControl regenerating the controls and showing their common
// settings, and FormwrightRenum, the renumbering tool. The test program defines where
// the two modules' files lie (FORMWRIGHT_CONTROL_FILE, FORMWRIGHT_RENUM_FILE).

#include <cstdint>
#include <string>
#include <vector>

#include "Source/tests/XMLLayoutFixture.h"
#include "planora/contract/Callback.h"

class ControlModulesTest : public XMLLayoutTest {
 protected:
  static constexpr const char* kControlModule = "FormwrightControl";
  static constexpr const char* kTool = "FormwrightRenum";
  // The tool's mode bar, its items and modes counted from 1 as Planora counts them.
  static constexpr int32_t kModeGroup = 1;
  static constexpr int32_t kAutomaticMode = 1;
  static constexpr int32_t kClickMode = 2;
  static constexpr int32_t kPreviousIDButton = 4;
  static constexpr int32_t kNextIDButton = 5;

  void SetUp() override;

  // The controls of the active layer, in its order.
  std::vector<Planora::HostHandle> Controls();
  // The control's ID as its record holds it.
  int32_t IDOf(Planora::HostHandle control);

  // "FW_AutomaticRenumber" as Planora calls it, with the first ID as its 16-bit argument.
  void RenumberFrom(int16_t firstID);

  // Sends the tool a message as Planora does; -100 when the tool is not loaded.
  int32_t SendTool(int32_t message, intptr_t argument1 = 0, intptr_t argument2 = 0);
  // A click of the tool on the object, wherever it lies; null clicks on nothing.
  void ClickOn(Planora::HostHandle object);

  // Types the ID into the control's common settings and presses OK. A dialog that
  // refuses the ID stays open and finds no step left: the user cancels it.
  void TypeID(Planora::HostHandle control, const std::string& ID);
};
