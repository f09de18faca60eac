#include "planora/standin/Resources.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "planora/contract/Services.h"
#include "planora/standin/Host.h"
#include "planora/standin/HostService.h"
#include "planora/standin/Modules.h"

namespace standin {

namespace {

char EscapedCharacter(char letter) {
  switch (letter) {
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case '\\': return '\\';
    default: return '\0';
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

std::vector<std::string> ParseStringList(std::string_view fileText) {
  std::vector<std::string> entries;
  while (!fileText.empty()) {
    const std::size_t end = fileText.find('\n');
    std::string_view line = fileText.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    entries.push_back(Unescape(line));
    if (end == std::string_view::npos) break;
    fileText.remove_prefix(end + 1);
  }
  return entries;
}

void ResourceStore::SetFolder(std::filesystem::path folder) {
  folder_ = std::move(folder);
  lists_.clear();
}

std::optional<std::string> ResourceStore::StringEntry(const std::string& module, int32_t listId, int32_t index) {
  const ListKey key{module, listId};
  auto found = lists_.find(key);
  if (found == lists_.end()) {
    std::optional<std::vector<std::string>> list;
    std::ifstream file(folder_ / module / ("strings-" + std::to_string(listId) + ".txt"), std::ios::binary);
    if (file) list = ParseStringList(std::string(std::istreambuf_iterator<char>(file), {}));
    found = lists_.emplace(key, std::move(list)).first;
  }
  const auto& list = found->second;
  if (!list || index < 1 || static_cast<std::size_t>(index) > list->size()) return std::nullopt;
  return (*list)[static_cast<std::size_t>(index) - 1];
}

namespace {

// The caller presets its buffer; whatever is missing leaves it as it was. The
// trailing 1 and the flag mean something to Planora alone: recorded, not used.
void PN_CDECL ServeResourceString(int32_t listId, int32_t index, unsigned char* countedOut, int32_t /*one*/,
                                  int32_t /*flag*/) {
  Host& host = Host::Current();
  const LoadedModule* served = host.Modules().Served();
  if (served == nullptr || countedOut == nullptr) return;
  const std::optional<std::string> entry = host.Resources().StringEntry(served->name, listId, index);
  if (!entry) return;
  const std::size_t length = std::min(entry->size(), kCountedStringMaximum);
  countedOut[0] = static_cast<unsigned char>(length);
  std::memcpy(countedOut + 1, entry->data(), length);
}

}  // namespace

void InstallResourceServices(Host& host) {
  InstallService<Planora::Services::GetResourceString, &ServeResourceString>(host);
}

}  // namespace standin
