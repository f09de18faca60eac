#pragma once
// The stand-in host: Planora's place-holder for tests and the runner. It is plain
// data grouped by area of the platform; the services that modules call are small
// functions (one file per area) that reach this data through Host::Current(),
// since Planora's services receive no context of their own.
//
// A service file reaches its own area through the accessor its area's header declares
// (CurrentDialogs() in Dialogs.h, CurrentInterfaces() in Interfaces.h, ...), and so
// includes that header alone. This header is for those that need the whole host: the
// tests and the runner that make one, and the few service files that work across
// areas (tool sessions, menu modules, library routines, parametric modules, and the
// file chooser and the XML document, which hand out and read the paths of the files'
// area) or are handed the host (the drawing's services, its reading and writing, and
// the files).
//
// A new host offers its own services (326, 375-387, 503, 504, 667, 969, the alerts
// 991, 993, 995) and interfaces (IHostServices, IHostAllocator, IHostFilePath,
// IHostFolderPath, IHostTextFile, IHostBinaryFile, IHostFileChooser, IHostXMLDocument),
// a drawing with its services (DrawingServices.h), the services of parametric modules
// with their regeneration (ParametricModules.h), the services of tool modules
// (Tools.h), and the services of menu modules with the selection message
// (MenuModules.h); everything else is missing until a test installs it. Alerts and
// file dialogs are answered from scripts. Tests replace or remove any service, refuse
// any interface or operation, fail allocations and file opens.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "planora/contract/Callback.h"
#include "planora/standin/Dialogs.h"
#include "planora/standin/Drawing.h"
#include "planora/standin/FileChooser.h"
#include "planora/standin/Files.h"
#include "planora/standin/Handles.h"
#include "planora/standin/Interfaces.h"
#include "planora/standin/LibraryRoutines.h"
#include "planora/standin/Memory.h"
#include "planora/standin/MenuModules.h"
#include "planora/standin/Modules.h"
#include "planora/standin/ParametricModules.h"
#include "planora/standin/RelationRequests.h"
#include "planora/standin/Resources.h"
#include "planora/standin/ScriptedAlerts.h"
#include "planora/standin/ServiceRecorder.h"
#include "planora/standin/Settings.h"
#include "planora/standin/Tools.h"
#include "planora/standin/XMLDocument.h"

namespace standin {

class Host {
 public:
  // The host of this process while it lives: one at a time.
  Host();
  // Unloads the modules first, while their services can still reach the host.
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  static Host& Current();

  // The callback record that modules receive. Further records answer the same
  // services; a nested call can be given one, to tell the two calls apart.
  Planora::HostCallback Callback();
  Planora::HostCallback NewCallback();

  // Numbered services: what the lookup answers. A removed service answers null.
  void* LookupService(int32_t number) const;
  void SetService(int32_t number, void* function);
  void RemoveService(int32_t number);

  ServiceRecorder& Recorder() { return recorder_; }
  AllocationLedger& Memory() { return memory_; }
  HandleTable& Handles() { return handles_; }
  InterfaceRegistry& Interfaces() { return interfaces_; }
  ResourceStore& Resources() { return resources_; }
  ModuleRegistry& Modules() { return modules_; }
  SettingsStore& Settings() { return settings_; }
  FileArea& Files() { return files_; }
  DrawingModel& Drawing() { return drawing_; }
  AlertArea& Alerts() { return alerts_; }
  // Dialogs: their layouts, runs and the script of what a user does in them.
  DialogArea& Dialogs() { return dialogs_; }
  FileChooserArea& FileChooser() { return fileChooser_; }
  XMLArea& XML() { return xml_; }
  // The relation requests modules sent (326 with code 3463), in order.
  RelationLog& Relations() { return relations_; }
  // What parametric modules told the property services.
  KindProperties& Properties() { return properties_; }
  // The mode bar, message line, pointer and feedback of tool modules.
  ToolArea& Tool() { return tool_; }
  // The messages menu modules registered for, and the selection message's delivery.
  NotificationArea& Notifications() { return notifications_; }
  // The routines modules asked to run by name (service 667), in order.
  std::vector<RoutineRequest>& RoutineRequests() { return routineRequests_; }

  // The folder in which the run's files are written; Planora's folder kinds are
  // folders inside it (see Files.h). Without one no file is written.
  void SetRunFolder(std::filesystem::path folder) { runFolder_ = std::move(folder); }
  const std::filesystem::path& RunFolder() const { return runFolder_; }

  // The ledgers: references not released, blocks not freed, resources not released,
  // files left open, updates left switched off (or switched on twice), frees and
  // releases that went wrong, resets of objects the drawing no longer holds. Empty when
  // everything that was taken was given back correctly.
  std::vector<std::string> LedgerProblems() const;

 private:
  // Looked up on every call a module makes: indexed by the service's number (Planora's
  // numbers are small and dense). A removed or unknown service is a null entry.
  std::vector<void*> services_;
  std::vector<std::unique_ptr<Planora::HostCallbackRecord>> callbacks_;
  ServiceRecorder recorder_;
  AllocationLedger memory_;
  HandleTable handles_;
  InterfaceRegistry interfaces_;
  ResourceStore resources_;
  ModuleRegistry modules_;
  SettingsStore settings_;
  FileArea files_;
  std::filesystem::path runFolder_;
  AlertArea alerts_;
  DialogArea dialogs_;
  FileChooserArea fileChooser_;
  XMLArea xml_;
  RelationLog relations_;
  KindProperties properties_;
  ToolArea tool_;
  NotificationArea notifications_;
  std::vector<RoutineRequest> routineRequests_;
  // After the handle table: the drawing's objects are handles of it.
  DrawingModel drawing_{handles_};
};

}  // namespace standin
