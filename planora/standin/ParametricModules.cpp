/*
 * Links parametric objects to the modules that serve them and stores the values those modules set.
 * ParametricKindOf names an object's kind after the format of its first parametric record.
 * ServingModule finds the module for that kind, and the regenerator installed in the drawing calls
 * that module with the regenerate event. The property services store values in maps of
 * CurrentProperties, keyed by object and property.
 */
#include "planora/standin/ParametricModules.h"

#include <algorithm>

#include "planora/contract/Services.h"
#include "planora/standin/DrawingAccess.h"
#include "planora/standin/Host.h"
#include "planora/standin/HostService.h"
#include "planora/standin/ParametricKinds.h"
#include "planora/standin/RecordBlocks.h"

namespace standin {

namespace Svc = Planora::Services;
using Planora::HostHandle;

namespace {

bool IsParametricRecord(const DrawingContent& content, const DrawingObject& item) {
  if (item.type != ObjectType::kRecord) return false;
  const DrawingObject* format = content.Find(item.format);
  if (format == nullptr) return false;
  // The parametric flag is read from the format block decoded with the format's own layout
  // version; a block that fails to decode counts as not parametric.
  const auto decoded = DecodeFormatBlock(FormatKindOf(format->layoutVersion), content.BlockOf(format->handle));
  return decoded && decoded->parametric;
}

// The module serving the object's kind, or null.
LoadedModule* ServingModule(HostHandle object) {
  const std::string kind = ParametricKindOf(object);
  // An object with no kind is never looked up, so it has no module.
  return kind.empty() ? nullptr : CurrentModules().ServingKind(kind);
}

void RegenerateThroughModule(HostHandle object) {
  Host& host = Host::Current();
  // Objects whose kind no module serves are left unchanged.
  if (LoadedModule* module = ServingModule(object))
    host.Modules().CallParametric(*module, kParametricEventRegenerate, object, 0, host.Callback());
}

int32_t PN_CDECL ServeSetObjectProperty(int32_t objectId, int32_t property, int32_t value) {
  // A later call with the same object and property overwrites the earlier value; the answer is
  // always 1.
  CurrentProperties().properties[{objectId, property}] = value;
  return 1;
}

int32_t PN_CDECL ServeSelector872(int32_t objectId, int32_t property, int32_t value) {
  CurrentProperties().selector872[{objectId, property}] = value;
  return 1;
}

// Answers 0 and stores nothing.
int32_t PN_CDECL ServeSelector896(int32_t /*objectId*/) { return 0; }

int32_t PN_CDECL ServeSetObjectPropertyString(int32_t objectId, int32_t property, int32_t entryIndex,
                                              const unsigned char* text, int32_t /*flag*/) {
  // A null text answers 0. Otherwise the text is kept per object, property and entry index.
  if (text == nullptr) return 0;
  CurrentProperties().propertyTexts[{objectId, property, entryIndex}] = FromCounted(text);
  return 1;
}

// Looked at only when the map has doubled since, so each entry costs a constant share.
void DropVariablesOfObjectsGone(KindProperties& properties) {
  constexpr std::size_t kFewest = 1024;
  auto& variables = properties.booleanVariables;
  // For example, if 3000 entries remained after the last sweep, the next sweep waits until there
  // are 6000. No sweep runs below 1024 entries.
  if (variables.size() < std::max(kFewest, 2 * properties.booleanVariablesAfterDropping)) return;
  // Drops entries whose object handle no longer resolves.
  std::erase_if(variables, [](const auto& entry) { return FindObject(entry.first.first) == nullptr; });
  properties.booleanVariablesAfterDropping = variables.size();
}

int32_t PN_CDECL ServeSetObjectVariable(HostHandle object, int32_t variable, Svc::HostVariableBlock* value,
                                        int32_t /*alwaysOne*/) {
  if (FindObject(object) == nullptr || value == nullptr) return 0;
  // Only kind 0 is stored, as its first value element; other kinds are accepted with 1 but
  // ignored. An unknown object or a null value block answers 0.
  if (value->kind != 0) return 1;
  KindProperties& properties = CurrentProperties();
  // Pruning runs before the insert, so the new entry is never swept in the same call.
  DropVariablesOfObjectsGone(properties);
  properties.booleanVariables[{object, variable}] = value->value[0];
  return 1;
}

}  // namespace

std::string ParametricKindOf(HostHandle object) {
  const DrawingContent& content = CurrentContent();
  const DrawingObject* found = content.Find(object);
  if (found == nullptr || found->type != ObjectType::kParametric) return {};
  for (HostHandle item : found->aux) {
    const DrawingObject* record = content.Find(item);
    // The first parametric record in the aux list decides the kind; later ones are ignored.
    if (record != nullptr && IsParametricRecord(content, *record)) return content.Find(record->format)->name;
  }
  return {};
}

// The match is on name alone, against the two built-in kinds.
bool IsHostParametricKind(const std::string& name) {
  for (const ParametricKind& kind : HostParametricKinds())
    if (kind.name == name) return true;
  return false;
}

void InstallParametricModuleServices(Host& host) {
  InstallService<Svc::SetObjectProperty, &ServeSetObjectProperty>(host);
  InstallService<Svc::Selector872, &ServeSelector872>(host);
  InstallService<Svc::Selector896, &ServeSelector896>(host);
  InstallService<Svc::SetObjectPropertyString, &ServeSetObjectPropertyString>(host);
  InstallService<Svc::SetObjectVariable, &ServeSetObjectVariable>(host);
  // The second function tells the drawing whether any module would regenerate the object.
  host.Drawing().SetRegenerator(&RegenerateThroughModule,
                                [](HostHandle object) { return ServingModule(object) != nullptr; });
}

}  // namespace standin
