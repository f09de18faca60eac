#pragma once
// Planora's files and folders, on a real folder: the host's run folder. Modules reach
// them through four interfaces (IHostFilePath, IHostFolderPath, IHostTextFile,
// IHostBinaryFile), each with exactly the operations the modules call; any other
// operation stops the run. The file chooser hands out file paths of its own, and the
// XML document reads and writes whole files through this area.
//
// Planora folder kinds are subfolders of the run folder:
//
//   kind 2  ->  <run>/Plug-ins
//
// Every other kind, and every kind while the host has no run folder, is refused, so a
// host that was given no folder never writes anywhere. File names set through a folder
// must be plain names (no separator, not "." or ".."): nothing leaves the run folder.
//
// A text file is written line by line; the stand-in ends each line with "\n". A binary
// file is written byte for byte, or opened for reading (flags 1, 0, 0, 0) and read.
// Opening a file for writing empties it.
//
// A file path answers its full path (absolute), its extension without the dot, its
// name without folder and extension, and a second state whose meaning is Planora's
// own: no file has it until a test gives it to a path (SetSecondState). Its extension
// can be replaced. A folder path answers whether the folder exists. The setting a
// module gives a text file before opening it (operation 38) is logged with its value.
//
// Every open, read, write and close is logged with its path relative to the run
// folder, so tests can read which files were written and in what order. Faults: refuse
// any operation (InterfaceRegistry::RefuseOperation), or fail the opens (for reading
// and for writing) of one file name.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "planora/contract/Interfaces.h"

namespace standin {

class Host;

// What an operation answers when the stand-in cannot do it (Planora's codes are its own).
inline constexpr int32_t kFileOperationFailed = 301;

// The folder that a Planora folder kind stands for, or nothing for a kind the stand-in does not know.
std::optional<std::filesystem::path> FolderOfKind(const std::filesystem::path& runFolder, int32_t folderKind);

struct FileEvent {
  enum class Kind {
    kOpenText,
    kOpenBinary,
    kWriteLine,
    kWriteBytes,
    kClose,
    kOpenForReading,  // a binary file opened for reading
    kReadBytes,
    kReadWhole,   // a whole file read in one go (an XML document)
    kWriteWhole,  // a whole file written in one go (an XML document)
    kSetOption,   // a text file's setting (operation 38), its value the only flag
  };
  Kind kind = Kind::kOpenText;
  std::string path = {};  // relative to the run folder, '/' between its parts
  // The four flags of a binary open.
  std::vector<int32_t> flags = {};
  // A read or write: where and how many bytes (a line without the line end the stand-in adds).
  uint64_t position = 0;
  uint64_t size = 0;
};

class FileArea {
 public:
  FileArea() = default;
  FileArea(const FileArea&) = delete;
  FileArea& operator=(const FileArea&) = delete;

  // Fault injection: opening a file of this name (its last part) answers kFileOperationFailed.
  void FailOpensOf(const std::string& fileName) { failingNames_.insert(fileName); }

  // The second state of a file (IHostFilePath operation 16).
  void SetSecondState(const std::filesystem::path& path, bool on);
  bool HasSecondState(const std::filesystem::path& path) const;

  // What the modules did with files, oldest first. A long run writes far more than
  // anyone reads back, so the log is bounded: of one opening's writes only the first
  // kLoggedWritesPerOpening are logged, and once the log holds kMostLoggedEvents the
  // older half is dropped.
  static constexpr uint64_t kLoggedWritesPerOpening = 64;
  static constexpr std::size_t kMostLoggedEvents = 8192;
  const std::vector<FileEvent>& Log() const { return log_; }
  // The files opened for writing (or written whole), in order, relative to the run folder.
  std::vector<std::string> OpenedForWriting() const;
  // One line per file a module left open; empty when every file was closed.
  std::vector<std::string> Problems() const;

  // Used by the operation tables: the state of each interface object, by its face.
  struct OpenFile {
    std::filesystem::path path;
    std::fstream stream;
    bool forReading = false;
    uint64_t writes = 0;
  };
  std::optional<std::filesystem::path>& PathOf(const void* face) { return paths_[face]; }
  // The path of an object, or null when the object is none of the stand-in's paths.
  const std::optional<std::filesystem::path>* FindPath(const void* face) const;
  std::map<const void*, OpenFile>& OpenFiles() { return openFiles_; }
  bool OpenFails(const std::filesystem::path& path) const { return failingNames_.count(path.filename().string()) != 0; }
  void Record(FileEvent event);

 private:
  // The path a file-path or folder-path object was set to; nothing while it is not set.
  std::map<const void*, std::optional<std::filesystem::path>> paths_;
  // The file each text-file or binary-file object holds open.
  std::map<const void*, OpenFile> openFiles_;
  std::set<std::string> failingNames_;
  std::set<std::filesystem::path> secondState_;
  std::vector<FileEvent> log_;
};

// Offers the four file interfaces on the host's interface entry.
void InstallFileInterfaces(Host& host);

// A file-path object set to path, holding one reference for the module it is handed to.
Planora::IHostFilePath* NewFilePath(Host& host, const std::filesystem::path& path);
// The path a file-path object of the stand-in is set to; nothing for an object that is
// none of its file paths, or one whose path was never set.
std::optional<std::filesystem::path> PathOfFile(Host& host, const Planora::IHostFilePath* file);

// A whole file read or written in one go, refused (FailOpensOf) and logged like any open.
std::optional<std::string> ReadWholeFile(Host& host, const std::filesystem::path& path);
bool WriteWholeFile(Host& host, const std::filesystem::path& path, std::string_view bytes);

// The FileArea of the host alive now (see Host.h): what this area's services work on.
FileArea& CurrentFiles();
// The host's run folder (see Host::SetRunFolder); empty when none is set.
const std::filesystem::path& CurrentRunFolder();

}  // namespace standin
