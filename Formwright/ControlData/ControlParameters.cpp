/*
 * Holds the name and accessor kind of each control parameter in one table, indexed by the
 * ControlParameters values. The array is sized by kControlParameterCount. An extra row fails to
 * compile, and a missing row leaves a trailing entry with a null name and kind kText.
 */
#include "Formwright/ControlData/ControlParameters.h"

namespace Formwright {

namespace {

constexpr EParameterKind kText = EParameterKind::kText;
constexpr EParameterKind kInteger = EParameterKind::kInteger;
constexpr EParameterKind kBoolean = EParameterKind::kBoolean;
constexpr EParameterKind kReal = EParameterKind::kReal;

// Row i must describe the enumerator whose value is i. The rows run from "__UUID" at 0 to
// "__drawHeight" at 45, in the same order as the enumeration.
constexpr SControlParameterInfo kParameters[kControlParameterCount] = {
    {"__UUID", kText},
    {"__locked", kBoolean},
    {"type", kText},
    {"ctrlID", kInteger},
    {"ctrlName", kText},
    {"label", kText},
    {"value", kText},
    {"bValue", kBoolean},
    {"helpText", kText},
    {"horzOffset", kText},
    {"vertOffset", kText},
    {"alignGroup", kText},
    {"alignEdge", kText},
    {"alignMode", kText},
    {"visible", kBoolean},
    {"enabled", kBoolean},
    {"bindLeft", kText},
    {"bindRight", kText},
    {"bindTop", kText},
    {"bindBottom", kText},
    {"sizeToText", kBoolean},
    {"ctrlWidth", kText},
    {"ctrlHeight", kText},
    {"ctrlLinesCnt", kText},
    {"realEditType", kText},
    {"multiSelect", kBoolean},
    {"margin", kText},
    {"renderMode", kText},
    {"viewMode", kText},
    {"hasFrame", kBoolean},
    {"isLeftCtrl", kBoolean},
    {"__rightLinkX", kReal},
    {"__rightLinkY", kReal},
    {"__bottomLinkX", kReal},
    {"__bottomLinkY", kReal},
    {"__groupWidth", kReal},
    {"__groupHeight", kReal},
    {"__RightUUID", kText},
    {"__BottomUUID", kText},
    {"__prevRightLinkX", kReal},
    {"__prevRightLinkY", kReal},
    {"__prevBottomLinkX", kReal},
    {"__prevBottomLinkY", kReal},
    {"__arrAlignments", kText},
    {"__drawWidth", kReal},
    {"__drawHeight", kReal},
};

}  // namespace

// Nothing checks the index here. The caller keeps it from 0 to 45, and anything else reads outside
// the table.
const SControlParameterInfo& ControlParameterInfo(int32_t index) { return kParameters[index]; }

}  // namespace Formwright
