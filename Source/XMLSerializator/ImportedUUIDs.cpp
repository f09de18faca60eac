#include "Source/XMLSerializator/ImportedUUIDs.h"

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Objects/LayerMembers.h"
#include "Formwright/Objects/LinkObject.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "PNFC/Tools/CUUID.h"

namespace Serializator {

using Formwright::CLayerMembers;
using Formwright::EMemberKind;
using PNFC::PNObjects::PNParametricObj;

namespace {

using Renaming = std::map<TXString, TXString, TXStringNoCaseLess>;

// Each text parameter of the object that the renaming names is written renamed. The
// texts are all read before any is written: a write may move the record.
void FollowRenaming(HostObjectHandle object, const Renaming& renaming, std::initializer_list<int32_t> parameters,
                    CLayerMembers& members) {
  const CLayerMembers::SFound found = members.Of(object);
  std::vector<std::pair<int32_t, TXString>> renamed;
  for (const int32_t parameter : parameters) {
    const auto entry = renaming.find(found.reader->GetString(parameter));
    if (entry != renaming.end()) renamed.emplace_back(parameter, entry->second);
  }
  PNParametricObj written(object);
  for (const auto& [parameter, UUID] : renamed) written.SetParameterString(parameter, UUID);
}

}  // namespace

CImportedUUIDs::CImportedUUIDs(HostObjectHandle layer) : before_(layer) {}

CImportedUUIDs::~CImportedUUIDs() = default;

void CImportedUUIDs::GiveFreshUUIDs(const std::vector<HostObjectHandle>& made) {
  CLayerMembers members;
  for (const HostObjectHandle object : made)
    if (object != nullptr && members.Of(object).kind == EMemberKind::kControl)
      PNParametricObj(object).SetParameterString(Formwright::kParamUUID, PNFC::Tools::CUUID().ToString());
}

void CImportedUUIDs::MakeOwn(const std::vector<HostObjectHandle>& made) {
  CLayerMembers members;
  // The controls' own UUIDs first; a UUID taken on the layer is renamed once, however
  // many of the document's controls carry it.
  Renaming renaming;
  for (const HostObjectHandle object : made) {
    if (object == nullptr) continue;
    const CLayerMembers::SFound found = members.Of(object);
    if (found.kind != EMemberKind::kControl) continue;
    const TXString UUID = found.reader->GetString(Formwright::kParamUUID);
    const bool givenNone = UUID.GetLength() == 0;
    const bool taken = !givenNone && before_.IsUUIDTaken(nullptr, UUID);
    if (!givenNone && !taken) continue;
    const auto renamed = taken ? renaming.find(UUID) : renaming.end();
    const TXString fresh = renamed != renaming.end() ? renamed->second : PNFC::Tools::CUUID().ToString();
    // A record that cannot hold the fresh UUID keeps its own: its regeneration renames it.
    if (!PNParametricObj(object).SetParameterString(Formwright::kParamUUID, fresh) || !taken) continue;
    renaming.emplace(UUID, fresh);
  }
  if (renaming.empty()) return;

  // Then what names them: the imported controls' relations and the imported link objects.
  for (const HostObjectHandle object : made) {
    if (object == nullptr) continue;
    const EMemberKind kind = members.Of(object).kind;
    if (kind == EMemberKind::kControl)
      FollowRenaming(object, renaming, {Formwright::kParamRightUUID, Formwright::kParamBottomUUID}, members);
    else if (kind == EMemberKind::kLink)
      FollowRenaming(object, renaming, {Formwright::kLinkParamSourceUUID, Formwright::kLinkParamTargetUUID}, members);
  }
}

}  // namespace Serializator
