#pragma once
// FormwrightControl loaded by a stand-in host as the module of the "FormwrightControl"
// kind, a drawing of the test's own, and the checks every test ends with.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "planora/standin/Host.h"
#include "planora/standin/RecordBlocks.h"

class ControlModuleTest : public ::testing::Test {
 protected:
  static constexpr const char* kModule = "FormwrightControl";

  void SetUp() override;
  // Every interface reference released, every block freed by the allocator that made
  // it, every update switched off switched on again.
  void TearDown() override;

  void OpenDrawing(const std::string& text);
  // A control on the active layer "Dialog"; the UUID is left out when empty.
  static std::string Control(const std::string& name, const std::string& type, int id, const std::string& uuid);
  static std::string Drawing(const std::string& controls);

  // Sends the event for the object as Planora does, with the module's user-data word.
  int32_t Send(int32_t event, Planora::HostHandle object, intptr_t argument);
  standin::LoadedModule& Module() { return *host_.Modules().Find(kModule); }

  Planora::HostHandle Named(const std::string& name);
  standin::DrawingObject& Object(Planora::HostHandle handle) { return *host_.Drawing().Content().Find(handle); }
  std::string SavedDrawing();
  // A parameter (from 0) of a control object, as its record holds it.
  standin::FieldData Parameter(Planora::HostHandle control, int32_t index);

  standin::Host host_;
};
