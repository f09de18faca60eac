/*
 * Sets fill and pen patterns and colours on one object or, when the handle is null, on the
 * document's defaults for new objects. Each public setter passes to SetPenPattern, SetPattern or
 * SetColorEntry, and each of those picks the object call or the default call by whether handle_ is
 * null. Only SetPattern goes further: on a group it repeats itself on every member, so nested
 * groups take the pattern at every depth.
 */
#include "PNFC/Objects/PNObjectAttr.h"

#include "PNFC/Objects/HostObjectOperations.h"
#include "PNFC/Objects/ObjectTypes.h"
#include "PNFC/Objects/PNGroupObj.h"
#include "PNFC/Objects/PNObject.h"
#include "PNFC/Objects/PNObjectIterator.h"
#include "PNFC/Objects/PNPattern.h"

namespace PNFC::PNObjects {

namespace {

constexpr int32_t kFillNone = 0;
constexpr int32_t kFillSolid = 1;
constexpr int32_t kPenSolid = 2;
// Positions in the four-entry colour array that SetColorEntry reads and writes back.
constexpr int kFillColorEntry = 1;
constexpr int kPenColorEntry = 2;

}  // namespace

PNObjectAttr::PNObjectAttr() : handle_(nullptr) {}

PNObjectAttr::PNObjectAttr(HostObjectHandle handle) : handle_(handle) {}

PNObjectAttr::PNObjectAttr(const PNObject& object) : handle_(object.GetHandle()) {}

PNObjectAttr::~PNObjectAttr() = default;

void PNObjectAttr::SetFillNone() { SetPattern(PatternKind::kFill, kFillNone); }

void PNObjectAttr::SetFillSolid() { SetPattern(PatternKind::kFill, kFillSolid); }

void PNObjectAttr::SetPenSolid() { SetPattern(PatternKind::kPen, kPenSolid); }

void PNObjectAttr::SetPenPattern(const PNPattern& pattern) const {
  // Only the pen pattern of this object or the defaults is set here; group members are not
  // visited.
  if (handle_ == nullptr)
    SetDefaultPenPattern(pattern.GetIndex());
  else
    SetObjectPenPattern(handle_, pattern.GetIndex());
}

void PNObjectAttr::SetFillColor(const Tools::CRGBColor& color) { SetColorEntry(kFillColorEntry, color); }

void PNObjectAttr::SetPenColor(const Tools::CRGBColor& color) { SetColorEntry(kPenColorEntry, color); }

void PNObjectAttr::SetPattern(PatternKind kind, int32_t pattern) const {
  if (handle_ == nullptr) {
    if (kind == PatternKind::kFill)
      SetDefaultFillPattern(pattern);
    else
      SetDefaultPenPattern(pattern);
    return;
  }
  // The object itself takes the pattern before its members do, so a group is set even when it has
  // no members.
  if (kind == PatternKind::kFill)
    SetObjectFillPattern(handle_, pattern);
  else
    SetObjectPenPattern(handle_, pattern);

  // A group is drawn by its members, so they carry the pattern too, in Planora's order.
  if (GetObjectType(handle_) != ObjectType::kGroup) return;
  // Each member is wrapped in its own PNObjectAttr and takes this same path, so a member that is a
  // group passes the pattern on to its own members.
  PNObjectIterator members = PNGroupObj(handle_).GetMemberIterator();
  // The prefix step stores and answers the next member, and the walk stops at the null that ends
  // the list.
  for (HostObjectHandle member = members.GetCurrent(); member != nullptr; member = ++members)
    PNObjectAttr(member).SetPattern(kind, pattern);
}

// Read, change one entry, write all four back: the two entries this call does not touch keep the
// values that were read instead of becoming 0.
void PNObjectAttr::SetColorEntry(int entry, const Tools::CRGBColor& color) const {
  uint16_t indices[4] = {0, 0, 0, 0};
  if (handle_ != nullptr)
    GetObjectColors(handle_, indices);
  else
    GetDefaultColors(indices);
  // Callers pass only entry 1 (fill) or 2 (pen); the colour's index is narrowed to 16 bits to fit
  // the array.
  indices[entry] = static_cast<uint16_t>(color.GetColorIndex(true));
  if (handle_ != nullptr)
    SetObjectColors(handle_, indices);
  else
    SetDefaultColors(indices);
}

}  // namespace PNFC::PNObjects
