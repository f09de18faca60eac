#include "planora/standin/Modules.h"

#include <dlfcn.h>

#include "planora/contract/Entry.h"

namespace standin {

namespace {

// Keeps the module on the stack for exactly the length of its call.
class ServedScope {
 public:
  ServedScope(std::vector<LoadedModule*>& stack, LoadedModule& module) : stack_(stack) { stack_.push_back(&module); }
  ~ServedScope() { stack_.pop_back(); }
  ServedScope(const ServedScope&) = delete;
  ServedScope& operator=(const ServedScope&) = delete;

 private:
  std::vector<LoadedModule*>& stack_;
};

}  // namespace

ModuleRegistry::~ModuleRegistry() { UnloadAll(); }

bool ModuleRegistry::Load(const std::string& name, const std::filesystem::path& file, EntryForm form,
                          std::string& error) {
  if (Find(name) != nullptr) {
    error = "a module named " + name + " is already loaded";
    return false;
  }
  dlerror();
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* reason = dlerror();
    error = "cannot load " + file.string() + ": " + (reason != nullptr ? reason : "unknown reason");
    return false;
  }
  void* entry = dlsym(library, Planora::kEntryPointName);
  if (entry == nullptr) {
    dlclose(library);
    error = file.string() + " has no " + Planora::kEntryPointName;
    return false;
  }
  auto module = std::make_unique<LoadedModule>();
  module->name = name;
  module->file = file;
  module->form = form;
  module->library = library;
  module->entry = entry;
  modules_.push_back(std::move(module));
  return true;
}

LoadedModule* ModuleRegistry::Find(const std::string& name) {
  for (const auto& module : modules_)
    if (module->name == name) return module.get();
  return nullptr;
}

std::optional<int32_t> ModuleRegistry::CallLibrary(const std::string& name, int32_t action, intptr_t argument,
                                                   Planora::HostCallback callback) {
  LoadedModule* module = Find(name);
  if (module == nullptr || module->form != EntryForm::kLibrary) return std::nullopt;
  const auto entry = reinterpret_cast<Planora::LibraryEntryFn>(module->entry);
  ServedScope served(stack_, *module);
  return entry(action, argument, &module->userData, callback);
}

void ModuleRegistry::UnloadAll() {
  while (!modules_.empty()) {
    dlclose(modules_.back()->library);
    modules_.pop_back();
  }
}

}  // namespace standin
