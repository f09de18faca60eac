#pragma once
// The modules the stand-in has loaded, and the stack of modules being served.
// Planora's services receive no word about their caller, so whatever belongs to a
// module (its resources, its user-data word) is found through the module at the top
// of the stack: pushed before its plugin_main is called, popped after, so a nested
// call serves the inner module and then the outer one again.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "planora/contract/Callback.h"

namespace standin {

// The form of a module's plugin_main. Only routine libraries are called so far.
enum class EntryForm { kLibrary };

struct LoadedModule {
  std::string name;  // its folder under resources/
  std::filesystem::path file;
  EntryForm form = EntryForm::kLibrary;
  void* library = nullptr;
  void* entry = nullptr;
  // The word Planora keeps for the module between calls; its address goes with every call.
  intptr_t userData = 0;
};

class ModuleRegistry {
 public:
  ModuleRegistry() = default;
  ~ModuleRegistry();
  ModuleRegistry(const ModuleRegistry&) = delete;
  ModuleRegistry& operator=(const ModuleRegistry&) = delete;

  // Loads the file (dlopen, RTLD_NOW | RTLD_LOCAL) and resolves plugin_main. False,
  // with the reason in error, when the name is taken or the file is no module.
  bool Load(const std::string& name, const std::filesystem::path& file, EntryForm form, std::string& error);
  LoadedModule* Find(const std::string& name);

  // Calls a routine library's plugin_main with the action, the argument and its
  // user-data word; nothing when no library of that name is loaded.
  std::optional<int32_t> CallLibrary(const std::string& name, int32_t action, intptr_t argument,
                                     Planora::HostCallback callback);

  // The module being served, or null between calls.
  const LoadedModule* Served() const { return stack_.empty() ? nullptr : stack_.back(); }
  std::size_t Depth() const { return stack_.size(); }

  // Unloads every module, latest first.
  void UnloadAll();

 private:
  std::vector<std::unique_ptr<LoadedModule>> modules_;
  std::vector<LoadedModule*> stack_;
};

}  // namespace standin
