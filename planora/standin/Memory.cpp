/*
 * Keeps the run's allocation ledger. Allocate takes blocks from malloc and records each one in
 * live_ with its size and door. Free checks the pointer against live_. If the pointer is not
 * there, a bounded history of recent frees tells a double free from an unknown pointer. Problems
 * turns the blocks still live and the recorded errors into text. Services 503 and 504 reach the
 * current host's ledger through the allocation-service door, and per-door counters count each
 * successful allocation and free.
 */
#include "planora/standin/Memory.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

#include "planora/contract/Services.h"
#include "planora/standin/HostService.h"

namespace standin {

const char* DoorName(MemoryDoor door) {
  return door == MemoryDoor::kAllocateService ? "services 503/504" : "IHostAllocator";
}

std::string Describe(const MemoryError& error) {
  char address[32];
  // Formats the address once, for whichever kind of message follows.
  std::snprintf(address, sizeof address, "%p", error.block);
  switch (error.kind) {
    case MemoryError::Kind::kDoubleFree:
      return std::string("double free of ") + address + " through " + DoorName(error.door);
    case MemoryError::Kind::kUnknownPointer:
      return std::string("free of unknown pointer ") + address + " through " + DoorName(error.door);
    case MemoryError::Kind::kWrongDoor:
      return std::string("block ") + address + " freed through " + DoorName(error.door) +
             ", made through the other door";
  }
  // Reached only for a Kind value outside the enumeration.
  return "unknown memory error";
}

AllocationLedger::~AllocationLedger() {
  // The keys are const void*, and free needs them without const.
  for (const auto& [block, info] : live_) std::free(const_cast<void*>(block));
}

void* AllocationLedger::Allocate(uint32_t size, MemoryDoor door) {
  // An injected failure comes before malloc is tried, and it counts as refused just like a real
  // malloc failure.
  if (failuresDue_ > 0) {
    --failuresDue_;
    ++refused_;
    return nullptr;
  }
  // malloc(0) may answer null or a block that is not distinct, so one byte is requested; the
  // recorded size stays 0.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) {
    ++refused_;
    return nullptr;
  }
  // malloc may hand out an address freed earlier; dropping it here keeps a later free of the new
  // block from reading as a double free.
  freed_.erase(block);
  live_[block] = LiveBlock{size, door};
  ++allocations_[Index(door)];
  return block;
}

void AllocationLedger::Free(void* block, MemoryDoor door) {
  if (block == nullptr) return;
  const auto found = live_.find(block);
  if (found == live_.end()) {
    // Never handed to free(): Planora would corrupt its heap here, the stand-in only tells.
    const bool freedBefore = freed_.count(block) != 0;
    // An erroneous free is recorded and the pointer is left alone: nothing is freed and no counter
    // moves.
    errors_.push_back({freedBefore ? MemoryError::Kind::kDoubleFree : MemoryError::Kind::kUnknownPointer, block, door});
    return;
  }
  // A wrong door is recorded, but the block is still freed and counted under the door of the free.
  if (found->second.door != door) errors_.push_back({MemoryError::Kind::kWrongDoor, block, door});
  live_.erase(found);
  // Each free gets a number, so that an old history entry can be told from a newer free of the
  // same address. Example: a block freed as free 5, handed out again and freed as free 70000
  // leaves (block, 5) in freeOrder_. When that entry is evicted, freed_[block] is 70000, so the
  // address stays remembered.
  freed_[block] = ++freesCounted_;
  freeOrder_.emplace_back(block, freesCounted_);
  // The history holds at most 65536 entries; the oldest is dropped first.
  if (freeOrder_.size() > kRememberedFrees) {
    // Forgotten unless it was handed out or freed again since.
    const auto [oldest, number] = freeOrder_.front();
    freeOrder_.pop_front();
    const auto remembered = freed_.find(oldest);
    if (remembered != freed_.end() && remembered->second == number) freed_.erase(remembered);
  }
  ++frees_[Index(door)];
  std::free(block);
}

std::vector<std::string> AllocationLedger::Problems() const {
  std::vector<std::string> problems;
  // In the order of their addresses, as a map would give them.
  std::vector<std::pair<const void*, LiveBlock>> live(live_.begin(), live_.end());
  // Iteration order of the hashed map is arbitrary, so sorting by address keeps the report the
  // same from run to run.
  std::sort(live.begin(), live.end(),
            [](const auto& a, const auto& b) { return std::less<const void*>()(a.first, b.first); });
  for (const auto& [block, info] : live) {
    char line[128];
    std::snprintf(line, sizeof line, "block %p of %u bytes made through %s was not freed", block,
                  static_cast<unsigned>(info.size), DoorName(info.door));
    problems.push_back(line);
  }
  for (const MemoryError& error : errors_) problems.push_back(Describe(error));
  return problems;
}

namespace {

// Both services work on the ledger of the host that is current at the time of the call.
void* PN_CDECL ServeAllocateMemory(uint32_t size) {
  return CurrentMemory().Allocate(size, MemoryDoor::kAllocateService);
}

void PN_CDECL ServeFreeMemory(void* block) { CurrentMemory().Free(block, MemoryDoor::kAllocateService); }

}  // namespace

void InstallMemoryServices(Host& host) {
  InstallService<Planora::Services::AllocateMemory, &ServeAllocateMemory>(host);
  InstallService<Planora::Services::FreeMemory, &ServeFreeMemory>(host);
}

}  // namespace standin
