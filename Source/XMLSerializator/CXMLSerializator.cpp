// The serializator's lifetime and the parameter defaults that the document leaves out.

#include "Source/XMLSerializator/CXMLSerializator.h"

#include "PNFC/Host/HostServices.h"

namespace Serializator {

namespace {

// Planora wants this preference on before a layout is moved; what it governs is Planora's.
constexpr int32_t kPreference163 = 163;

struct SParameterDefault {
  const char* name;
  const char* text;
};

// The parameters that a document carries only when they differ from these texts. The
// names are matched for objects of every kind. The four bindings default to kFixed here,
// though a new control binds to nothing: the document's defaults are its own.
constexpr SParameterDefault kParameterDefaults[] = {
    {"__locked", "false"},
    {"type", "kStaticText"},
    {"label", ""},
    {"value", ""},
    {"bValue", "false"},
    {"helpText", ""},
    {"horzOffset", "0"},
    {"vertOffset", "0"},
    {"alignGroup", "0"},
    {"alignEdge", "kRight"},
    {"alignMode", "kResize"},
    {"visible", "true"},
    {"enabled", "true"},
    {"bindLeft", "kFixed"},
    {"bindRight", "kFixed"},
    {"bindTop", "kFixed"},
    {"bindBottom", "kFixed"},
    {"sizeToText", "true"},
    {"ctrlWidth", "16"},
    {"ctrlHeight", "16"},
    {"ctrlLinesCnt", "1"},
    {"realEditType", "kEditRealType_RealNumber"},
    {"multiSelect", "false"},
    {"margin", "1"},
    {"renderMode", "kWireframe"},
    {"viewMode", "kTopPlan"},
    {"hasFrame", "false"},
    {"isLeftCtrl", "false"},
    {"__RightUUID", ""},
    {"__BottomUUID", ""},
    {"__arrAlignments", ""},
};

}  // namespace

CXMLSerializator::CXMLSerializator() {
  const uint8_t on = 1;
  HostSetPreference(gHostCallback, kPreference163, &on);
  for (const SParameterDefault& row : kParameterDefaults) fParameterDefaults.emplace(row.name, row.text);
}

CXMLSerializator::~CXMLSerializator() { fParameterDefaults.clear(); }

const TXString* CXMLSerializator::FindParameterDefault(const TXString& name) const {
  const auto found = fParameterDefaults.find(name);
  return found == fParameterDefaults.end() ? nullptr : &found->second;
}

}  // namespace Serializator
