#pragma once
// Formwright Renum's tool: gives the controls of a layout new IDs.
//  - Automatic mode (0): on completion the library routine "FW_AutomaticRenumber"
//    renumbers the active layer from the tool's next ID, unless the layer holds more
//    controls than IDs are left from there up to the last: then nothing changes and
//    the user is told.
//  - Click mode (1): each click takes the next ID; on completion every clicked control
//    still on the active layer receives its ID and is regenerated, and keeps that ID:
//    the controls not clicked make way.
// The mode bar chooses the mode, calls the library's reset and layout-properties
// routines, and steps the next ID down and up (never below the first ID a control may
// take, nor above the last); the message line shows the next ID, or that none is left
// once clicks have taken the last.

#include <cstddef>
#include <cstdint>
#include <span>

#include "PNFC/PluginSupport/PNPluginToolApp.h"
#include "modules/renumber/RenumberToolData.h"

// What writing the IDs of picks came to.
struct AppliedIDs {
  // Picks whose control was given its ID.
  std::size_t written = 0;
  // Picks of a control that is no longer on the active layer (deleted, or another layer
  // made active since): left alone.
  std::size_t skipped = 0;
  // Whether the regenerations settled the layout.
  bool settled = true;
};

class CFWRenumbererToolApp : public PNFC::PluginSupport::PNPluginToolApp {
 public:
  // Mode-bar items, from 0.
  static constexpr int32_t kItemModeGroup = 0;
  static constexpr int32_t kItemResetElements = 1;
  static constexpr int32_t kItemLayoutProperties = 2;
  static constexpr int32_t kItemPreviousId = 3;
  static constexpr int32_t kItemNextId = 4;

  CFWRenumbererToolApp() = default;
  ~CFWRenumbererToolApp() override = default;

  void Terminate() override;
  intptr_t GetUserData() override;
  void SetUserData(intptr_t data) override;
  TXString GetHelpTopic() override;
  bool SetupModeBar(bool restoring, PNFC::PluginSupport::IToolModeBarInitProvider& provider) override;
  void OnToolMessage4(bool saving, PNFC::PluginSupport::IToolModeBarInitProvider& provider) override;
  int32_t GetCursor() override;
  int32_t GetStatus(PNFC::PluginSupport::IToolStatusProvider& provider) override;
  void OnMouseDown() override;
  void OnUndo(bool all) override;
  void Draw(PNFC::PluginSupport::IToolDrawProvider& provider) override;
  void Complete() override;
  void OnModeBarEvent(int32_t item, int32_t value, int32_t valueHigh) override;

  // A "FormwrightControl" that no pick holds yet.
  bool IsEligibleControl(HostObjectHandle object) const;
  // Writes the picks' IDs into their controls and regenerates every picked object.
  AppliedIDs ApplyPickedIDs();
  // Numbers every control of the active layer from the next ID by where it lies (see
  // PositionOrder.h), and writes and regenerates them as the click mode's completion
  // does; refused as the automatic mode's completion is when the IDs left from the
  // next ID are fewer than the controls. No message of the tool reaches it: the automatic mode renumbers through the
  // library, in the order of the layout's tree.
  void RenumberByPosition();

 private:
  int32_t CurrentMode();
  void ShowRunningMessage(int32_t mode);
  void ShowClickCompletion(const AppliedIDs& applied);
  void UpdateStepButtons();
  static AppliedIDs ApplyIDs(std::span<const PickedControl> picks);

  RenumberToolData* data_ = nullptr;
};

// The module's factory for the dispatch: memory from std::malloc, null without any.
PNFC::PluginSupport::PNPluginToolApp* CreateToolApp();
