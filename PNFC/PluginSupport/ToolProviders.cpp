/*
 * Forwards the tool providers to Planora's tool services through gHostCallback. Tool code counts
 * mode-bar items and mode groups from 0, and each call adds 1 for Planora; GetModeValue subtracts
 * 1 from the answer. Texts are handed over as counted strings. CModeBarInitProvider forwards the
 * plain mode-bar calls to its CModeBarProvider member. The status and properties providers pass
 * answers back unchanged, and the properties provider adds the context it was built with.
 */
#include "PNFC/PluginSupport/ToolProviders.h"

#include "PNFC/Host/HostToolServices.h"
#include "PNFC/Objects/HostObjectOperations.h"

namespace PNFC::PluginSupport {

// ---- Mode bar ------------------------------------------------------------------------

void CModeBarProvider::SetItemState(int32_t item, int32_t state) {
  // Item 0 of the tool is Planora's item 1.
  HostModeBarSetItemState(gHostCallback, item + 1, state);
}

void CModeBarProvider::SetMessageText(const TXString& text) {
  HostSetToolMessage(gHostCallback, text.GetCountedString());
}

// Planora's value 3 becomes mode 2; an answer of 0 becomes -1.
int32_t CModeBarProvider::GetModeValue(int32_t group) { return HostGetModeGroupValue(gHostCallback, group + 1) - 1; }

void CModeBarProvider::SetModeValue(int32_t group, int32_t value) {
  // Both the group and the value are shifted up by 1.
  HostSetModeGroupValue(gHostCallback, group + 1, value + 1);
}

void CModeBarProvider::Selector1252(int32_t item, const TXString& text) {
  HostSelector1252(gHostCallback, item + 1, text.GetCountedString());
}

void CModeBarProvider::Selector1253(int32_t item, int32_t value) { HostSelector1253(gHostCallback, item + 1, value); }

// This goes through PNObjects services rather than gHostCallback, and the value passes unshifted.
int32_t CModeBarProvider::ServiceSlot1291(int32_t value) { return PNObjects::ServicesSlot1291(value); }

void CModeBarInitProvider::AddButton(int32_t resourceId) { HostModeBarAddButton(gHostCallback, resourceId); }

// The flag is passed as 1 or 0, ahead of the value.
void CModeBarInitProvider::Selector36(int32_t value, bool flag) { HostSelector36(gHostCallback, flag ? 1 : 0, value); }

void CModeBarInitProvider::Selector1251(const TXString& text) {
  HostSelector1251(gHostCallback, text.GetCountedString());
}

void CModeBarInitProvider::AddModeGroup(int32_t group, int32_t modeCount, int32_t icon1, int32_t icon2, int32_t icon3,
                                        int32_t icon4, int32_t icon5, int32_t icon6) {
  // Only the group is shifted; the mode count and the icon IDs pass as given.
  HostModeBarAddModeGroup(gHostCallback, group + 1, modeCount, icon1, icon2, icon3, icon4, icon5, icon6);
}

void CModeBarInitProvider::Selector38(const TXString& text) { HostSelector38(gHostCallback, text.GetCountedString()); }

// ---- Status and properties ---------------------------------------------------------------

int32_t CStatusProvider::Selector644() { return HostSelector644(gHostCallback); }
int32_t CStatusProvider::Selector645() { return HostSelector645(gHostCallback); }
int32_t CStatusProvider::Selector648() { return HostSelector648(gHostCallback); }
int32_t CStatusProvider::Selector649() { return HostSelector649(gHostCallback); }
int32_t CStatusProvider::Selector647() { return HostSelector647(gHostCallback); }

bool CToolPropertiesProvider::Selector870(int32_t a, int32_t b) {
  // context_ is the value given at construction, which the tool entry takes from the properties
  // message's first argument.
  return HostSelector870(gHostCallback, context_, a, b);
}

bool CToolPropertiesProvider::Selector871(int32_t a, int32_t b) {
  return HostSelector871(gHostCallback, context_, a, b);
}

}  // namespace PNFC::PluginSupport
