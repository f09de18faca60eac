// Colours and patterns of drawn objects and of the document's defaults, which every
// new object takes: IHostServices operations 30, 66, 69, 75, 186, 212, 219 and 230.
// Patterns apply to the object alone; walking a group's members is the caller's work.

#include "planora/standin/DrawingAccess.h"
#include "planora/standin/DrawingServices.h"
#include "planora/standin/Interfaces.h"
#include "planora/standin/Palette.h"

namespace standin {

using Planora::HostHandle;
using Planora::IHostServices;

namespace {

constexpr int kGetDefaultColors = 30;
constexpr int kSetDefaultColors = 66;
constexpr int kSetDefaultFillPattern = 69;
constexpr int kSetDefaultPenPattern = 75;
constexpr int kGetObjectColors = 186;
constexpr int kSetObjectColors = 212;
constexpr int kSetObjectFillPattern = 219;
constexpr int kSetObjectPenPattern = 230;

// Checks the caller holds the interface; false when a test refused the operation.
bool Admit(IHostServices* self, int slot) {
  // The hold check runs before the refusal check, so a refused operation still has its caller's
  // holding checked. On refusal each service returns before reading or changing any attributes.
  InterfaceRegistry& interfaces = CurrentInterfaces();
  interfaces.CheckHeld(ObjectOf(self).counted, slot);
  return !interfaces.IsOperationRefused(InterfaceKind::kServices, slot);
}

Attributes* AttributesOf(HostHandle object) {
  // Records, formats and data blocks answer null just as unknown handles do, so every object
  // service below leaves them unchanged.
  DrawingObject* found = FindObject(object);
  return found != nullptr && IsDrawn(*found) ? &found->attributes : nullptr;
}

void CopyOut(const Attributes& attributes, uint16_t* fourIndices) {
  // A null buffer makes the get services do nothing. Otherwise exactly four slots are written, so
  // the caller's buffer must hold four values.
  if (fourIndices == nullptr) return;
  for (int i = 0; i < 4; ++i) fourIndices[i] = attributes.colors[i];
}

void Unpack(Attributes& attributes, uint32_t indices01, uint32_t indices23) {
  // Each 32-bit argument carries two indices, low half first: indices01 of 0x00030002 gives
  // colors[0] = 2 and colors[1] = 3, and indices23 fills slots 2 and 3 the same way.
  attributes.colors[0] = static_cast<uint16_t>(indices01 & 0xFFFF);
  attributes.colors[1] = static_cast<uint16_t>(indices01 >> 16);
  attributes.colors[2] = static_cast<uint16_t>(indices23 & 0xFFFF);
  attributes.colors[3] = static_cast<uint16_t>(indices23 >> 16);
}

}  // namespace

void PN_STDCALL ServeGetObjectColors(IHostServices* self, HostHandle object, uint16_t* fourIndices) {
  if (!Admit(self, kGetObjectColors)) return;
  // For an object that is not drawn, the caller's four slots stay as the caller preset them.
  if (const Attributes* attributes = AttributesOf(object)) CopyOut(*attributes, fourIndices);
}

void PN_STDCALL ServeSetObjectColors(IHostServices* self, HostHandle object, uint32_t indices01, uint32_t indices23) {
  if (!Admit(self, kSetObjectColors)) return;
  if (Attributes* attributes = AttributesOf(object)) Unpack(*attributes, indices01, indices23);
}

void PN_STDCALL ServeGetDefaultColors(IHostServices* self, uint16_t* fourIndices) {
  if (Admit(self, kGetDefaultColors)) CopyOut(CurrentContent().Defaults(), fourIndices);
}

void PN_STDCALL ServeSetDefaultColors(IHostServices* self, uint32_t indices01, uint32_t indices23) {
  if (Admit(self, kSetDefaultColors)) Unpack(CurrentContent().Defaults(), indices01, indices23);
}

void PN_STDCALL ServeSetObjectFillPattern(IHostServices* self, HostHandle object, int32_t pattern) {
  if (!Admit(self, kSetObjectFillPattern)) return;
  // The 32-bit pattern is narrowed to the int16_t field, the range the drawing file reader also
  // accepts for patterns (-32768 to 32767).
  if (Attributes* attributes = AttributesOf(object)) attributes->fillPattern = static_cast<int16_t>(pattern);
}

void PN_STDCALL ServeSetDefaultFillPattern(IHostServices* self, int32_t pattern) {
  if (Admit(self, kSetDefaultFillPattern)) CurrentContent().Defaults().fillPattern = static_cast<int16_t>(pattern);
}

void PN_STDCALL ServeSetObjectPenPattern(IHostServices* self, HostHandle object, int32_t pattern) {
  if (!Admit(self, kSetObjectPenPattern)) return;
  if (Attributes* attributes = AttributesOf(object)) attributes->penPattern = static_cast<int16_t>(pattern);
}

void PN_STDCALL ServeSetDefaultPenPattern(IHostServices* self, int32_t pattern) {
  if (Admit(self, kSetDefaultPenPattern)) CurrentContent().Defaults().penPattern = static_cast<int16_t>(pattern);
}

// This installer only adds the palette services. The Serve functions above are not passed to
// InstallService here.
void InstallDrawingAttributeServices(Host& host) { InstallPaletteServices(host); }

}  // namespace standin
