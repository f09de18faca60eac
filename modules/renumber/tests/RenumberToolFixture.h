#pragma once
// FormwrightRenum loaded by a stand-in host as a tool, with FormwrightControl (which
// regenerates the controls the tool resets) and FormwrightLibrary (whose routines the
// tool runs by name), on a small layout of the test's own:
//
//   control "First"  (ID 10) with its preview around (0, 0)
//   control "Second" (ID 11) with its preview around (100, 0)
//   control "Third"  (ID 12) with its preview around (0, -50)
//   a link object from First to Second
//
// The tool is reached by messages, as Planora sends them; where the pointer is, the
// test says by naming the object under it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "modules/renumber/FWRenumbererTool.h"
#include "modules/renumber/RenumberToolData.h"
#include "planora/standin/Host.h"

class RenumberToolTest : public ::testing::Test {
 protected:
  static constexpr const char* kTool = "FormwrightRenum";

  void SetUp() override;
  // Terminates the library when a routine initialised it; then every interface
  // reference released, every block freed by the allocator that made it.
  void TearDown() override;

  // Puts that many copies of the object after it on its layer, unregenerated: its name,
  // ID and UUID and all.
  void AddCopiesOf(const std::string& name, int copies);

  // Sends the message as Planora does, with the tool's user-data word.
  int32_t Send(int32_t message, intptr_t argument1 = 0, intptr_t argument2 = 0);
  // Messages 1 and 3 (a fresh bar): the tool as a person selects it.
  void Select();
  // Puts the pointer over the object (null: over nothing) and presses the button.
  int32_t ClickOn(Planora::HostHandle object);
  // Chooses a mode of the mode bar's group (0 automatic, 1 click) and tells the tool.
  void ChooseMode(int32_t mode);
  // Presses a button of the mode bar, by the tool's item number (from 0).
  void Press(int32_t item);

  // The object of that name in the test's layout, as it was opened.
  Planora::HostHandle Named(const std::string& name);
  Planora::HostHandle Link();
  int32_t ControlId(const std::string& name);
  // The tool's own record, reached through the word Planora keeps for it.
  RenumberToolData& Data();
  std::string Message() { return host_.Tool().Message(); }
  std::string ModeBar() { return host_.Tool().DescribeModeBar(); }
  bool PreviousIdEnabled() { return host_.Tool().Item(4)->enabled; }
  std::size_t CallsOf(int32_t service) { return host_.Recorder().CallsOf(service).size(); }
  // How often Planora was asked to reset (regenerate) the object.
  std::size_t ResetsOf(Planora::HostHandle object);

  standin::Host host_;
  std::map<std::string, Planora::HostHandle> handles_;
};
