#pragma once
// Planora's resources per module, read from a resources folder: resources/<module>/.
// String lists are text files, strings-<listId>.txt, one entry per line from index 1;
// the format is written down in resources/README.md.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace standin {

class Host;

// The entries of a string-list file, in order: lines split at a line feed (a carriage
// return before it is dropped), then the escapes \n, \r, \t and \\ replaced; any other
// backslash stays as it is. A last line break ends the last entry and adds none.
std::vector<std::string> ParseStringList(std::string_view fileText);

class ResourceStore {
 public:
  void SetFolder(std::filesystem::path folder);
  const std::filesystem::path& Folder() const { return folder_; }

  // The entry index (from 1) of string list listId of the module, or nothing when the
  // file or the entry is missing.
  std::optional<std::string> StringEntry(const std::string& module, int32_t listId, int32_t index);

 private:
  using ListKey = std::pair<std::string, int32_t>;
  std::filesystem::path folder_;
  // Lists already read, a missing file included; dropped when the folder changes.
  std::map<ListKey, std::optional<std::vector<std::string>>> lists_;
};

// Installs service 387: entries of the string lists of the module being served.
void InstallResourceServices(Host& host);

}  // namespace standin
