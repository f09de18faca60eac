/*
 * Runs one plugin_main call of a menu command on an application object made just for it.
 * RunMenuEntry sets up the host frame and memory managers, then takes actions 5 and 6 down the
 * notification path and the rest down the action path. Both paths make the object through the
 * factory, dispose of it on return and run its work under the guard; only the action path writes
 * the user data back.
 */
#include "PNFC/PluginSupport/MenuEntry.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/PluginSupport/CallMManagers.h"
#include "PNFC/PluginSupport/EntryApplication.h"
#include "PNFC/PluginSupport/EntryGuard.h"
#include "PNFC/PluginSupport/HostCallFrame.h"
#include "PNFC/PluginSupport/PNPluginMenuApp.h"

namespace PNFC::PluginSupport {

namespace {

// Planora shows topics it knows; a topic starting with one of these marks is a
// placeholder that counts as handled whatever Planora answers.
bool IsPlaceholderTopic(const TXString& topic) {
  // Only reached with a non-empty topic, since the help case returns first on an empty one.
  const char first = topic.GetText()[0];
  return first == '-' || first == '_' || first == '.';
}

int32_t RunAction(PNPluginMenuApp& app, int32_t action, intptr_t argument) {
  switch (action) {
    case kMenuActionInitialise:
      app.Init();
      return 0;
    case kMenuActionTerminate:
      app.Terminate();
      return 0;
    case kMenuActionDoInterface:
      app.SetActionData(argument);
      app.Execute();
      return app.GetResult();
    // Actions 4, 8, 9 and 10 answer 0 without touching the application.
    case 4:
    case 8:
    case 9:
    case 10:
      return 0;
    case kMenuActionEnableTest: {
      MenuItemRecord record;
      // Only the low 16 bits become the item; an argument of 0x12345 gives item 0x2345.
      record.item = static_cast<int16_t>(argument & 0xFFFF);
      app.SetActionData(reinterpret_cast<intptr_t>(&record));
      const bool enabled = app.QueryItemState();
      // A non-zero result set by the application takes the place of the enabled answer.
      if (app.GetResult() != 0) return app.GetResult();
      return enabled ? kMenuItemEnabled : kMenuItemDisabled;
    }
    case kMenuActionHelp: {
      app.SetActionData(argument);
      const TXString topic = app.GetHelpTopic();
      if (topic.GetLength() == 0) return 0;
      const bool shown = HostShowHelp(gHostCallback, topic.GetText());
      // A placeholder topic answers shown even when Planora could not show it.
      return shown || IsPlaceholderTopic(topic) ? kMenuHelpShown : 0;
    }
    default:
      return app.HandleAction(action, argument);
  }
}

}  // namespace

int32_t DispatchMenuAction(MenuAppFactory create, int32_t action, intptr_t argument, intptr_t* userData) {
  PNPluginMenuApp* app = CreateApplication<PNPluginMenuApp>(create);
  if (app == nullptr) return 0;
  const AppDisposal<PNPluginMenuApp> disposal{app};
  return RunKeepingUserData(*app, userData, [&] { return RunAction(*app, action, argument); });
}

int32_t DispatchMenuNotification(MenuAppFactory create, int32_t action, intptr_t argument, intptr_t* userData) {
  PNPluginMenuApp* app = CreateApplication<PNPluginMenuApp>(create);
  if (app == nullptr) return 0;
  const AppDisposal<PNPluginMenuApp> disposal{app};
  app->SetUserData(userData != nullptr ? *userData : 0);
  // For action 5 the object is made and given the user data, but nothing runs on it.
  if (action == kMenuActionMessage)
    RunGuarded(
        [&] {
          app->OnNotification(static_cast<int32_t>(argument));
          return 0;
        },
        0);
  return 0;
}

int32_t RunMenuEntry(MenuAppFactory create, int32_t action, intptr_t argument, intptr_t* userData,
                     HostCallback callback, const char* displayName) {
  const HostCallFrame frame(callback);
  const CallMManagers managers;
  if (!managers.Made()) return 0;
  const bool notification = action == kMenuActionNotification || action == kMenuActionMessage;
  const int32_t answer = notification ? DispatchMenuNotification(create, action, argument, userData)
                                      : DispatchMenuAction(create, action, argument, userData);
  // The report runs after the dispatch has disposed of the application object, and before the
  // managers are put back as managers leaves scope.
  MemoryManager::gPrimaryMManager->Report(displayName);
  return answer;
}

}  // namespace PNFC::PluginSupport
