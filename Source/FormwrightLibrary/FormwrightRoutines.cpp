#include "Source/FormwrightLibrary/FormwrightRoutines.h"

#include "Formwright/UI/LayoutDataAlerts.h"
#include "PNFC/Host/ScopedUpdatesOff.h"
#include "PNFC/MemoryManager/MManager.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "PNFC/Tools/RandomNumbers.h"
#include "Source/ActiveLayout.h"
#include "Source/CControlArranger.h"
#include "Source/CLayerTraverser.h"
#include "Source/COldControlsConverter.h"
#include "Source/FormwrightLibrary/CompanionFiles.h"
#include "Source/PLSExporter/CExportPLSScript.h"
#include "Source/PLSExporter/CExportTestScript.h"
#include "Source/PLSExporter/TestScriptSeed.h"
#include "Source/PNFCExporter/CPNFCExporter.h"
#include "Source/XMLSerializator/CXMLSerializator.h"

using PNFC::MemoryManager::GetSecondaryMManager;
using PNFC::MemoryManager::MManager;
using PNFC::PluginSupport::PNPluginLibraryArgTable;

namespace {

using Handler = void (CFormwrightRoutines::*)(PNFC::PluginSupport::PNPluginLibraryArgTable&);
constexpr Handler kHandlers[CFormwrightRoutines::kRoutineCount] = {
    &CFormwrightRoutines::FW_ResetElements,    &CFormwrightRoutines::FW_ExportTestScript,
    &CFormwrightRoutines::FW_ShowLayoutProps,  &CFormwrightRoutines::FW_ExportPLSScript,
    &CFormwrightRoutines::FW_ExportCPPDialog,  &CFormwrightRoutines::FW_ShowCPPCtrlIDs,
    &CFormwrightRoutines::FW_AutomaticArrange, &CFormwrightRoutines::FW_AutomaticRenumber,
    &CFormwrightRoutines::FW_ConvertOldFW,     &CFormwrightRoutines::FW_ImportLayout,
    &CFormwrightRoutines::FW_ExportLayout,
};

}  // namespace

int32_t CFormwrightRoutines::Initialize() {
  InstallCompanionFiles();
  return 0;
}

int32_t CFormwrightRoutines::Terminate() {
  if (userData_ != nullptr) {
    if (MManager* manager = GetSecondaryMManager()) manager->Free(userData_);
    userData_ = nullptr;
  }
  return 0;
}

void CFormwrightRoutines::SetUserData(void* data) {
  // Planora hands no block before the library is initialised: the block this routine
  // made on such an earlier call is kept, not made again, until terminate frees it.
  if (data == nullptr && userData_ != nullptr) return;
  if (data == nullptr) {
    MManager* manager = GetSecondaryMManager();
    auto* block = manager != nullptr
                      ? static_cast<int32_t*>(manager->Allocate(sizeof(int32_t), "FormwrightRoutines", 105))
                      : nullptr;
    if (block != nullptr) *block = 0;
    data = block;
  }
  userData_ = static_cast<int32_t*>(data);
}

void* CFormwrightRoutines::GetUserData() { return userData_; }

void CFormwrightRoutines::Execute(int32_t routineIndex, PNPluginLibraryArgTable& arguments) {
  if (static_cast<uint32_t>(routineIndex) >= kRoutineCount) return;
  const Handler handler = kHandlers[routineIndex];
  (this->*handler)(arguments);
}

namespace {

// Each routine reads the active layer once, here. A regeneration the routine sets off
// leaves stored settings it cannot read as they are and tells nobody; the user hears
// of them once, from the routine, through the alerts.
Formwright::SActiveLayout ReadActiveLayout(Formwright::ELayerReading reading) {
  return Formwright::LoadActiveLayout(reading, Formwright::UI::LayoutDataAlerts());
}

}  // namespace

void CFormwrightRoutines::FW_ResetElements(PNPluginLibraryArgTable&) {
  const Formwright::SActiveLayout layout = ReadActiveLayout(Formwright::ELayerReading::kTree);
  layout.tree->ResetElements(layout.layer);
}

// Argument 0 asks for new random texts (2), the last ones again (3) or none (anything
// else, and an argument the caller did not set); the seed stays in the user-data block.
void CFormwrightRoutines::FW_ExportTestScript(PNPluginLibraryArgTable& arguments) {
  const uint32_t seed = PLSExporter::TakeTestScriptSeed(arguments.GetArgument(0).GetShort(), userData_);
  if (seed != 0) PNFC::Tools::SeedRandom(seed);
  const Formwright::SActiveLayout layout = ReadActiveLayout(Formwright::ELayerReading::kTree);
  PLSExporter::CExportTestScript exporter(layout);
  exporter.Export(seed != 0);
}

void CFormwrightRoutines::FW_ExportPLSScript(PNPluginLibraryArgTable&) {
  const Formwright::SActiveLayout layout = ReadActiveLayout(Formwright::ELayerReading::kTree);
  PLSExporter::CExportPLSScript exporter(layout);
  exporter.Export();
}

void CFormwrightRoutines::FW_ExportCPPDialog(PNPluginLibraryArgTable&) {
  const Formwright::SActiveLayout layout = ReadActiveLayout(Formwright::ELayerReading::kTree);
  PNFCExporter::CPNFCExporter exporter(layout);
  exporter.Export();
}

void CFormwrightRoutines::FW_ShowCPPCtrlIDs(PNPluginLibraryArgTable&) {
  const Formwright::SActiveLayout layout = ReadActiveLayout(Formwright::ELayerReading::kTree);
  PNFCExporter::CPNFCExporter exporter(layout);
  exporter.ShowCPPCtrlIDs();
}

// The arranger reads the controls itself; the routine reads the settings only.
void CFormwrightRoutines::FW_AutomaticArrange(PNPluginLibraryArgTable&) {
  const Formwright::SActiveLayout layout = ReadActiveLayout(Formwright::ELayerReading::kSettings);
  Formwright::CControlArranger arranger(layout.layer);
  arranger.Arrange();
}

void CFormwrightRoutines::FW_AutomaticRenumber(PNPluginLibraryArgTable& arguments) {
  // The first ID comes as a 16-bit value; the arranger counts from 4 at the least.
  const int32_t firstID = arguments.GetArgument(0).GetShort();
  const Formwright::SActiveLayout layout = ReadActiveLayout(Formwright::ELayerReading::kSettings);
  Formwright::CControlArranger arranger(layout.layer);
  arranger.Renumber(firstID);
}

void CFormwrightRoutines::FW_ConvertOldFW(PNPluginLibraryArgTable&) {
  Formwright::COldControlsConverter converter(PNFC::PNObjects::GetActiveLayer(), Formwright::UI::LayoutDataAlerts());
  converter.Convert();
}

// FW_ShowLayoutProps is in LayoutPropertiesRoutine.cpp.

void CFormwrightRoutines::FW_ImportLayout(PNPluginLibraryArgTable&) {
  // The whole import, the serializator's making included, runs with Planora's updates off.
  const PNFC::Host::ScopedUpdatesOff updatesOff;
  Serializator::CXMLSerializator serializator;
  serializator.ImportLayout(Formwright::UI::LayoutDataAlerts());
}

void CFormwrightRoutines::FW_ExportLayout(PNPluginLibraryArgTable&) {
  const Formwright::SActiveLayout layout = ReadActiveLayout(Formwright::ELayerReading::kMembers);
  Serializator::CXMLSerializator serializator;
  serializator.ExportLayout(layout);
}
