#include "planora/standin/ModuleLibrary.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace standin {

#ifdef _WIN32

const char* const kModuleFileExtension = ".dll";

namespace {

std::string LastErrorText() {
  const DWORD code = GetLastError();
  char* text = nullptr;
  const DWORD length =
      FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string reason = length != 0 ? std::string(text, length) : "error " + std::to_string(code);
  LocalFree(text);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.')) reason.pop_back();
  return reason;
}

}  // namespace

void* OpenModuleLibrary(const std::filesystem::path& file, std::string& error) {
  // The loader takes a relative name for one to search for, and forward slashes not
  // at all: it is handed the full path with the system's separators. The module's
  // own folder is then the first place its dependencies are looked for.
  std::error_code ignored;
  const std::filesystem::path full = std::filesystem::absolute(file, ignored).make_preferred();
  HMODULE library = LoadLibraryExW(full.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (library == nullptr) error = LastErrorText();
  return reinterpret_cast<void*>(library);
}

void* FindModuleSymbol(void* library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void CloseModuleLibrary(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }

#else

const char* const kModuleFileExtension = ".so";

void* OpenModuleLibrary(const std::filesystem::path& file, std::string& error) {
  dlerror();
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* reason = dlerror();
    error = reason != nullptr ? reason : "unknown reason";
  }
  return library;
}

void* FindModuleSymbol(void* library, const char* name) { return dlsym(library, name); }

void CloseModuleLibrary(void* library) { dlclose(library); }

#endif

}  // namespace standin
