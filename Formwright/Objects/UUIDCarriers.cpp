/*
 * Keeps, for each UUID, the set of layer positions of the controls that carry it, with keys
 * ordered without regard to letter case. Add and Remove keep those sets in step as controls are
 * read. Every lookup goes through FirstBesides, which answers the lowest carrying position other
 * than the asker's. Named only adds the rule that an empty UUID names nobody.
 */
#include "Formwright/Objects/UUIDCarriers.h"

#include <algorithm>

namespace Formwright {

// Adding a position that is already there changes nothing, since the carriers are a set.
void CUUIDCarriers::Add(const std::string& UUID, Position carrier) { carriers_[UUID].insert(carrier); }

void CUUIDCarriers::Remove(const std::string& UUID, Position carrier) {
  const auto entry = carriers_.find(UUID);
  if (entry == carriers_.end()) return;
  entry->second.erase(carrier);
  // An emptied entry is dropped, so operator== never sees a UUID that has no carriers left.
  if (entry->second.empty()) carriers_.erase(entry);
}

std::optional<CUUIDCarriers::Position> CUUIDCarriers::FirstBesides(const std::string& UUID,
                                                                   std::optional<Position> asker) const {
  const auto entry = carriers_.find(UUID);
  if (entry == carriers_.end()) return std::nullopt;
  // The set walks positions in ascending order, so the first one that differs from asker is the
  // lowest. With carriers {2, 5}, asker 2 gives 5, and no asker gives 2.
  for (const Position carrier : entry->second)
    if (carrier != asker) return carrier;
  return std::nullopt;
}

std::optional<CUUIDCarriers::Position> CUUIDCarriers::Named(const std::string& UUID,
                                                            std::optional<Position> asker) const {
  // IsCarriedBesides skips this check, so the empty UUID still counts as carried there.
  if (UUID.empty()) return std::nullopt;
  return FirstBesides(UUID, asker);
}

bool CUUIDCarriers::IsCarriedBesides(const std::string& UUID, std::optional<Position> asker) const {
  return FirstBesides(UUID, asker).has_value();
}

std::set<CUUIDCarriers::Position> CUUIDCarriers::CarriersOf(const std::string& UUID) const {
  const auto entry = carriers_.find(UUID);
  return entry == carriers_.end() ? std::set<Position>() : entry->second;
}

bool CUUIDCarriers::operator==(const CUUIDCarriers& other) const {
  const NoCaseStringLess less;
  return std::equal(carriers_.begin(), carriers_.end(), other.carriers_.begin(), other.carriers_.end(),
                    [&less](const auto& a, const auto& b) {
                      // Keys that differ only in letter case compare as equal, because neither one
                      // orders before the other.
                      return !less(a.first, b.first) && !less(b.first, a.first) && a.second == b.second;
                    });
}

}  // namespace Formwright
