#include "Formwright/Objects/RegenerationRun.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>

#include "Formwright/Objects/RegenerationRunCheck.h"
#include "PNFC/Host/HostServices.h"
#include "PNFC/Objects/PNObject.h"
#include "PNFC/Strings/TXString.h"

namespace Formwright {

namespace {

// Rounds of settling at the most. Two settle what a routine leaves behind: the controls
// whose IDs or places another's regeneration wrote, then those whose neighbours'
// drawn sizes changed with that; one more for good measure. The bound keeps controls
// that would go on changing each other from holding the routine up for ever.
constexpr int kMostSettlingRounds = 3;

constexpr const char* kSettingCategory = "Formwright";
constexpr const char* kSettingKey = "RegenerationRun";

struct SRunStep {
  std::string run;
  uint64_t step = 0;
};

void WriteSetting(const std::string& value) {
  HostSetSavedSetting(gHostCallback, TXString(kSettingCategory).GetCountedString(),
                      TXString(kSettingKey).GetCountedString(), TXString(value.c_str()).GetCountedString());
}

// "<run> <step>"; none for an empty or unreadable setting.
std::optional<SRunStep> ReadSetting() {
  unsigned char counted[256] = {0};
  if (!HostGetSavedSetting(gHostCallback, TXString(kSettingCategory).GetCountedString(),
                           TXString(kSettingKey).GetCountedString(), counted))
    return std::nullopt;
  const std::string value(reinterpret_cast<const char*>(counted + 1), counted[0]);
  const std::size_t space = value.rfind(' ');
  if (space == std::string::npos || space == 0 || space + 1 == value.size()) return std::nullopt;
  char* end = nullptr;
  const unsigned long long step = std::strtoull(value.c_str() + space + 1, &end, 10);
  if (end == nullptr || *end != '\0') return std::nullopt;
  return SRunStep{value.substr(0, space), static_cast<uint64_t>(step)};
}

// Unlike every run this process made before: the clock's count, which never goes
// back, and a counter for two runs in one tick. Not a UUID: the module's UUIDs are
// the user's, and drawing one here would change which the controls get.
std::string NewRunName() {
  static std::atomic<uint64_t> made{0};
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  return std::to_string(static_cast<long long>(ticks)) + "-" + std::to_string(++made);
}

}  // namespace

CRegenerationRun::CRegenerationRun(HostObjectHandle layer) : name_(NewRunName()), stale_(layer) {}

CRegenerationRun::~CRegenerationRun() { WriteSetting(std::string()); }

void CRegenerationRun::Announce() { WriteSetting(name_ + " " + std::to_string(++step_)); }

void CRegenerationRun::Regenerate(HostObjectHandle object) {
  Announce();
  HostResetObject(gHostCallback, object);
  stale_.NoteRegenerated(object);
}

bool CRegenerationRun::Settle() {
  for (int round = 0;; ++round) {
    const HandleList stale = stale_.Find();
    if (stale.empty()) return true;
    if (round == kMostSettlingRounds) return false;
    for (const HostObjectHandle control : stale) Regenerate(control);
  }
}

bool RegenerateSettled(HostObjectHandle layer, std::span<const HostObjectHandle> objects) {
  CRegenerationRun run(layer);
  for (const HostObjectHandle object : objects)
    if (object != nullptr) run.Regenerate(object);
  return run.Settle();
}

std::shared_ptr<CLayerIndex> CRegenerationRunIndex::Begin(HostObjectHandle control) {
  // One inside another may change the layer behind the outer one's index.
  if (depth_++ > 0) {
    index_ = nullptr;
    return nullptr;
  }
  const std::optional<SRunStep> mark = ReadSetting();
  if (!mark || mark->run != run_ || mark->step <= step_) index_ = nullptr;
  if (!mark) return nullptr;
  run_ = mark->run;
  step_ = mark->step;

  const HostObjectHandle layer = PNFC::PNObjects::PNObject(control).GetParentLayer();
  if (index_ != nullptr && index_->GetLayer() != layer) index_ = nullptr;
  if (index_ == nullptr && layer != nullptr) index_ = std::make_shared<CLayerIndex>(layer);
  // A control the index does not hold would write the layer behind its back.
  if (index_ != nullptr && !index_->HoldsControl(control)) index_ = nullptr;
  return index_;
}

void CRegenerationRunIndex::End(HostObjectHandle control, bool normally) {
  if (--depth_ > 0) return;
  if (!normally) index_ = nullptr;
  if (index_ == nullptr) return;
  index_->Reread(control);
  CheckAgainstLayer(*index_);
}

CRegenerationRunIndex::Regeneration::Regeneration(CRegenerationRunIndex& run, HostObjectHandle control)
    : run_(run), control_(control), index_(run.Begin(control)) {}

CRegenerationRunIndex::Regeneration::~Regeneration() {
  if (!finished_) run_.End(control_, false);
}

void CRegenerationRunIndex::Regeneration::Finish() {
  if (finished_) return;
  finished_ = true;
  run_.End(control_, true);
}

}  // namespace Formwright
