#pragma once
// The menu modules loaded by a stand-in host as Planora loads them, with the
// project's resources, and the checks every test ends with.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "planora/standin/Host.h"

class MenuModuleTest : public ::testing::Test {
 public:
  static constexpr const char* kMenu = "FormwrightMenu";
  static constexpr const char* kUuidmint = "Uuidmint";
  static constexpr const char* kLibrary = "FormwrightLibrary";
  static constexpr const char* kControl = "FormwrightControl";

 protected:
  void SetUp() override;
  // Every interface reference released, every block freed by the allocator that made it.
  void TearDown() override;

  void LoadMenuModule(const char* name);
  void LoadLibraries();
  void OpenDrawing(const std::string& text);
  void OpenDrawingFile(const std::string& fixture);

  int32_t Send(const char* module, int32_t action, intptr_t argument);
  // The user chooses the item: action 3 with Planora's parameter block.
  int32_t Choose(const char* module, int16_t item);

  standin::LoadedModule& Module(const char* name) { return *host_.Modules().Find(name); }
  Planora::HostHandle Named(const std::string& name);
  std::string SavedDrawing();

  standin::Host host_;
};
