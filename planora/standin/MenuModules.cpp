/*
 * Serves a menu command's calls about selection, plugin ID and registration for host messages, and
 * delivers the selection-changed message. Registrations live in the host's NotificationArea as
 * sets of messages keyed by plugin ID. UserSelects and the registry's after-outermost-call hook
 * both lead to DeliverSelectionChanges. It compares the drawing's selection-change count with the
 * count last delivered, and repeats until the two agree or the round limit is reached.
 */
#include "planora/standin/MenuModules.h"

#include <algorithm>

#include "planora/contract/Services.h"
#include "planora/standin/DrawingAccess.h"
#include "planora/standin/Host.h"
#include "planora/standin/HostService.h"

namespace standin {

namespace Svc = Planora::Services;
using Planora::HostHandle;

namespace {

// An unknown handle answers 0, like an unselected object.
int32_t PN_CDECL ServeIsObjectSelected(HostHandle object) {
  const DrawingObject* found = FindObject(object);
  return found != nullptr && found->selected ? 1 : 0;
}

// Uses the same layer walk as the scenario-side FirstSelectedObject below.
HostHandle PN_CDECL ServeFirstSelectedObject() { return FirstSelectedObject(Host::Current()); }

// Nothing is drawn: the call is recorded, and that is all a test can see of a redraw.
void PN_CDECL ServeUpdateRect(Planora::HostRect* /*area*/, int32_t /*flag*/) {}

// Answers 0 when no module call is running, since then no module is served.
int32_t PN_CDECL ServeGetPluginId() {
  const LoadedModule* served = CurrentModules().Served();
  return served != nullptr ? served->pluginId : 0;
}

// An ID that belongs to no loaded module answers 0 and registers nothing. Because messages are
// kept in a set, a second registration of the same message changes nothing.
int32_t PN_CDECL ServeRegisterNotification(int32_t pluginId, int32_t message) {
  Host& host = Host::Current();
  if (host.Modules().FindByPluginId(static_cast<int16_t>(pluginId)) == nullptr) return 0;
  host.Notifications().registrations[static_cast<int16_t>(pluginId)].insert(message);
  return 1;
}

// A plugin left with no messages is removed, so registrations holds only plugins with at least one
// message.
void PN_CDECL ServeUnregisterNotification(int32_t pluginId, int32_t message) {
  auto& registrations = CurrentNotifications().registrations;
  const auto found = registrations.find(static_cast<int16_t>(pluginId));
  if (found == registrations.end()) return;
  found->second.erase(message);
  if (found->second.empty()) registrations.erase(found);
}

}  // namespace

bool NotificationArea::IsRegistered(int16_t pluginId, int32_t message) const {
  const auto found = registrations.find(pluginId);
  return found != registrations.end() && found->second.count(message) != 0;
}

// The active layer comes first; the other layers follow in the drawing's layer order, with the
// active one skipped so that it is not walked twice.
HostHandle FirstSelectedObject(Host& host) {
  const DrawingContent& content = host.Drawing().Content();
  std::vector<HostHandle> layers{content.ActiveLayer()};
  for (HostHandle layer : content.Layers())
    if (layer != content.ActiveLayer()) layers.push_back(layer);
  // A layer is an object whose members are the objects it holds, walked in member order.
  for (HostHandle layer : layers) {
    const DrawingObject* found = content.Find(layer);
    if (found == nullptr) continue;
    for (HostHandle member : found->members)
      if (content.Find(member)->selected) return member;
  }
  return nullptr;
}

void UserSelects(Host& host, const std::vector<HostHandle>& objects) {
  bool changed = false;
  DrawingContent& content = host.Drawing().Content();
  for (const auto& [handle, object] : content.Objects()) {
    // Any object not in the list is deselected, and listed objects are selected in whatever layer
    // they are.
    const bool selected = std::find(objects.begin(), objects.end(), handle) != objects.end();
    if (object.selected == selected) continue;
    content.Find(handle)->selected = selected;
    changed = true;
  }
  // The change count goes up at most once per call, and only when at least one object actually
  // changed.
  if (changed) host.Drawing().NoteSelectionChanged();
  // Called even when nothing changed, since an earlier change may still be undelivered; when the
  // counts agree, nothing is sent.
  DeliverSelectionChanges(host);
}

void DeliverSelectionChanges(Host& host) {
  NotificationArea& area = host.Notifications();
  // The flag stops a delivery from starting inside another one, and the depth check holds delivery
  // back until no module call is running.
  if (area.delivering || host.Modules().Depth() != 0) return;
  area.delivering = true;
  int rounds = 0;
  // Each round first takes the current count as delivered. If a module's handling changes the
  // selection, the counts differ again and another round goes out. Example: delivered 2 and count
  // 3. Round 1 records 3, and a module changes the selection, making the count 4. Round 2 records
  // 4, nothing changes, and delivery stops with 2 rounds.
  while (rounds < kSelectionDeliveryRounds && area.deliveredSelectionChanges != host.Drawing().SelectionChanges()) {
    area.deliveredSelectionChanges = host.Drawing().SelectionChanges();
    ++rounds;
    // Only menu modules receive the message, and only those that registered for it.
    for (LoadedModule* module : host.Modules().Loaded())
      if (module->form == EntryForm::kMenu && area.IsRegistered(module->pluginId, kSelectionChangedMessage))
        host.Modules().CallMenu(*module, kMenuActionMessage, kSelectionChangedMessage, host.Callback());
  }
  // A selection that still changes after the last round is taken as seen.
  area.deliveredSelectionChanges = host.Drawing().SelectionChanges();
  // Zero when the counts already agreed on entry.
  area.latestDeliveryRounds = rounds;
  area.delivering = false;
}

void InstallMenuModuleServices(Host& host) {
  InstallService<Svc::IsObjectSelected, &ServeIsObjectSelected>(host);
  InstallService<Svc::FirstSelectedObject, &ServeFirstSelectedObject>(host);
  InstallService<Svc::UpdateRect, &ServeUpdateRect>(host);
  InstallService<Svc::GetPluginId, &ServeGetPluginId>(host);
  InstallService<Svc::RegisterNotification, &ServeRegisterNotification>(host);
  InstallService<Svc::UnregisterNotification, &ServeUnregisterNotification>(host);
  // The hook looks up the current host when it runs, rather than holding on to this host.
  host.Modules().SetAfterOutermostCall([] { DeliverSelectionChanges(Host::Current()); });
}

}  // namespace standin
