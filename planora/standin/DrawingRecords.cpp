// Records, data blocks and parametric objects: the auxiliary lists that hang on
// objects, the formats of records, and the creation of parametric objects by kind
// name with their display states per parameter.

#include "planora/contract/Services.h"
#include "planora/standin/DrawingAccess.h"
#include "planora/standin/DrawingShapes.h"
#include "planora/standin/HostService.h"
#include "planora/standin/ParametricKinds.h"
#include "planora/standin/RecordBlocks.h"
#include "planora/standin/Settings.h"

namespace standin {

namespace Svc = Planora::Services;
using Planora::HostHandle;

namespace {

HostHandle PN_CDECL ServeGetRecordFormat(HostHandle record) {
  const DrawingObject* found = FindObject(record);
  return found == nullptr || found->type != ObjectType::kRecord ? nullptr : found->format;
}

HostHandle PN_CDECL ServeFindAuxObject(HostHandle object, int32_t type) {
  const DrawingObject* found = FindObject(object);
  if (found == nullptr) return nullptr;
  for (HostHandle item : found->aux)
    if (FindObject(item)->type == type) return item;
  return nullptr;
}

HostHandle PN_CDECL ServeFindAuxData(HostHandle object, uint32_t tag) {
  const DrawingObject* found = FindObject(object);
  if (found == nullptr) return nullptr;
  for (HostHandle item : found->aux) {
    const DrawingObject* block = FindObject(item);
    if (block->isDataBlock && block->tag == tag) return item;
  }
  return nullptr;
}

// With a null owner the block belongs to no object: it lives until it is deleted.
HostHandle PN_CDECL ServeNewAuxData(HostHandle owner, uint32_t tag, int32_t size) {
  if (size < 0 || (owner != nullptr && FindObject(owner) == nullptr)) return nullptr;
  DrawingContent& content = CurrentContent();
  DrawingObject& block = content.NewObject(ObjectType::kNone, static_cast<uint32_t>(size));
  block.isDataBlock = true;
  block.tag = tag;
  if (owner != nullptr)
    content.AttachAux(owner, block.handle);
  else
    content.KeepLoose(block.handle);
  return block.handle;
}

void PN_CDECL ServeDeleteAuxData(HostHandle data, HostHandle owner) {
  const DrawingObject* block = FindObject(data);
  if (block != nullptr && block->isDataBlock && block->auxOwner == owner) CurrentContent().Delete(data);
}

void PN_CDECL ServeSelector87(HostHandle /*object*/, int32_t /*flag*/) {}

void PN_CDECL ServeSelector372(const unsigned char* /*kindName*/, int32_t /*zero*/) {}

bool IsParametricFormat(const DrawingContent& content, const DrawingObject& format) {
  if (format.type != ObjectType::kRecordFormat) return false;
  const std::optional<FormatDecoded> decoded =
      DecodeFormatBlock(FormatKindOf(format.layoutVersion), content.BlockOf(format.handle));
  return decoded && decoded->parametric;
}

// The new object gets a copy of its kind's default record, goes where new objects go,
// and is regenerated once, as Planora does with every object it creates.
HostHandle PN_CDECL ServeCreateParametric(const unsigned char* kindName, const Planora::HostPoint2D* location,
                                          double angle, int32_t /*alwaysOne*/) {
  DrawingContent& content = CurrentContent();
  const HostHandle format = content.FindFormat(FromCounted(kindName));
  if (format == nullptr || location == nullptr) return nullptr;
  // Laid out for the version reported now: under one without parametric formats, none is.
  RelayParametricKind(content, format, CurrentSettings().MajorVersion());
  if (!IsParametricFormat(content, *content.Find(format))) return nullptr;

  DrawingObject& object = content.NewObject(ObjectType::kParametric);
  object.twoPoint = content.Find(format)->twoPointKind;
  object.start = object.end = FromHost(*location);
  object.matrix = PlacementMatrix(object.start, angle);
  AttachNewRecord(content, object.handle, format);
  const HostHandle made = object.handle;
  CurrentDrawing().PlaceNew(made);
  CurrentDrawing().Regenerate(made);
  return made;
}

// The display states of a parameter (indices from 1) of a parametric object.
ParameterStates* StatesOf(HostHandle object, int32_t parameterIndex) {
  DrawingObject* found = FindObject(object);
  if (found == nullptr || found->type != ObjectType::kParametric || parameterIndex < 1) return nullptr;
  return &found->parameterStates[parameterIndex];
}

void PN_CDECL ServeSetParameterVisible(HostHandle object, int32_t parameterIndex, int32_t visible) {
  if (ParameterStates* states = StatesOf(object, parameterIndex)) states->visible = visible != 0;
}

void PN_CDECL ServeSetParameterEnabled(HostHandle object, int32_t parameterIndex, int32_t enabled) {
  if (ParameterStates* states = StatesOf(object, parameterIndex)) states->enabled = enabled != 0;
}

int32_t PN_CDECL ServeSetParameterFlag(HostHandle object, int32_t parameterIndex, int32_t flag) {
  ParameterStates* states = StatesOf(object, parameterIndex);
  if (states == nullptr) return 0;
  states->flag = flag != 0;
  return 1;
}

}  // namespace

void InstallDrawingRecordServices(Host& host) {
  InstallService<Svc::GetRecordFormat, &ServeGetRecordFormat>(host);
  InstallService<Svc::FindAuxObject, &ServeFindAuxObject>(host);
  InstallService<Svc::FindAuxData, &ServeFindAuxData>(host);
  InstallService<Svc::NewAuxData, &ServeNewAuxData>(host);
  InstallService<Svc::DeleteAuxData, &ServeDeleteAuxData>(host);
  InstallService<Svc::Selector87, &ServeSelector87>(host);
  InstallService<Svc::Selector372, &ServeSelector372>(host);
  InstallService<Svc::CreateParametric, &ServeCreateParametric>(host);
  InstallService<Svc::SetParameterVisible, &ServeSetParameterVisible>(host);
  InstallService<Svc::SetParameterEnabled, &ServeSetParameterEnabled>(host);
  InstallService<Svc::SetParameterFlag, &ServeSetParameterFlag>(host);
}

}  // namespace standin
