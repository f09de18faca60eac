/*
 * Default operations of a menu command's application object: each virtual does nothing and gives
 * the neutral answer (enabled, no help, 0), so a command overrides only the actions it handles.
 * The non-virtual helpers read the chosen item out of the action data and register or unregister
 * notifications through the global host callback, under the module's plugin ID.
 */
#include "PNFC/PluginSupport/PNPluginMenuApp.h"

#include <cstring>

#include "PNFC/Host/HostServices.h"
#include "PNFC/PluginSupport/MenuEntry.h"

namespace PNFC::PluginSupport {

PNPluginMenuApp::~PNPluginMenuApp() = default;

void PNPluginMenuApp::Init() {}

void PNPluginMenuApp::Terminate() {}

TXString PNPluginMenuApp::GetHelpTopic() { return TXString(); }

void PNPluginMenuApp::Execute() {}

void PNPluginMenuApp::OnNotification(int32_t /*message*/) {}

// True keeps an item enabled unless a command overrides this.
bool PNPluginMenuApp::QueryItemState() { return true; }

intptr_t PNPluginMenuApp::GetUserData() { return 0; }

void PNPluginMenuApp::SetUserData(intptr_t /*value*/) {}

int32_t PNPluginMenuApp::HandleAction(int32_t /*action*/, intptr_t /*argument*/) { return 0; }

int16_t PNPluginMenuApp::GetChosenItem() const {
  // With no action data there is no block to read, so 0 stands for no item.
  if (actionData_ == 0) return 0;
  int16_t item = 0;
  // Planora's block need not be aligned for a short.
  std::memcpy(&item, reinterpret_cast<const unsigned char*>(actionData_) + kChosenItemOffset, sizeof(item));
  return item;
}

void PNPluginMenuApp::RegisterNotification(int32_t message) {
  // The plugin ID is asked of Planora on each call, so the registration is made under the calling
  // module's own ID.
  HostRegisterNotification(gHostCallback, HostGetPluginId(gHostCallback), message);
}

void PNPluginMenuApp::UnregisterNotification(int32_t message) {
  HostUnregisterNotification(gHostCallback, HostGetPluginId(gHostCallback), message);
}

}  // namespace PNFC::PluginSupport
