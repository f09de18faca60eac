#pragma once
// FormwrightLibrary's one routine object: maps each routine index Planora sends to
// its handler, and keeps the routine's user-data block (the seed of the last
// randomised test script) through the word Planora keeps between calls.

#include <cstdint>

#include "PNFC/PluginSupport/PNPluginLibraryRoutine.h"

class CFormwrightRoutines : public PNFC::PluginSupport::PNPluginLibraryRoutine {
 public:
  // The routines by index: the place of each one's name in the list by which Planora
  // binds them (resources/FormwrightLibrary/routines.txt).
  enum ERoutine : int32_t {
    kResetElements = 0,
    kExportTestScript = 1,
    kShowLayoutProps = 2,
    kExportPLSScript = 3,
    kExportCPPDialog = 4,
    kShowCPPCtrlIDs = 5,
    kAutomaticArrange = 6,
    kAutomaticRenumber = 7,
    kConvertOldFW = 8,
    kImportLayout = 9,
    kExportLayout = 10,
    kRoutineCount = 11
  };

  ~CFormwrightRoutines() override = default;

  int32_t Initialize() override;
  int32_t Terminate() override;
  void SetUserData(void* data) override;
  void* GetUserData() override;
  void Execute(int32_t routineIndex, PNFC::PluginSupport::PNPluginLibraryArgTable& arguments) override;

  void FW_ResetElements(PNFC::PluginSupport::PNPluginLibraryArgTable& arguments);
  void FW_ExportTestScript(PNFC::PluginSupport::PNPluginLibraryArgTable& arguments);
  void FW_ShowLayoutProps(PNFC::PluginSupport::PNPluginLibraryArgTable& arguments);
  void FW_ExportPLSScript(PNFC::PluginSupport::PNPluginLibraryArgTable& arguments);
  void FW_ExportCPPDialog(PNFC::PluginSupport::PNPluginLibraryArgTable& arguments);
  void FW_ShowCPPCtrlIDs(PNFC::PluginSupport::PNPluginLibraryArgTable& arguments);
  void FW_AutomaticArrange(PNFC::PluginSupport::PNPluginLibraryArgTable& arguments);
  void FW_AutomaticRenumber(PNFC::PluginSupport::PNPluginLibraryArgTable& arguments);
  void FW_ConvertOldFW(PNFC::PluginSupport::PNPluginLibraryArgTable& arguments);
  void FW_ImportLayout(PNFC::PluginSupport::PNPluginLibraryArgTable& arguments);
  void FW_ExportLayout(PNFC::PluginSupport::PNPluginLibraryArgTable& arguments);

 private:
  // Four bytes: the seed of the last randomised test script, 0 when none yet.
  int32_t* userData_ = nullptr;
};
