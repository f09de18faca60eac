/*
 * Builds the three constant tables of SParameterField that CControlData walks to load and save a
 * control. Each entry comes from a template that takes a pointer to a member of SControlData and
 * yields three captureless lambdas, which become the plain function pointers the struct holds. The
 * read lambda fills the member from the parameter, differs compares the current value with the
 * loaded one, and write stores the member and passes on Planora's answer. The accessor functions
 * hand the arrays out as spans, so each array's order is the order in which its run reads and
 * writes.
 */
#include "Formwright/ControlData/ControlParameterFields.h"

#include "Formwright/ControlData/ControlEnums.h"
#include "Formwright/ControlData/ControlParameters.h"
#include "PNFC/Math/Scalars.h"

namespace Formwright {

namespace {

using PNFC::Math::PNPoint2D;
using PNFC::PNObjects::PNParametricObj;

// An entry built with this flag is still read on load, but ChangedParameterWriter skips it on
// save, so its differs and write are never called.
constexpr bool kNeverSaved = false;

// A text changed in letter case only is changed: the user's edit is stored as typed.
// UUIDs are identifiers that the system compares ignoring case everywhere; one that
// differs in case alone is the same UUID and is not written again.
enum class ECase { kMatters, kIgnored };

// The member pointer is a template argument, so each field gets its own instantiation and its
// lambdas need no capture. That is what lets them convert to function pointers inside a constexpr
// table.
template <TXString SControlData::*field, ECase letterCase = ECase::kMatters>
constexpr SParameterField Text(int32_t parameter, bool saved = true) {
  return {parameter, saved,
          [](const PNParametricObj& object, int32_t index, SControlData& into) {
            into.*field = object.GetParameterString(index);
          },
          [](const SControlData& current, const SControlData& loaded) {
            // Only the branch chosen for this field's ECase is instantiated. With kMatters, a
            // label edited from "ok" to "OK" differs and is written. With kIgnored, a UUID that
            // changes only in case is not written.
            if constexpr (letterCase == ECase::kIgnored)
              return (current.*field).CompareNoCase((loaded.*field).GetText()) != 0;
            else
              return !SameBytes(current.*field, loaded.*field);
          },
          [](PNParametricObj& object, int32_t index, const SControlData& from) {
            return object.SetParameterString(index, from.*field);
          }};
}

template <bool SControlData::*field>
constexpr SParameterField Flag(int32_t parameter, bool saved = true) {
  return {parameter, saved,
          [](const PNParametricObj& object, int32_t index, SControlData& into) {
            into.*field = object.GetParameterBool(index);
          },
          [](const SControlData& current, const SControlData& loaded) { return current.*field != loaded.*field; },
          [](PNParametricObj& object, int32_t index, const SControlData& from) {
            return object.SetParameterBool(index, from.*field);
          }};
}

// An unsigned number kept in a 32-bit integer parameter: its bits, both ways.
template <uint32_t SControlData::*field>
constexpr SParameterField UnsignedNumber(int32_t parameter) {
  // Always saved: the one unsigned field, the ID, is written whenever it changes.
  return {parameter, true,
          [](const PNParametricObj& object, int32_t index, SControlData& into) {
            // The bits pass through unchanged in both directions. A stored -1 reads as 4294967295,
            // and that value writes back as -1.
            into.*field = static_cast<uint32_t>(object.GetParameterLong(index));
          },
          [](const SControlData& current, const SControlData& loaded) { return current.*field != loaded.*field; },
          [](PNParametricObj& object, int32_t index, const SControlData& from) {
            return object.SetParameterLong(index, static_cast<int32_t>(from.*field));
          }};
}

// An enumeration kept by name: values compared, names written.
template <auto field, auto parse, auto toName>
constexpr SParameterField Enumeration(int32_t parameter) {
  // The differs lambda compares parsed values, not names. A stored name that differs only in
  // letter case, or unknown text that reads as 0, is therefore left on the object until the value
  // itself changes.
  return {parameter, true,
          [](const PNParametricObj& object, int32_t index, SControlData& into) {
            into.*field = parse(object.GetParameterString(index));
          },
          [](const SControlData& current, const SControlData& loaded) { return current.*field != loaded.*field; },
          [](PNParametricObj& object, int32_t index, const SControlData& from) {
            return object.SetParameterString(index, toName(from.*field));
          }};
}

// A size held in whole units and compared so; Planora stores it as a real.
template <int32_t SControlData::*field>
constexpr SParameterField DrawnSize(int32_t parameter) {
  return {parameter, true,
          [](const PNParametricObj& object, int32_t index, SControlData& into) {
            // Both sides of the comparison come from this same whole-number reading. A stored size
            // with a fraction therefore counts as unchanged, and its fraction stays on the object
            // until the size is edited.
            into.*field = PNFC::Math::TruncateToInt32(object.GetParameterReal(index));
          },
          [](const SControlData& current, const SControlData& loaded) { return current.*field != loaded.*field; },
          [](PNParametricObj& object, int32_t index, const SControlData& from) {
            // The int converts to double without loss, since every int32_t value is exactly
            // representable.
            return object.SetParameterReal(index, from.*field);
          }};
}

// One coordinate of a point, a real parameter of its own; exactly equal or changed.
template <PNPoint2D SControlData::*point, double PNPoint2D::*axis>
constexpr SParameterField Coordinate(int32_t parameter) {
  // There is no tolerance here: any difference in the real value, however small, counts as a
  // change and is written.
  return {parameter, true,
          [](const PNParametricObj& object, int32_t index, SControlData& into) {
            (into.*point).*axis = object.GetParameterReal(index);
          },
          [](const SControlData& current, const SControlData& loaded) {
            return (current.*point).*axis != (loaded.*point).*axis;
          },
          [](PNParametricObj& object, int32_t index, const SControlData& from) {
            return object.SetParameterReal(index, (from.*point).*axis);
          }};
}

using S = SControlData;

// These fields are read first and written first. The four alignment parameters are absent because
// CControlData reads and writes them itself. Locked and type are read but never written.
constexpr SParameterField kIdentityAndTexts[] = {
    Flag<&S::locked>(kParamLocked, kNeverSaved),
    Text<&S::UUID, ECase::kIgnored>(kParamUUID),
    Text<&S::typeName>(kParamType, kNeverSaved),
    UnsignedNumber<&S::ID>(kParamCtrlID),
    Text<&S::name>(kParamCtrlName),
    Text<&S::label>(kParamLabel),
    Text<&S::value>(kParamValue),
    Flag<&S::checkValue>(kParamBValue),
    Text<&S::helpText>(kParamHelpText),
    Text<&S::horzOffset>(kParamHorzOffset),
    Text<&S::vertOffset>(kParamVertOffset),
    Flag<&S::visible>(kParamVisible),
    Flag<&S::enabled>(kParamEnabled),
    Enumeration<&S::bindLeft, &ParseBindKind, &BindKindToString>(kParamBindLeft),
    Enumeration<&S::bindRight, &ParseBindKind, &BindKindToString>(kParamBindRight),
    Enumeration<&S::bindTop, &ParseBindKind, &BindKindToString>(kParamBindTop),
    Enumeration<&S::bindBottom, &ParseBindKind, &BindKindToString>(kParamBindBottom),
    Text<&S::width>(kParamCtrlWidth),
    Text<&S::height>(kParamCtrlHeight),
    Text<&S::linesCount>(kParamCtrlLinesCnt),
    Text<&S::rightUUID, ECase::kIgnored>(kParamRightUUID),
    Text<&S::bottomUUID, ECase::kIgnored>(kParamBottomUUID),
};

// These fields are read second but written last, after the geometry. When a record's text room
// runs out, these are the values Planora refuses first.
constexpr SParameterField kPresentation[] = {
    Enumeration<&S::realEditType, &ParseRealEditTypeName, &RealEditTypeName>(kParamRealEditType),
    Flag<&S::multiSelect>(kParamMultiSelect),
    Flag<&S::sizeToText>(kParamSizeToText),
    DrawnSize<&S::drawWidth>(kParamDrawWidth),
    DrawnSize<&S::drawHeight>(kParamDrawHeight),
    Text<&S::margin>(kParamMargin),
    Enumeration<&S::renderMode, &ParseRenderMode, &RenderModeToString>(kParamRenderMode),
    Enumeration<&S::viewMode, &ParseViewMode, &ViewModeToString>(kParamViewMode),
    Flag<&S::hasFrame>(kParamHasFrame),
    Flag<&S::isLeftCtrl>(kParamIsLeftCtrl),
};

// The current and previous link ends, plus the group size, are written only when they differ from
// their loaded values. SaveLinkEnds writes the link parameters directly, without that comparison.
constexpr SParameterField kGeometry[] = {
    Coordinate<&S::rightLinkEnd, &PNPoint2D::x>(kParamRightLinkX),
    Coordinate<&S::rightLinkEnd, &PNPoint2D::y>(kParamRightLinkY),
    Coordinate<&S::bottomLinkEnd, &PNPoint2D::x>(kParamBottomLinkX),
    Coordinate<&S::bottomLinkEnd, &PNPoint2D::y>(kParamBottomLinkY),
    Coordinate<&S::groupSize, &PNPoint2D::x>(kParamGroupWidth),
    Coordinate<&S::groupSize, &PNPoint2D::y>(kParamGroupHeight),
    Coordinate<&S::prevRightLinkEnd, &PNPoint2D::x>(kParamPrevRightLinkX),
    Coordinate<&S::prevRightLinkEnd, &PNPoint2D::y>(kParamPrevRightLinkY),
    Coordinate<&S::prevBottomLinkEnd, &PNPoint2D::x>(kParamPrevBottomLinkX),
    Coordinate<&S::prevBottomLinkEnd, &PNPoint2D::y>(kParamPrevBottomLinkY),
};

}  // namespace

// The spans view arrays with static storage, so callers may keep them for as long as the program
// runs.
std::span<const SParameterField> IdentityAndTextFields() { return kIdentityAndTexts; }
std::span<const SParameterField> PresentationFields() { return kPresentation; }
std::span<const SParameterField> GeometryFields() { return kGeometry; }

}  // namespace Formwright
