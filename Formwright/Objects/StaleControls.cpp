#include "Formwright/Objects/StaleControls.h"

#include <cstring>
#include <optional>
#include <string>

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Objects/LayerMembers.h"
#include "Formwright/Objects/NoCaseText.h"
#include "PNFC/Math/PNPoint2D.h"
#include "PNFC/Math/PNTransformMatrix.h"
#include "PNFC/Objects/PNLayerObj.h"
#include "PNFC/Objects/PNObject.h"
#include "PNFC/Objects/PNParameterReader.h"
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

// What the tracker reads of a control besides the index.
struct CStaleControls::SControl {
  uint64_t fingerprint = 0;
  std::string rightUUID;
  std::string bottomUUID;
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

namespace {

// The record's bytes and the placement's, as they are now.
uint64_t FingerprintOf(HostObjectHandle object, HostObjectHandle record) {
  const BlockView bytes(record);
  uint64_t fingerprint =
      AddBytes(kFingerprintStart, bytes.BytesAt(0, bytes.Size()), static_cast<std::size_t>(bytes.Size()));
  PNFC::Math::PNTransformMatrix placement;
  PNFC::PNObjects::PNObject(object).GetEntityMatrix(placement);
  return AddBytes(fingerprint, reinterpret_cast<const uint8_t*>(placement.ToHostMatrix()), sizeof(Planora::HostMatrix));
}

}  // namespace

CStaleControls::SControl CStaleControls::ReadOwn(HostObjectHandle object, const CLayerMembers::SFound& record) {
  SControl control;
  control.fingerprint = FingerprintOf(object, record.record);
  control.rightUUID = StringOf(record.reader->GetString(kParamRightUUID));
  control.bottomUUID = StringOf(record.reader->GetString(kParamBottomUUID));
  return control;
}

CStaleControls::CStaleControls(HostObjectHandle layer) {
  if (!PNFC::PNObjects::PNLayerObj::IsLayer(layer)) return;
  index_.emplace(layer, kinds_, [this](HostObjectHandle object, const CLayerMembers::SFound& record) {
    controls_.push_back(ReadOwn(object, record));
  });
  for (std::size_t position = 0; position < controls_.size(); ++position) noted_.push_back(Noting(position));
}

CStaleControls::~CStaleControls() = default;

CStaleControls::SNeighbour CStaleControls::NeighbourNamed(std::size_t position, const std::string& UUID) const {
  const std::optional<std::size_t> named = index_->GetUUIDCarriers().Named(UUID, position);
  if (!named) return {};
  const CLayerIndex::SControl& neighbour = index_->GetControlAt(*named);
  return SNeighbour{neighbour.object, SPlace{neighbour.location, neighbour.drawWidth, neighbour.drawHeight}};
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
  if (!index_) return;
  const std::size_t position = index_->PositionOf(object);
  if (position == index_->GetControlCount()) return;
  const std::string formerUUID = index_->GetControlAt(position).UUID;
  const CLayerMembers::SFound record = index_->Reread(object, kinds_);
  if (record.kind != EMemberKind::kControl) return;
  controls_[position] = ReadOwn(object, record);
  // Its neighbours as last read, not read again: the regeneration writes no neighbour's
  // place or size but when it snaps one off whole units, and then the next look finds
  // that neighbour moved and has the control regenerated once more.
  noted_[position] = Noting(position);
  const bool renamed = !formerUUID.empty() && formerUUID != index_->GetControlAt(position).UUID;
  if (!renamed) return;
  noted_[position].linksAmiss = true;
  for (const std::size_t carrier : index_->GetUUIDCarriers().CarriersOf(formerUUID)) noted_[carrier].linksAmiss = true;
}

HandleList CStaleControls::Find() {
  if (!index_) return {};
  // What another control's regeneration may have written: the record and the
  // placement. The UUIDs and the drawn size only the control's own regeneration writes,
  // and they were read when it was noted.
  for (std::size_t position = 0; position < controls_.size(); ++position) {
    const HostObjectHandle object = index_->GetControlAt(position).object;
    const CLayerMembers::SFound record = index_->Reread(object, kinds_);
    if (record.kind == EMemberKind::kControl) controls_[position].fingerprint = FingerprintOf(object, record.record);
  }
  HandleList stale;
  for (std::size_t position = 0; position < controls_.size(); ++position) {
    const SControl& control = controls_[position];
    const SNoted& then = noted_[position];
    if (then.linksAmiss || control.fingerprint != then.fingerprint ||
        NeighbourNamed(position, control.rightUUID) != then.right ||
        NeighbourNamed(position, control.bottomUUID) != then.bottom)
      stale.push_back(index_->GetControlAt(position).object);
  }
  return stale;
}

}  // namespace Formwright
