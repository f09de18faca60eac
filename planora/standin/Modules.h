#pragma once
// The modules the stand-in has loaded, and the stack of modules being served.
// Planora's services receive no word about their caller, so whatever belongs to a
// module (its resources, its user-data word) is found through the module at the top
// of the stack: pushed before its plugin_main is called, popped after, so a nested
// call serves the inner module and then the outer one again.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "planora/contract/Callback.h"
#include "planora/contract/Records.h"

namespace standin {

// The form of a module's plugin_main. A parametric module serves the object kind
// named as the module, as Planora names such a plug-in after its kind.
enum class EntryForm { kLibrary, kParametric, kTool, kMenu };

struct LoadedModule {
  std::string name;  // its folder under resources/
  std::filesystem::path file;
  EntryForm form = EntryForm::kLibrary;
  void* library = nullptr;
  void* entry = nullptr;
  // Planora's ID of the module (service 277): 1 for the first module loaded, and so on.
  int16_t pluginId = 0;
  // The word Planora keeps for the module between calls; its address goes with every
  // call of a routine library but the hooks (-3, -4, -5), which get an object slot.
  intptr_t userData = 0;
  // A routine library between its initialise (-1) and its terminate (-2).
  bool initialised = false;
};

// One call of a module, as the log keeps it.
struct ModuleCall {
  std::string module;
  int32_t action = 0;  // the event, for a parametric module; the message, for a tool
  // How many module calls were running when this one began (0 for a call from outside).
  std::size_t depth = 0;
  std::optional<int32_t> answer;  // nothing while it runs
};

class ModuleRegistry {
 public:
  ModuleRegistry() = default;
  ~ModuleRegistry();
  ModuleRegistry(const ModuleRegistry&) = delete;
  ModuleRegistry& operator=(const ModuleRegistry&) = delete;

  // Loads the file (see ModuleLibrary.h) and resolves plugin_main. False,
  // with the reason in error, when the name is taken or the file is no module.
  bool Load(const std::string& name, const std::filesystem::path& file, EntryForm form, std::string& error);
  LoadedModule* Find(const std::string& name);

  // Calls a routine library's plugin_main with the action, the argument and its
  // user-data word; nothing when no library of that name is loaded. A hook (-3, -4,
  // -5) gets an object slot of its own that starts empty, never the user-data word.
  std::optional<int32_t> CallLibrary(const std::string& name, int32_t action, intptr_t argument,
                                     Planora::HostCallback callback);
  std::optional<int32_t> CallLibrary(LoadedModule& module, int32_t action, intptr_t argument,
                                     Planora::HostCallback callback);
  // Calls a hook of a routine library with its code and Planora's object slot (which may be null).
  std::optional<int32_t> CallHook(const std::string& name, int32_t action, int32_t code, intptr_t* objectSlot,
                                  Planora::HostCallback callback);

  // Calls a parametric module's plugin_main with an event for one object and its
  // user-data word; nothing when the module is not parametric.
  std::optional<int32_t> CallParametric(LoadedModule& module, int32_t event, Planora::HostHandle object,
                                        intptr_t argument, Planora::HostCallback callback);
  // Sends a tool module a message with its two arguments and its user-data word;
  // nothing when the module is not a tool.
  std::optional<int32_t> CallTool(LoadedModule& module, int32_t message, intptr_t argument1, intptr_t argument2,
                                  Planora::HostCallback callback);

  // Calls a menu module's plugin_main with an action, its argument and the module's
  // user-data word; nothing when the module is not a menu module.
  std::optional<int32_t> CallMenu(LoadedModule& module, int32_t action, intptr_t argument,
                                  Planora::HostCallback callback);
  LoadedModule* FindByPluginId(int16_t pluginId);

  // Run whenever the outermost module call has returned: Planora's moment to deliver
  // what the call set off (see MenuModules.h).
  void SetAfterOutermostCall(std::function<void()> hook) { afterOutermostCall_ = std::move(hook); }

  // The parametric module that serves the kind, or null.
  LoadedModule* ServingKind(const std::string& kindName);

  // The loaded modules, in the order they were loaded.
  std::vector<LoadedModule*> Loaded() const;
  // Every call of a module made while the host's recorder records (see ServiceRecorder.h),
  // in the order the calls began.
  const std::vector<ModuleCall>& CallLog() const { return log_; }

  // The module being served, or null between calls.
  const LoadedModule* Served() const { return stack_.empty() ? nullptr : stack_.back(); }
  std::size_t Depth() const { return stack_.size(); }

  // Unloads every module, latest first.
  void UnloadAll();

 private:
  std::optional<int32_t> Call(LoadedModule& module, int32_t action, intptr_t argument, intptr_t* slot,
                              Planora::HostCallback callback);
  // Logs the call and keeps the module served while enter runs.
  template <class Enter>
  int32_t Logged(LoadedModule& module, int32_t action, Enter&& enter);

  std::vector<std::unique_ptr<LoadedModule>> modules_;
  std::vector<LoadedModule*> stack_;
  std::vector<ModuleCall> log_;
  std::function<void()> afterOutermostCall_;
};

// The ModuleRegistry of the host alive now (see Host.h): what this area's services work on.
ModuleRegistry& CurrentModules();

}  // namespace standin
