#pragma once
// The command of Formwright Menu. Its items run FormwrightLibrary's routines by name
// through Planora, or open the alert test. While Planora runs it also watches the selection on a layout layer:
// several selected objects are reduced to the controls among them, and a selected link
// gives way to the control it starts from.

#include <cstdint>

#include "PNFC/PluginSupport/PNPluginMenuApp.h"
#include "PNFC/Records/RecordTypes.h"

// Planora's message that the selection changed: 'SELC', first character most significant.
inline constexpr int32_t kSelectionChangedMessage = ('S' << 24) | ('E' << 16) | ('L' << 8) | 'C';

class CFormwrightMenuCommand : public PNFC::PluginSupport::PNPluginMenuApp {
 public:
  ~CFormwrightMenuCommand() override;

  void Init() override;
  void Terminate() override;
  TXString GetHelpTopic() override;
  void Execute() override;
  void OnNotification(int32_t message) override;

  // The routine that a menu item runs, or null for an item that runs none.
  static const char* RoutineOfItem(int16_t item);

 private:
  // Several objects selected, the first of them given: every one that is not a control loses its selection.
  static void DeselectNonControls(HostObjectHandle first);
  // One object selected: when it is a link, the control it starts from becomes the selection.
  static void SelectLinkedControl(HostObjectHandle object);
  // Runs the routine by name; tells the user when Planora could not run it.
  static void RunRoutine(const char* routineName);
};

PNFC::PluginSupport::PNPluginMenuApp* CreateMenuApp();
