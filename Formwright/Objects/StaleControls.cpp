#include "Formwright/Objects/StaleControls.h"

#include <cstring>
#include <optional>
#include <utility>

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Objects/LayerMembers.h"
#include "Formwright/Objects/NoCaseText.h"
#include "PNFC/Math/PNPoint3D.h"
#include "PNFC/Math/PNTransformMatrix.h"
#include "PNFC/Objects/PNLayerObj.h"
#include "PNFC/Objects/PNObject.h"
#include "PNFC/Objects/PNObjectIterator.h"
#include "PNFC/Records/BlockAccess.h"

namespace Formwright {

namespace {

// FNV-1a, 64 bits: the fingerprint of a record and a placement. Two fingerprints that
// differ mean a write; two that agree by chance would leave a control unregenerated,
// which 64 bits make a matter of no practical weight.
constexpr uint64_t kFingerprintStart = 14695981039346656037ull;
constexpr uint64_t kFingerprintPrime = 1099511628211ull;

uint64_t AddBytes(uint64_t fingerprint, const uint8_t* bytes, std::size_t count) {
  for (std::size_t at = 0; at < count; ++at) fingerprint = (fingerprint ^ bytes[at]) * kFingerprintPrime;
  return fingerprint;
}

// Compared bit for bit: a value that is no number still equals itself.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// What a control's link ends meet: its neighbour's place and drawn size.
struct CStaleControls::SPlace {
  PNFC::Math::PNPoint2D location;
  double drawWidth = 0.0;
  double drawHeight = 0.0;

  bool operator==(const SPlace& other) const {
    return SameBits(location.x, other.location.x) && SameBits(location.y, other.location.y) &&
           SameBits(drawWidth, other.drawWidth) && SameBits(drawHeight, other.drawHeight);
  }
};

struct CStaleControls::SNeighbour {
  HostObjectHandle object = nullptr;
  SPlace place;

  bool operator==(const SNeighbour& other) const {
    return object == other.object && (object == nullptr || place == other.place);
  }
  bool operator!=(const SNeighbour& other) const { return !(*this == other); }
};

struct CStaleControls::SControl {
  HostObjectHandle object = nullptr;
  uint64_t fingerprint = 0;
  std::string UUID;
  std::string rightUUID;
  std::string bottomUUID;
  SPlace place;
};

// What the control's last regeneration in the run read (or, for one the run has not
// regenerated, what it stood on when the run began).
struct CStaleControls::SNoted {
  uint64_t fingerprint = 0;
  SNeighbour right;
  SNeighbour bottom;
  // Its link objects are not what its regeneration would leave.
  bool linksAmiss = false;
};

const PNFC::PNObjects::PNParameterReader* CStaleControls::ReadPlacement(HostObjectHandle object, SControl& control) {
  const CLayerMembers::SFound found = kinds_.Of(object);
  if (found.kind != EMemberKind::kControl) return nullptr;
  control.object = object;
  const BlockView record(found.record);
  control.fingerprint =
      AddBytes(kFingerprintStart, record.BytesAt(0, record.Size()), static_cast<std::size_t>(record.Size()));
  PNFC::Math::PNTransformMatrix placement;
  PNFC::PNObjects::PNObject(object).GetEntityMatrix(placement);
  control.fingerprint = AddBytes(control.fingerprint, reinterpret_cast<const uint8_t*>(placement.ToHostMatrix()),
                                 sizeof(Planora::HostMatrix));
  const PNFC::Math::PNPoint3D offset = placement.GetOffset();
  control.place.location = PNFC::Math::PNPoint2D(offset.x, offset.y);
  return found.reader;
}

bool CStaleControls::ReadControl(HostObjectHandle object, SControl& control) {
  const PNFC::PNObjects::PNParameterReader* reader = ReadPlacement(object, control);
  if (reader == nullptr) return false;
  control.UUID = StringOf(reader->GetString(kParamUUID));
  control.rightUUID = StringOf(reader->GetString(kParamRightUUID));
  control.bottomUUID = StringOf(reader->GetString(kParamBottomUUID));
  control.place.drawWidth = reader->GetReal(kParamDrawWidth);
  control.place.drawHeight = reader->GetReal(kParamDrawHeight);
  return true;
}

CStaleControls::CStaleControls(HostObjectHandle layer) {
  if (!PNFC::PNObjects::PNLayerObj::IsLayer(layer)) return;
  PNFC::PNObjects::PNObjectIterator member = PNFC::PNObjects::PNLayerObj(layer).GetMemberIterator();
  for (HostObjectHandle object = member.GetCurrent(); object != nullptr; object = ++member) {
    SControl control;
    if (!ReadControl(object, control)) continue;
    const std::size_t position = controls_.size();
    positions_[object] = position;
    byUUID_.Add(control.UUID, position);
    controls_.push_back(std::move(control));
  }
  for (std::size_t position = 0; position < controls_.size(); ++position) noted_.push_back(Noting(position));
}

CStaleControls::~CStaleControls() = default;

bool CStaleControls::Reread(std::size_t position) {
  SControl control;
  if (!ReadControl(controls_[position].object, control)) return false;
  SControl& held = controls_[position];
  if (held.UUID != control.UUID) {
    byUUID_.Remove(held.UUID, position);
    byUUID_.Add(control.UUID, position);
  }
  held = std::move(control);
  return true;
}

CStaleControls::SNeighbour CStaleControls::NeighbourNamed(std::size_t position, const std::string& UUID) const {
  const std::optional<std::size_t> named = byUUID_.Named(UUID, position);
  if (!named) return {};
  return SNeighbour{controls_[*named].object, controls_[*named].place};
}

CStaleControls::SNoted CStaleControls::Noting(std::size_t position) const {
  const SControl& control = controls_[position];
  SNoted noted;
  noted.fingerprint = control.fingerprint;
  noted.right = NeighbourNamed(position, control.rightUUID);
  noted.bottom = NeighbourNamed(position, control.bottomUUID);
  return noted;
}

void CStaleControls::NoteRegenerated(HostObjectHandle object) {
  const auto found = positions_.find(object);
  if (found == positions_.end()) return;
  const std::size_t position = found->second;
  const std::string formerUUID = controls_[position].UUID;
  if (!Reread(position)) return;
  const SControl& control = controls_[position];
  // Its neighbours as last read, not read again: the regeneration writes no neighbour's
  // place or size but when it snaps one off whole units, and then the next look finds
  // that neighbour moved and has the control regenerated once more.
  noted_[position] = Noting(position);
  const bool renamed = !formerUUID.empty() && formerUUID != control.UUID;
  if (!renamed) return;
  noted_[position].linksAmiss = true;
  for (const std::size_t carrier : byUUID_.CarriersOf(formerUUID)) noted_[carrier].linksAmiss = true;
}

HandleList CStaleControls::GetControls() const {
  HandleList controls;
  controls.reserve(controls_.size());
  for (const SControl& control : controls_) controls.push_back(control.object);
  return controls;
}

HandleList CStaleControls::Find() {
  // What another control's regeneration may have written: the record and the
  // placement. The UUIDs and the drawn size only the control's own regeneration writes,
  // and they were read when it was noted.
  for (SControl& control : controls_) ReadPlacement(control.object, control);
  HandleList stale;
  for (std::size_t position = 0; position < controls_.size(); ++position) {
    const SControl& control = controls_[position];
    const SNoted& then = noted_[position];
    if (then.linksAmiss || control.fingerprint != then.fingerprint ||
        NeighbourNamed(position, control.rightUUID) != then.right ||
        NeighbourNamed(position, control.bottomUUID) != then.bottom)
      stale.push_back(control.object);
  }
  return stale;
}

}  // namespace Formwright
