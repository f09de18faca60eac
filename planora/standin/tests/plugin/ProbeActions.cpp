/*
 * Carries out the probe module's actions once plugin_main has set up the call, and RunAction sends
 * each action number to one helper. Initialise and terminate keep and then free a zeroed four-byte
 * block from the secondary manager in the caller's user-data word. The other actions read the
 * framework globals, allocate through the primary manager and the host services, or load a
 * resource string. They write what they saw into the parameter block's result cell and skip the
 * write when the block is null.
 */
#include "planora/standin/tests/plugin/ProbeActions.h"

#include <cstring>

#include "PNFC/Host/HostInterfaces.h"
#include "PNFC/Host/HostServices.h"
#include "PNFC/MemoryManager/MManager.h"
#include "PNFC/Strings/TXString.h"
#include "planora/standin/tests/plugin/ProbeProtocol.h"

namespace probe {

namespace {

using PNFC::MemoryManager::GetPrimaryMManager;
using PNFC::MemoryManager::GetSecondaryMManager;
using PNFC::MemoryManager::MManager;

constexpr uint32_t kUserBlockSize = 4;

// Reads the three framework globals as integers so a test can compare them between calls and
// across a nested call.
Frame CurrentFrame() {
  return Frame{reinterpret_cast<uintptr_t>(gHostCallback), reinterpret_cast<uintptr_t>(gHostServices),
               reinterpret_cast<uintptr_t>(gHostInterfaceEntry)};
}

void WriteResult(Planora::LibraryParameterBlock* block, const auto& value) {
  if (block != nullptr) WriteCell(block->result, value);
}

int32_t KeepUserBlock(intptr_t* userData) {
  // A non-zero word means a block is already held, so a repeated initialise keeps that block
  // instead of allocating a second one.
  if (userData == nullptr || *userData != 0) return kAnswerDone;
  MManager* manager = GetSecondaryMManager();
  if (manager == nullptr) return kAnswerFailed;
  void* block = manager->Allocate(kUserBlockSize, "ProbeActions", __LINE__);
  if (block == nullptr) return kAnswerFailed;
  std::memset(block, 0, kUserBlockSize);
  *userData = reinterpret_cast<intptr_t>(block);
  return kAnswerDone;
}

int32_t FreeUserBlock(intptr_t* userData) {
  // Nothing is freed when the word is zero, and the word is zeroed after freeing, so a repeated
  // terminate does nothing.
  if (userData == nullptr || *userData == 0) return kAnswerDone;
  MManager* manager = GetSecondaryMManager();
  if (manager == nullptr) return kAnswerFailed;
  manager->Free(reinterpret_cast<void*>(*userData));
  *userData = 0;
  return kAnswerDone;
}

int32_t ReportFrame(Planora::LibraryParameterBlock* block) {
  const Frame frame = CurrentFrame();
  // No nested call happens here, so before and after hold the same snapshot and nestedAnswer is
  // zero.
  WriteResult(block, FrameReport{frame, frame, 0});
  return kAnswerDone;
}

int32_t NestedCall(Planora::LibraryParameterBlock* block) {
  FrameReport report{};
  // Snapshots taken on both sides of the nested service call let a test check whether the globals
  // after it match those before it.
  report.before = CurrentFrame();
  report.nestedAnswer = PNFC::Host::CallService<NestedCallService>(gHostCallback);
  report.after = CurrentFrame();
  WriteResult(block, report);
  return kAnswerDone;
}

int32_t UseMemory(Planora::LibraryParameterBlock* block) {
  MemoryReport report{};
  // With no primary manager, both manager fields of the report stay zero and only the service
  // allocation is tried.
  if (MManager* manager = GetPrimaryMManager()) {
    report.managerUsesHostAllocator = manager->UsesHostAllocator();
    void* managed = manager->Allocate(24, "ProbeActions", __LINE__);
    report.managerBlockMade = managed != nullptr;
    if (managed != nullptr) std::memset(managed, 0xA5, 24);
    manager->Free(managed);
  }
  void* serviceBlock = HostAllocateMemory(gHostCallback, 40);
  report.serviceBlockMade = serviceBlock != nullptr;
  if (serviceBlock != nullptr) std::memset(serviceBlock, 0x5A, 40);
  HostFreeMemory(gHostCallback, serviceBlock);
  WriteResult(block, report);
  return kAnswerDone;
}

int32_t LoadString(Planora::LibraryParameterBlock* block) {
  // Unlike the other actions, this one needs the block for its argument cell, so it fails without
  // one.
  if (block == nullptr) return kAnswerFailed;
  const auto request = ReadCell<StringRequest>(block->arguments[0]);
  TXString text;
  const bool loaded = text.LoadResourceString(request.listId, request.index, 2);
  block->result.kind = loaded ? 1 : 0;
  text.CopyToCountedBuffer(block->result.value);
  return kAnswerDone;
}

}  // namespace

int32_t RunAction(int32_t action, Planora::LibraryParameterBlock* block, intptr_t* userData) {
  switch (action) {
    case kActionInitialise:
      return KeepUserBlock(userData);
    case kActionTerminate:
      return FreeUserBlock(userData);
    case kActionReportFrame:
      return ReportFrame(block);
    case kActionNestedCall:
      return NestedCall(block);
    case kActionMemory:
      return UseMemory(block);
    case kActionLoadString:
      return LoadString(block);
    default:
      // Any action number outside the six handled above answers kAnswerUnknownAction.
      return kAnswerUnknownAction;
  }
}

}  // namespace probe
