#include "planora/standin/Host.h"

#include <cstdio>
#include <cstdlib>

#include "planora/standin/CodedServices.h"
#include "planora/standin/DrawingServices.h"
#include "planora/standin/HostService.h"
#include "planora/standin/LibraryRoutines.h"
#include "planora/standin/NumberServices.h"
#include "planora/standin/TextServices.h"

namespace standin {

namespace {

// Set by the constructor and cleared by the destructor; while it is null, Current() aborts.
Host* gCurrentHost = nullptr;

void* PN_CDECL LookupOfCurrentHost(int32_t number) { return Host::Current().LookupService(number); }

}  // namespace

Host::Host() {
  // Only one host may exist at a time, because services find their state through this single
  // pointer.
  if (gCurrentHost != nullptr) {
    std::fprintf(stderr, "stand-in host: a second host was made while one is alive\n");
    std::abort();
  }
  gCurrentHost = this;
  // This record must exist before any install: Callback() answers the front record. unique_ptr
  // keeps each record at a fixed address as the vector grows.
  callbacks_.push_back(
      std::make_unique<Planora::HostCallbackRecord>(Planora::HostCallbackRecord{&LookupOfCurrentHost}));
  // SetService overwrites a slot, so when two areas install the same number, the later install
  // wins.
  InstallCodedServices(*this);
  InstallMemoryServices(*this);
  InstallHandleServices(*this);
  InstallResourceServices(*this);
  InstallTextServices(*this);
  InstallSettingsServices(*this);
  InstallNumberServices(*this);
  InstallFileInterfaces(*this);
  InstallFileChooser(*this);
  InstallXMLDocument(*this);
  InstallAlertServices(*this);
  InstallDialogServices(*this);
  InstallLibraryRoutineServices(*this);
  InstallDrawingServices(*this);
  InstallParametricModuleServices(*this);
  InstallToolServices(*this);
  InstallMenuModuleServices(*this);
}

Host::~Host() {
  // Modules are unloaded while gCurrentHost still points here, so services they call during
  // unloading still find this host.
  modules_.UnloadAll();
  gCurrentHost = nullptr;
}

Host& Host::Current() {
  if (gCurrentHost == nullptr) {
    std::fprintf(stderr, "stand-in host: a service was called while no host is alive\n");
    std::abort();
  }
  return *gCurrentHost;
}

Planora::HostCallback Host::Callback() { return callbacks_.front().get(); }

// Each call makes a record with its own address that uses the same lookup as the first.
Planora::HostCallback Host::NewCallback() {
  callbacks_.push_back(
      std::make_unique<Planora::HostCallbackRecord>(Planora::HostCallbackRecord{&LookupOfCurrentHost}));
  return callbacks_.back().get();
}

void* Host::LookupService(int32_t number) const {
  // Negative and out-of-range numbers find nothing, as do slots in range that were never set.
  if (number < 0 || static_cast<std::size_t>(number) >= services_.size()) return nullptr;
  return services_[static_cast<std::size_t>(number)];
}

void Host::SetService(int32_t number, void* function) {
  // No service of Planora's has a negative number: a lookup of one finds nothing.
  if (number < 0) return;
  const auto at = static_cast<std::size_t>(number);
  // The table grows on demand and fills with null: setting service 383 in a table of 10 slots
  // makes it 384 long.
  if (at >= services_.size()) services_.resize(at + 1, nullptr);
  services_[at] = function;
}

void Host::RemoveService(int32_t number) {
  // The slot only becomes null; the table never shrinks.
  if (number >= 0 && static_cast<std::size_t>(number) < services_.size())
    services_[static_cast<std::size_t>(number)] = nullptr;
}

std::vector<std::string> Host::LedgerProblems() const {
  // Problems come in a fixed order: interfaces, memory, handles, resources, dialogs, files,
  // drawing, then the update switches.
  std::vector<std::string> problems = interfaces_.Problems();
  const std::vector<std::string> memory = memory_.Problems();
  problems.insert(problems.end(), memory.begin(), memory.end());
  const std::vector<std::string> handles = handles_.Problems();
  problems.insert(problems.end(), handles.begin(), handles.end());
  const std::vector<std::string> resources = resources_.Problems();
  problems.insert(problems.end(), resources.begin(), resources.end());
  const std::vector<std::string> dialogs = dialogs_.Problems();
  problems.insert(problems.end(), dialogs.begin(), dialogs.end());
  const std::vector<std::string> files = files_.Problems();
  problems.insert(problems.end(), files.begin(), files.end());
  const std::vector<std::string>& drawing = drawing_.Problems();
  problems.insert(problems.end(), drawing.begin(), drawing.end());
  // A non-zero depth means updates were switched off more often than on.
  if (const int32_t depth = drawing_.UpdatesOffDepth(); depth != 0)
    problems.push_back("updates: switched off " + std::to_string(depth) + " time(s) more than switched on");
  if (const int32_t extra = drawing_.UnmatchedSwitchOns(); extra != 0)
    problems.push_back("updates: switched on " + std::to_string(extra) + " time(s) while they were on");
  return problems;
}

// ---- The areas' accessors: the one place that knows the whole host ----------------

InterfaceRegistry& CurrentInterfaces() { return Host::Current().Interfaces(); }
// Each accessor aborts through Current() when no host is alive.
DialogArea& CurrentDialogs() { return Host::Current().Dialogs(); }
ModuleRegistry& CurrentModules() { return Host::Current().Modules(); }
HandleTable& CurrentHandles() { return Host::Current().Handles(); }
DrawingModel& CurrentDrawing() { return Host::Current().Drawing(); }
SettingsStore& CurrentSettings() { return Host::Current().Settings(); }
FileChooserArea& CurrentFileChooser() { return Host::Current().FileChooser(); }
FileArea& CurrentFiles() { return Host::Current().Files(); }
AllocationLedger& CurrentMemory() { return Host::Current().Memory(); }
RelationLog& CurrentRelations() { return Host::Current().Relations(); }
ServiceRecorder& CurrentRecorder() { return Host::Current().Recorder(); }
KindProperties& CurrentProperties() { return Host::Current().Properties(); }
ToolArea& CurrentTool() { return Host::Current().Tool(); }
XMLArea& CurrentXML() { return Host::Current().XML(); }
AlertArea& CurrentAlerts() { return Host::Current().Alerts(); }
ResourceStore& CurrentResources() { return Host::Current().Resources(); }
NotificationArea& CurrentNotifications() { return Host::Current().Notifications(); }
const std::filesystem::path& CurrentRunFolder() { return Host::Current().RunFolder(); }

// A free function, so a file can set a service on a Host without calling the member itself.
void SetHostService(Host& host, int32_t number, void* function) { host.SetService(number, function); }

}  // namespace standin
