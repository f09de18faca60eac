#pragma once
// Planora's memory, as the stand-in keeps it: one allocation ledger for the whole run,
// shared by the allocation services (503/504) and the IHostAllocator interface, so a
// block made in one call can be freed in a later one. Every live block is known with
// its size and the door it was made through; frees that Planora would not survive
// (twice, of a pointer it never handed out, through the other door) are recorded as
// errors for the tests instead of crashing.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace standin {

class Host;

// The two ways a module gets Planora's memory.
enum class MemoryDoor {
  kAllocateService,     // services 503 and 504
  kAllocatorInterface,  // IHostAllocator operations 4 and 5
};
const char* DoorName(MemoryDoor door);

struct MemoryError {
  enum class Kind {
    kDoubleFree,      // the block was freed before and not handed out again since
    kUnknownPointer,  // the ledger never handed the block out
    kWrongDoor,       // freed through the other door than the one that made it
  };
  Kind kind;
  const void* block;
  MemoryDoor door;  // the door of the free
};
std::string Describe(const MemoryError& error);

class AllocationLedger {
 public:
  AllocationLedger() = default;
  // Blocks still live are given back, so a leak shows in the ledger, not twice.
  ~AllocationLedger();
  AllocationLedger(const AllocationLedger&) = delete;
  AllocationLedger& operator=(const AllocationLedger&) = delete;

  // A new block of size bytes (a zero size still gets its own block), or null when
  // an injected failure is due.
  void* Allocate(uint32_t size, MemoryDoor door);
  // Null is accepted and ignored. A block of the wrong door is still freed (and recorded).
  void Free(void* block, MemoryDoor door);

  // Fault injection: the next count allocations, of either door, answer null.
  void FailNextAllocations(int32_t count) { failuresDue_ = count; }

  struct LiveBlock {
    uint32_t size;
    MemoryDoor door;
  };
  const std::unordered_map<const void*, LiveBlock>& LiveBlocks() const { return live_; }
  int32_t AllocationsThrough(MemoryDoor door) const { return allocations_[Index(door)]; }
  int32_t FreesThrough(MemoryDoor door) const { return frees_[Index(door)]; }
  int32_t RefusedAllocations() const { return refused_; }
  const std::vector<MemoryError>& Errors() const { return errors_; }

  // One line per live block and per error; empty when every block went back correctly.
  std::vector<std::string> Problems() const;

 private:
  static std::size_t Index(MemoryDoor door) { return static_cast<std::size_t>(door); }

  // Hashed: a module asks for memory at every turn, and the ledger must cost no more
  // than Planora's allocator does.
  std::unordered_map<const void*, LiveBlock> live_;
  // The latest addresses freed and not handed out again since: a second free of one is
  // a double free. Only so many are remembered, oldest forgotten first, so that a long
  // run does not keep every address it ever freed; a free of a forgotten one still
  // shows, as a free of an unknown pointer.
  static constexpr std::size_t kRememberedFrees = std::size_t{1} << 16;
  // Each address with the number of its latest free, and the frees in order.
  std::unordered_map<const void*, uint64_t> freed_;
  std::deque<std::pair<const void*, uint64_t>> freeOrder_;
  uint64_t freesCounted_ = 0;
  std::vector<MemoryError> errors_;
  int32_t failuresDue_ = 0;
  int32_t refused_ = 0;
  int32_t allocations_[2] = {0, 0};
  int32_t frees_[2] = {0, 0};
};

// Installs services 503 and 504 on the host.
void InstallMemoryServices(Host& host);

// The AllocationLedger of the host alive now (see Host.h): what this area's services work on.
AllocationLedger& CurrentMemory();

}  // namespace standin
