#pragma once
// Planora's resources per module, read from a resources folder: resources/<module>/.
// The formats are written down in resources/README.md:
//  - string lists: strings-<listId>.txt, one entry per line from index 1;
//  - raw resources: <TYPE>/<id>..., the file's bytes as they are, TYPE the four
//    characters of the type with trailing blanks dropped ('BIN ' -> BIN/11000.pst);
//  - a routine library's routine names: routines.txt, one per line from index 0.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "planora/contract/Records.h"

namespace standin {

class Host;

// The entries of a string-list file, in order: lines split at a line feed (a carriage
// return before it is dropped), then the escapes \n, \r, \t and \\ replaced; any other
// backslash stays as it is. A last line break ends the last entry and adds none.
std::vector<std::string> ParseStringList(std::string_view fileText);

// The lines of a file of names: split at a line feed, a carriage return before it
// dropped; a last line break adds no empty line. Nothing is unescaped.
std::vector<std::string> SplitLines(std::string_view fileText);

// The folder name of a resource type: its four characters, first from the most
// significant byte, with trailing blanks dropped; nothing when a character could not
// stand in a folder name (a control character, a separator, a blank inside).
std::optional<std::string> ResourceTypeFolder(uint32_t type);

class ResourceStore {
 public:
  void SetFolder(std::filesystem::path folder);
  const std::filesystem::path& Folder() const { return folder_; }

  // The entry index (from 1) of string list listId of the module, or nothing when the
  // file or the entry is missing.
  std::optional<std::string> StringEntry(const std::string& module, int32_t listId, int32_t index);

  // The file of raw resource (type, id) of the module: the first file, by name, of
  // <module>/<TYPE>/ whose name is the id alone or the id followed by a character that
  // is no digit. Nothing when there is none. Read afresh on every request.
  std::optional<std::filesystem::path> RawResourceFile(const std::string& module, uint32_t type, int32_t id) const;

  // The routine names of a routine library by index, from <module>/routines.txt;
  // nothing when the module has no such file.
  std::optional<std::vector<std::string>> RoutineNames(const std::string& module) const;

  // Resource handles handed out by service 385 and not yet released by 386.
  void HandOut(Planora::HostMemoryHandle handle, std::string description);
  // False (and recorded) for a handle that 385 did not hand out or that was released before.
  bool TakeBack(Planora::HostMemoryHandle handle);
  // One line per resource not released and per bad release; empty when all went back.
  std::vector<std::string> Problems() const;

 private:
  using ListKey = std::pair<std::string, int32_t>;
  std::filesystem::path folder_;
  // Lists already read, a missing file included; dropped when the folder changes.
  std::map<ListKey, std::optional<std::vector<std::string>>> lists_;
  std::map<Planora::HostMemoryHandle, std::string> handedOut_;
  std::vector<std::string> errors_;
};

// Installs services 385 and 386 (raw resources as memory handles; sizes through 383)
// and 387 (entries of string lists), for the module being served.
void InstallResourceServices(Host& host);

// The ResourceStore of the host alive now (see Host.h): what this area's services work on.
ResourceStore& CurrentResources();

}  // namespace standin
