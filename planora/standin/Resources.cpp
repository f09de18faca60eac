
/*
 * Serves a module's resources and string lists from files under the store's folder, with one
 * subfolder per module. ResourceStore loads and caches string lists, picks a resource file by type
 * folder and id, and tracks each handle it hands out until that handle is released. Problems
 * reports handles never released and releases of unknown handles. The three services act for the
 * module that CurrentModules reports as served and use the current host's store and handle table;
 * with no served module they answer nothing.
 */
#include "planora/standin/Resources.h"
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include "planora/contract/Services.h"
#include "planora/standin/Handles.h"
#include "planora/standin/HostService.h"
#include "planora/standin/Modules.h"

namespace standin {

namespace fs = std::filesystem;

namespace {

char EscapedCharacter(char letter) {
  switch (letter) {
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    case '\\':
      return '\\';
    default:
      return '\0';
  }
}

std::string Unescape(std::string_view line) {
  std::string entry;
  entry.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char escaped = line[i] == '\\' && i + 1 < line.size() ? EscapedCharacter(line[i + 1]) : '\0';
    if (escaped != '\0') {
      entry += escaped;
      ++i;
    } else {
      entry += line[i];
    }
  }
  return entry;
}

// A counted string holds at most 255 characters; longer entries are cut.
constexpr std::size_t kCountedStringMaximum = 255;

}  // namespace

std::vector<std::string> SplitLines(std::string_view fileText) {
  std::vector<std::string> lines;
  while (!fileText.empty()) {
    const std::size_t end = fileText.find('\n');
    std::string_view line = fileText.substr(0, end);
    // Strips one carriage return before each newline. A final newline adds no empty line, and
    // empty text gives no lines, so "a\r\n\nb" gives "a", "" and "b".
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    fileText.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string> ParseStringList(std::string_view fileText) {
  std::vector<std::string> entries = SplitLines(fileText);
  for (std::string& entry : entries) entry = Unescape(entry);
  return entries;
}

std::optional<std::string> ResourceTypeFolder(uint32_t type) {
  std::string name;
  // The type's four bytes, highest first, become the folder name.
  for (int shift = 24; shift >= 0; shift -= 8) name += static_cast<char>((type >> shift) & 0xFF);
  // Trailing blanks are trimmed. When all four bytes are blanks, npos + 1 wraps to 0 and the name
  // becomes empty.
  name.erase(name.find_last_not_of(' ') + 1);
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  for (const char c : name)
    if (c <= ' ' || c > '~' || c == '/' || c == '\\') return std::nullopt;
  return name;
}

void ResourceStore::SetFolder(std::filesystem::path folder) {
  folder_ = std::move(folder);
  // The cached lists belong to the old folder, so they are dropped.
  lists_.clear();
}

std::optional<std::string> ResourceStore::StringEntry(const std::string& module, int32_t listId, int32_t index) {
  const ListKey key{module, listId};
  auto found = lists_.find(key);
  if (found == lists_.end()) {
    std::optional<std::vector<std::string>> list;
    std::ifstream file(folder_ / module / ("strings-" + std::to_string(listId) + ".txt"), std::ios::binary);
    if (file) list = ParseStringList(std::string(std::istreambuf_iterator<char>(file), {}));
    // A missing file is cached as nothing too, so it is not looked for again until SetFolder.
    found = lists_.emplace(key, std::move(list)).first;
  }
  const auto& list = found->second;
  // index is 1-based.
  if (!list || index < 1 || static_cast<std::size_t>(index) > list->size()) return std::nullopt;
  return (*list)[static_cast<std::size_t>(index) - 1];
}

namespace {

bool NamesResource(const std::string& fileName, const std::string& id) {
  if (fileName.compare(0, id.size(), id) != 0) return false;
  // For id 12, the names 12, 12.bin and 12-label match, but 123 does not.
  return fileName.size() == id.size() || std::isdigit(static_cast<unsigned char>(fileName[id.size()])) == 0;
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes(std::istreambuf_iterator<char>(file), {});
  // A read error gives nothing rather than a partial text.
  if (file.bad()) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<fs::path> ResourceStore::RawResourceFile(const std::string& module, uint32_t type, int32_t id) const {
  const std::optional<std::string> typeFolder = ResourceTypeFolder(type);
  if (!typeFolder) return std::nullopt;
  std::error_code error;
  // A missing or unreadable type folder gives nothing.
  fs::directory_iterator entries(folder_ / module / *typeFolder, error);
  if (error) return std::nullopt;
  const std::string idText = std::to_string(id);
  std::optional<fs::path> first;
  for (const fs::directory_entry& entry : entries) {
    const fs::path& path = entry.path();
    // Entries whose type cannot be read are skipped as not regular files.
    if (!entry.is_regular_file(error) || !NamesResource(path.filename().string(), idText)) continue;
    // The smallest matching name wins, so the choice does not depend on directory order.
    if (!first || path.filename() < first->filename()) first = path;
  }
  return first;
}

std::optional<std::vector<std::string>> ResourceStore::RoutineNames(const std::string& module) const {
  const std::optional<std::string> text = ReadWholeFile(folder_ / module / "routines.txt");
  if (!text) return std::nullopt;
  // Routine names are the lines as written, with no escapes resolved.
  return SplitLines(*text);
}

void ResourceStore::HandOut(Planora::HostMemoryHandle handle, std::string description) {
  // Handing out the same handle again replaces its description.
  handedOut_[handle] = std::move(description);
}

bool ResourceStore::TakeBack(Planora::HostMemoryHandle handle) {
  // An unknown handle, including one already released, is recorded as an error.
  if (handedOut_.erase(handle) != 0) return true;
  char text[96];
  std::snprintf(text, sizeof text, "release of %p, which is no resource handed out", static_cast<void*>(handle));
  errors_.push_back(text);
  return false;
}

std::vector<std::string> ResourceStore::Problems() const {
  std::vector<std::string> problems;
  // Unreleased handles come first, then the recorded errors.
  for (const auto& [handle, description] : handedOut_) problems.push_back(description + " was not released");
  problems.insert(problems.end(), errors_.begin(), errors_.end());
  return problems;
}

namespace {

std::string DescribeResource(uint32_t type, int32_t id, const std::string& module) {
  return "resource " + ResourceTypeFolder(type).value_or("?") + " " + std::to_string(id) + " of " + module;
}

// A missing resource, or one the stand-in cannot read or hold, answers null.
Planora::HostMemoryHandle PN_CDECL ServeResource(uint32_t type, int32_t resourceId, int32_t /*flag*/) {
  const LoadedModule* served = CurrentModules().Served();
  if (served == nullptr) return nullptr;
  const std::optional<fs::path> file = CurrentResources().RawResourceFile(served->name, type, resourceId);
  if (!file) return nullptr;
  const std::optional<std::string> bytes = ReadWholeFile(*file);
  // Planora tells sizes as 32-bit signed values.
  if (!bytes || bytes->size() > static_cast<std::size_t>(INT32_MAX)) return nullptr;
  // The new handle is recorded as handed out, so Problems reports it until ServeReleaseResource
  // takes it back.
  Planora::HostMemoryHandle handle = CurrentHandles().NewCopy(bytes->data(), static_cast<uint32_t>(bytes->size()));
  CurrentResources().HandOut(handle, DescribeResource(type, resourceId, served->name));
  return handle;
}

// Null is accepted; a handle that is no resource is recorded and left alone.
void PN_CDECL ServeReleaseResource(Planora::HostMemoryHandle handle) {
  if (handle == nullptr) return;
  // The handle is disposed only when the store knew it.
  if (CurrentResources().TakeBack(handle)) CurrentHandles().Dispose(handle);
}

// The caller presets its buffer; whatever is missing leaves it as it was. The
// trailing 1 and the flag mean something to Planora alone: recorded, not used.
void PN_CDECL ServeResourceString(int32_t listId, int32_t index, unsigned char* countedOut, int32_t /*one*/,
                                  int32_t /*flag*/) {
  const LoadedModule* served = CurrentModules().Served();
  if (served == nullptr || countedOut == nullptr) return;
  const std::optional<std::string> entry = CurrentResources().StringEntry(served->name, listId, index);
  if (!entry) return;
  // countedOut must hold 256 bytes for the longest entry: a length byte, then up to 255 bytes,
  // with no terminating zero.
  const std::size_t length = std::min(entry->size(), kCountedStringMaximum);
  countedOut[0] = static_cast<unsigned char>(length);
  std::memcpy(countedOut + 1, entry->data(), length);
}

}  // namespace

void InstallResourceServices(Host& host) {
  InstallService<Planora::Services::GetResource, &ServeResource>(host);
  InstallService<Planora::Services::ReleaseResource, &ServeReleaseResource>(host);
  InstallService<Planora::Services::GetResourceString, &ServeResourceString>(host);
}

}  // namespace standin
