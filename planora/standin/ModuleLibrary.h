#pragma once
// Opening a module file and finding its entry point: the one place where the stand-in
// meets the operating system's loader (dlopen on Linux, LoadLibrary on Windows).

#include <filesystem>
#include <string>

namespace standin {

// What a module file's name ends in on this system.
extern const char* const kModuleFileExtension;

// The loaded library, or null with the loader's reason in error. On Linux the module's
// symbols are bound now and kept to itself (RTLD_NOW | RTLD_LOCAL).
void* OpenModuleLibrary(const std::filesystem::path& file, std::string& error);
// The address of the exported symbol, or null.
void* FindModuleSymbol(void* library, const char* name);
void CloseModuleLibrary(void* library);

}  // namespace standin
