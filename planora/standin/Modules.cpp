
/*
 * Owns the loaded modules and makes every call into them. Load opens a file, resolves its entry
 * point and keeps the module in load order with the next plugin ID. Each Call method first checks
 * the module's form, then casts the entry point to that form's function type and runs it through
 * Logged. Logged records the call while the recorder records, keeps the module on the served stack
 * for the length of the call, and runs the after-outermost-call hook once the stack is empty. For
 * routine libraries, CallLibrary passes the user-data word and tracks initialise and terminate,
 * while hooks get a fresh object slot instead.
 */
#include "planora/standin/Modules.h"
#include "planora/contract/Entry.h"
#include "planora/standin/ModuleLibrary.h"
#include "planora/standin/ServiceRecorder.h"

namespace standin {

namespace {

// Routine-library actions that switch LoadedModule::initialised on and off.
constexpr int32_t kActionInitialise = -1;
constexpr int32_t kActionTerminate = -2;

// Query, acquire and release: their argument is a code and their slot holds an object.
bool IsHook(int32_t action) { return action <= -3 && action >= -5; }

// Keeps the module on the stack for exactly the length of its call.
class ServedScope {
 public:
  // Pushed on construction and popped by the destructor, so the stack shrinks back even when the
  // call leaves by an exception.
  ServedScope(std::vector<LoadedModule*>& stack, LoadedModule& module) : stack_(stack) { stack_.push_back(&module); }
  ~ServedScope() { stack_.pop_back(); }
  ServedScope(const ServedScope&) = delete;
  ServedScope& operator=(const ServedScope&) = delete;

 private:
  std::vector<LoadedModule*>& stack_;
};

}  // namespace

// Closing the libraries here means no module outlives the registry that calls it.
ModuleRegistry::~ModuleRegistry() { UnloadAll(); }

bool ModuleRegistry::Load(const std::string& name, const std::filesystem::path& file, EntryForm form,
                          std::string& error) {
  // Names must be unique; this is checked before the file is opened, so a duplicate never reaches
  // the loader.
  if (Find(name) != nullptr) {
    error = "a module named " + name + " is already loaded";
    return false;
  }
  std::string reason;
  void* library = OpenModuleLibrary(file, reason);
  if (library == nullptr) {
    error = "cannot load " + file.string() + ": " + reason;
    return false;
  }
  void* entry = FindModuleSymbol(library, Planora::kEntryPointName);
  if (entry == nullptr) {
    // The library opened above is closed again, so a file without the entry point leaves nothing
    // loaded.
    CloseModuleLibrary(library);
    error = file.string() + " has no " + Planora::kEntryPointName;
    return false;
  }
  auto module = std::make_unique<LoadedModule>();
  module->name = name;
  module->file = file;
  module->form = form;
  module->library = library;
  module->entry = entry;
  // The ID is one more than the number of modules loaded so far: the third module loaded gets 3.
  // Modules are only ever removed all together, so IDs never repeat.
  module->pluginId = static_cast<int16_t>(modules_.size() + 1);
  modules_.push_back(std::move(module));
  return true;
}

LoadedModule* ModuleRegistry::Find(const std::string& name) {
  for (const auto& module : modules_)
    if (module->name == name) return module.get();
  return nullptr;
}

// The pointers stay valid as long as the registry keeps its modules, which is until UnloadAll.
std::vector<LoadedModule*> ModuleRegistry::Loaded() const {
  std::vector<LoadedModule*> loaded;
  for (const auto& module : modules_) loaded.push_back(module.get());
  return loaded;
}

std::optional<int32_t> ModuleRegistry::CallLibrary(const std::string& name, int32_t action, intptr_t argument,
                                                   Planora::HostCallback callback) {
  LoadedModule* module = Find(name);
  if (module == nullptr) return std::nullopt;
  return CallLibrary(*module, action, argument, callback);
}

std::optional<int32_t> ModuleRegistry::CallLibrary(LoadedModule& module, int32_t action, intptr_t argument,
                                                   Planora::HostCallback callback) {
  // A hook's slot is a local that starts at 0 and is dropped after the call, so a hook never sees
  // or changes the user-data word.
  if (IsHook(action)) {
    intptr_t objectSlot = 0;
    return Call(module, action, argument, &objectSlot, callback);
  }
  // Marked before the call, so that the library's own routine calls during its
  // initialisation do not initialise it again.
  if (action == kActionInitialise) module.initialised = true;
  const std::optional<int32_t> answer = Call(module, action, argument, &module.userData, callback);
  // Cleared only after terminate returns, so the library still counts as initialised while it
  // terminates.
  if (action == kActionTerminate) module.initialised = false;
  return answer;
}

std::optional<int32_t> ModuleRegistry::CallHook(const std::string& name, int32_t action, int32_t code,
                                                intptr_t* objectSlot, Planora::HostCallback callback) {
  LoadedModule* module = Find(name);
  // Refuses any action that is not a hook, even when the module exists.
  if (module == nullptr || !IsHook(action)) return std::nullopt;
  return Call(*module, action, code, objectSlot, callback);
}

template <class Enter>
int32_t ModuleRegistry::Logged(LoadedModule& module, int32_t action, Enter&& enter) {
  // Kept only while a test records, like the services: a long run keeps nothing per call.
  const bool kept = CurrentRecorder().IsRecording();
  // The position is saved before the call, because nested calls append their own entries
  // meanwhile.
  const std::size_t logged = log_.size();
  // The depth is the stack size before the push: 0 for a call from outside, 1 for a call made from
  // inside a module call.
  if (kept) log_.push_back({module.name, action, stack_.size(), std::nullopt});
  int32_t answer = 0;
  {
    ServedScope served(stack_, module);
    answer = enter();
  }
  if (kept) log_[logged].answer = answer;
  // Runs after the scope has popped, so only the outermost call sees an empty stack. Module calls
  // made by the hook run it again when they return; DeliverSelectionChanges guards itself against
  // that.
  if (stack_.empty() && afterOutermostCall_) afterOutermostCall_();
  return answer;
}

std::optional<int32_t> ModuleRegistry::Call(LoadedModule& module, int32_t action, intptr_t argument, intptr_t* slot,
                                            Planora::HostCallback callback) {
  // The form check keeps the entry point from being cast to a function type it does not have.
  if (module.form != EntryForm::kLibrary) return std::nullopt;
  const auto entry = reinterpret_cast<Planora::LibraryEntryFn>(module.entry);
  return Logged(module, action, [&] { return entry(action, argument, slot, callback); });
}

std::optional<int32_t> ModuleRegistry::CallParametric(LoadedModule& module, int32_t event, Planora::HostHandle object,
                                                      intptr_t argument, Planora::HostCallback callback) {
  if (module.form != EntryForm::kParametric) return std::nullopt;
  const auto entry = reinterpret_cast<Planora::ParametricEntryFn>(module.entry);
  // A parametric module's user-data word is kept across all its calls, whatever object each call
  // is about.
  return Logged(module, event, [&] { return entry(event, object, argument, &module.userData, callback); });
}

std::optional<int32_t> ModuleRegistry::CallTool(LoadedModule& module, int32_t message, intptr_t argument1,
                                                intptr_t argument2, Planora::HostCallback callback) {
  if (module.form != EntryForm::kTool) return std::nullopt;
  const auto entry = reinterpret_cast<Planora::ToolEntryFn>(module.entry);
  return Logged(module, message, [&] { return entry(message, argument1, argument2, &module.userData, callback); });
}

std::optional<int32_t> ModuleRegistry::CallMenu(LoadedModule& module, int32_t action, intptr_t argument,
                                                Planora::HostCallback callback) {
  if (module.form != EntryForm::kMenu) return std::nullopt;
  const auto entry = reinterpret_cast<Planora::MenuEntryFn>(module.entry);
  return Logged(module, action, [&] { return entry(action, argument, &module.userData, callback); });
}

LoadedModule* ModuleRegistry::FindByPluginId(int16_t pluginId) {
  for (const auto& module : modules_)
    if (module->pluginId == pluginId) return module.get();
  return nullptr;
}

// The kind is matched against the module's name, and only parametric modules are considered.
LoadedModule* ModuleRegistry::ServingKind(const std::string& kindName) {
  for (const auto& module : modules_)
    if (module->form == EntryForm::kParametric && module->name == kindName) return module.get();
  return nullptr;
}

void ModuleRegistry::UnloadAll() {
  while (!modules_.empty()) {
    // Each library is closed before its LoadedModule is destroyed, latest loaded first.
    CloseModuleLibrary(modules_.back()->library);
    modules_.pop_back();
  }
}

}  // namespace standin
