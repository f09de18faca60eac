#pragma once
// Menu modules: the services a menu command calls besides the drawing's (the module's
// own ID, 277; registration for Planora's messages, 278 and 279; the selection walk, 5
// and 206; the last step of a redraw, 170) and the delivery of the selection message.
// Help (1376) is the dialogs' (Dialogs.h).
//
// Planora tells every module registered for 'SELC' that the selection changed. The
// stand-in does so when it is quiet: after the outermost module call returns, and after
// a scenario changed the selection itself. A module's own handling may change the
// selection again; the message then goes out once more, until the selection stays as
// it is (or kSelectionDeliveryRounds rounds have gone out, which the log shows).

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "planora/contract/Records.h"

namespace standin {

class Host;

// Planora's message that the selection changed: 'SELC', first character most significant.
inline constexpr int32_t kSelectionChangedMessage = ('S' << 24) | ('E' << 16) | ('L' << 8) | 'C';
// The menu action that brings a registered message.
inline constexpr int32_t kMenuActionMessage = 6;
inline constexpr int kSelectionDeliveryRounds = 8;

struct NotificationArea {
  // Messages by plugin ID, as the modules registered them.
  std::map<int16_t, std::set<int32_t>> registrations;
  // The selection-change count (DrawingModel) up to which the message went out.
  uint64_t deliveredSelectionChanges = 0;
  // Rounds of the latest delivery; kSelectionDeliveryRounds means it was cut short.
  int latestDeliveryRounds = 0;
  bool delivering = false;

  bool IsRegistered(int16_t pluginId, int32_t message) const;
};

// The first selected object: the active layer's objects in order, then the other layers'.
Planora::HostHandle FirstSelectedObject(Host& host);

// The user selects exactly these objects (in any layer), then Planora sends the
// selection message.
void UserSelects(Host& host, const std::vector<Planora::HostHandle>& objects);

// Sends the selection message to the registered menu modules when the selection
// changed since it was last sent; nothing while a module call runs.
void DeliverSelectionChanges(Host& host);

void InstallMenuModuleServices(Host& host);

// The NotificationArea of the host alive now (see Host.h): what this area's services work on.
NotificationArea& CurrentNotifications();

}  // namespace standin
