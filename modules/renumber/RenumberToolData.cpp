/*
 * Places the tool's record in memory from the secondary memory manager and tears it down there
 * again.
 */
#include "modules/renumber/RenumberToolData.h"

#include <new>

#include "PNFC/MemoryManager/MManager.h"

RenumberToolData* RenumberToolData::Make() {
  PNFC::MemoryManager::MManager* manager = PNFC::MemoryManager::GetSecondaryMManager();
  void* memory = manager != nullptr ? manager->Allocate(sizeof(RenumberToolData), "FWRenumbererTool", 67) : nullptr;
  return memory != nullptr ? new (memory) RenumberToolData() : nullptr;
}

void RenumberToolData::Dispose(RenumberToolData* data) {
  if (data == nullptr) return;
  // Destroying first lets the pick list release its storage before the block goes.
  data->~RenumberToolData();
  if (PNFC::MemoryManager::MManager* manager = PNFC::MemoryManager::GetSecondaryMManager()) manager->Free(data);
}
