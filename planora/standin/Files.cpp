/*
 * Backs Planora's path, folder, text file and binary file interfaces with the real file system.
 * Path and folder objects hold an optional path in the current FileArea, keyed by their face. File
 * objects open real streams that are stored in the area's open files under their own face. A path
 * must be set before a file object can open it, a file must be open before it can be written or
 * read, and closing removes it. Files still open are reported by Problems. Each operation first
 * asks Refused about its slot, and openings, writes, reads and closings are logged with paths
 * relative to the run folder.
 */
#include "planora/standin/Files.h"

#include <array>
#include <cstring>
#include <iterator>
#include <limits>
#include <system_error>
#include <utility>

#include "planora/contract/Interfaces.h"
#include "planora/standin/Host.h"
#include "planora/standin/InterfaceTables.h"
#include "planora/standin/InterfaceTexts.h"
#include "planora/standin/Interfaces.h"

namespace standin {

namespace fs = std::filesystem;
using Planora::IHostBinaryFile;
using Planora::IHostFilePath;
using Planora::IHostFolderPath;
using Planora::IHostTextFile;

std::optional<fs::path> FolderOfKind(const fs::path& runFolder, int32_t folderKind) {
  // Without a run folder no kind resolves. Kind 2 is the only one known, and it maps to the
  // Plug-ins folder under the run folder.
  if (runFolder.empty()) return std::nullopt;
  switch (folderKind) {
    case 2:
      return runFolder / "Plug-ins";
    default:
      return std::nullopt;
  }
}

namespace {

// One spelling per file, whichever way its path was given.
fs::path Canonical(const fs::path& path) { return fs::absolute(path).lexically_normal(); }

}  // namespace

// Lists the openings for writing and the whole-file writes, in log order. Openings for reading are
// not included. Since Record trims the log, the oldest entries may be gone.
std::vector<std::string> FileArea::OpenedForWriting() const {
  std::vector<std::string> opened;
  for (const FileEvent& event : log_)
    if (event.kind == FileEvent::Kind::kOpenText || event.kind == FileEvent::Kind::kOpenBinary ||
        event.kind == FileEvent::Kind::kWriteWhole)
      opened.push_back(event.path);
  return opened;
}

void FileArea::Record(FileEvent event) {
  // When the log reaches kMostLoggedEvents, the oldest half is dropped before the new event is
  // appended. With a limit of 1000, the first 500 events would be erased.
  if (log_.size() >= kMostLoggedEvents)
    log_.erase(log_.begin(), log_.begin() + static_cast<std::ptrdiff_t>(kMostLoggedEvents / 2));
  log_.push_back(std::move(event));
}

void FileArea::SetSecondState(const fs::path& path, bool on) {
  // Paths are canonicalised so that two spellings of one file share the same state.
  if (on)
    secondState_.insert(Canonical(path));
  else
    secondState_.erase(Canonical(path));
}

bool FileArea::HasSecondState(const fs::path& path) const { return secondState_.count(Canonical(path)) != 0; }

std::vector<std::string> FileArea::Problems() const {
  std::vector<std::string> problems;
  // Every file still open counts as a problem.
  for (const auto& [face, file] : openFiles_) problems.push_back("file " + file.path.string() + " was left open");
  return problems;
}

const std::optional<fs::path>* FileArea::FindPath(const void* face) const {
  // Only looks the face up. Unlike PathOf, it does not need an entry to exist, and it answers null
  // when there is none.
  const auto found = paths_.find(face);
  return found == paths_.end() ? nullptr : &found->second;
}

namespace {

using tables::CountedOperations;
using tables::MakeInterface;
using tables::Refused;

FileArea& Files() { return CurrentFiles(); }

// Relative to the run folder and with forward slashes, so logs read the same on every platform.
std::string RunRelative(const fs::path& path) { return path.lexically_relative(CurrentRunFolder()).generic_string(); }

// A name that stays inside its folder.
bool IsPlainFileName(const std::string& name) {
  // The three-character string is built with an explicit length so that the NUL byte is among the
  // rejected characters. A literal alone would end at the NUL.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// ---- IHostFolderPath ----------------------------------------------------------------

int32_t PN_STDCALL FolderSetFromFolderKind(IHostFolderPath* self, int32_t folderKind, int32_t /*flag*/) {
  // Slot 5 of the folder interface. An unknown folder kind fails and leaves the path as it was.
  if (Refused(self, 5)) return kOperationRefused;
  const std::optional<fs::path> folder = FolderOfKind(CurrentRunFolder(), folderKind);
  if (!folder) return kFileOperationFailed;
  Files().PathOf(self) = *folder;
  return 0;
}

int32_t PN_STDCALL FolderExists(IHostFolderPath* self, bool* exists) {
  if (Refused(self, 9)) return kOperationRefused;
  const std::optional<fs::path>& folder = Files().PathOf(self);
  if (!folder || exists == nullptr) return kFileOperationFailed;
  std::error_code error;
  *exists = fs::is_directory(*folder, error);
  return 0;
}

int32_t PN_STDCALL FolderCreate(IHostFolderPath* self) {
  if (Refused(self, 16)) return kOperationRefused;
  const std::optional<fs::path>& folder = Files().PathOf(self);
  if (!folder) return kFileOperationFailed;
  std::error_code error;
  // Missing parent folders are made too. A folder that already exists is no error.
  fs::create_directories(*folder, error);
  return error ? kFileOperationFailed : 0;
}

const Planora::IHostFolderPathOps& FolderOps() {
  static const Planora::IHostFolderPathOps ops = [] {
    auto table = CountedOperations<Planora::IHostFolderPathOps, IHostFolderPath, InterfaceKind::kFolderPath>();
    table.setFromFolderKind = &FolderSetFromFolderKind;
    table.exists = &FolderExists;
    table.create = &FolderCreate;
    return table;
  }();
  return ops;
}

// ---- IHostFilePath ------------------------------------------------------------------

int32_t PN_STDCALL FileSetFromFolder(IHostFilePath* self, IHostFolderPath* folder, const TXString& name) {
  if (Refused(self, 3)) return kOperationRefused;
  const std::optional<fs::path>* folderPath = Files().FindPath(folder);
  const std::string fileName = TextOf(name);
  // The folder object must already hold a path, and the name must not climb out of that folder.
  if (folderPath == nullptr || !*folderPath || !IsPlainFileName(fileName)) return kFileOperationFailed;
  const fs::path path = **folderPath / fileName;
  Files().PathOf(self) = path;
  return 0;
}

int32_t PN_STDCALL FileSetFromFolderKind(IHostFilePath* self, int32_t folderKind, int32_t /*flag*/,
                                         const TXString& name) {
  if (Refused(self, 4)) return kOperationRefused;
  const std::optional<fs::path> folder = FolderOfKind(CurrentRunFolder(), folderKind);
  const std::string fileName = TextOf(name);
  if (!folder || !IsPlainFileName(fileName)) return kFileOperationFailed;
  // Same rules as setFromFolder, with the folder taken from the folder kind rather than from a
  // folder object.
  Files().PathOf(self) = *folder / fileName;
  return 0;
}

int32_t PN_STDCALL FileExists(IHostFilePath* self, bool* exists) {
  if (Refused(self, 8)) return kOperationRefused;
  const std::optional<fs::path>& path = Files().PathOf(self);
  if (exists == nullptr) return kFileOperationFailed;
  std::error_code error;
  *exists = path && fs::exists(*path, error);
  return path ? 0 : kFileOperationFailed;
}

int32_t PN_STDCALL FileGetFolder(IHostFilePath* self, IHostFolderPath** out) {
  if (Refused(self, 15)) return kOperationRefused;
  const std::optional<fs::path> path = Files().PathOf(self);
  if (!path || out == nullptr) return kFileOperationFailed;
  // Each call makes a new folder object whose path is the file's parent folder.
  IHostFolderPath* folder = CurrentInterfaces().MakeObject<IHostFolderPath>(InterfaceKind::kFolderPath, &FolderOps());
  Files().PathOf(folder) = path->parent_path();
  *out = folder;
  return 0;
}

// Any failure to store the text in the out string becomes kFileOperationFailed.
int32_t Answer(TXString* out, const std::string& text) { return AssignText(out, text) ? 0 : kFileOperationFailed; }

int32_t PN_STDCALL FileGetFullPath(IHostFilePath* self, TXString* out) {
  if (Refused(self, 9)) return kOperationRefused;
  const std::optional<fs::path>& path = Files().PathOf(self);
  if (!path) return kFileOperationFailed;
  // The full path is absolute and lexically normalised, whatever form the path was given in.
  return Answer(out, Canonical(*path).string());
}

int32_t PN_STDCALL FileGetExtension(IHostFilePath* self, TXString* out) {
  if (Refused(self, 12)) return kOperationRefused;
  const std::optional<fs::path>& path = Files().PathOf(self);
  if (!path) return kFileOperationFailed;
  const std::string extension = path->extension().string();
  // The leading dot is removed, so "plan.txt" gives "txt" and a name without an extension gives
  // "".
  return Answer(out, extension.empty() ? extension : extension.substr(1));
}

// The extension is given without its dot; an empty one leaves the name without any.
int32_t PN_STDCALL FileSetExtension(IHostFilePath* self, const TXString& extension) {
  if (Refused(self, 13)) return kOperationRefused;
  std::optional<fs::path>& path = Files().PathOf(self);
  const std::string text = TextOf(extension);
  // An extension containing a separator or NUL fails, so the name cannot be moved into another
  // folder.
  if (!path || text.find_first_of(std::string("/\\\0", 3)) != std::string::npos) return kFileOperationFailed;
  // For example, "plan.txt" with "csv" becomes "plan.csv", and with "" it becomes "plan".
  path->replace_extension(text.empty() ? fs::path() : fs::path("." + text));
  return 0;
}

int32_t PN_STDCALL FileGetNameWithoutExtension(IHostFilePath* self, TXString* out) {
  if (Refused(self, 14)) return kOperationRefused;
  const std::optional<fs::path>& path = Files().PathOf(self);
  if (!path) return kFileOperationFailed;
  return Answer(out, path->stem().string());
}

int32_t PN_STDCALL FileGetSecondState(IHostFilePath* self, bool* out) {
  if (Refused(self, 16)) return kOperationRefused;
  const std::optional<fs::path>& path = Files().PathOf(self);
  if (!path || out == nullptr) return kFileOperationFailed;
  *out = Files().HasSecondState(*path);
  return 0;
}

// Planora's own preparation of a file it is about to write; the stand-in needs none.
int32_t PN_STDCALL FilePrepareForWriting(IHostFilePath* self) {
  if (Refused(self, 18)) return kOperationRefused;
  // Succeeds only when the object holds a path.
  return Files().PathOf(self) ? 0 : kFileOperationFailed;
}

const Planora::IHostFilePathOps& FilePathOps() {
  static const Planora::IHostFilePathOps ops = [] {
    auto table = CountedOperations<Planora::IHostFilePathOps, IHostFilePath, InterfaceKind::kFilePath>();
    table.setFromFolder = &FileSetFromFolder;
    table.setFromFolderKind = &FileSetFromFolderKind;
    table.exists = &FileExists;
    table.getFullPath = &FileGetFullPath;
    table.getExtension = &FileGetExtension;
    table.setExtension = &FileSetExtension;
    table.getNameWithoutExtension = &FileGetNameWithoutExtension;
    table.getFolder = &FileGetFolder;
    table.getSecondState = &FileGetSecondState;
    table.prepareForWriting = &FilePrepareForWriting;
    return table;
  }();
  return ops;
}

// ---- Opening, writing and closing, for both kinds of file -----------------------------

int32_t OpenForWriting(const void* file, IHostFilePath* pathObject, FileEvent event) {
  // Opening fails when the path object has no path, when this file object is already open, or when
  // OpenFails answers true for the path. An existing file is truncated. The event is logged only
  // after the stream has been stored.
  FileArea& files = Files();
  const std::optional<fs::path>* path = files.FindPath(pathObject);
  if (path == nullptr || !*path || files.OpenFiles().count(file) != 0 || files.OpenFails(**path))
    return kFileOperationFailed;
  std::fstream stream(**path, std::ios::binary | std::ios::out | std::ios::trunc);
  if (!stream) return kFileOperationFailed;
  files.OpenFiles().emplace(file, FileArea::OpenFile{**path, std::move(stream), false});
  event.path = RunRelative(**path);
  files.Record(std::move(event));
  return 0;
}

// Writes at the given byte position, then the ending. A reading stream, or null data with a
// non-zero size, fails before anything is written.
int32_t Write(const void* file, uint64_t position, const void* data, uint64_t size, FileEvent::Kind kind,
              const char* ending = "") {
  FileArea& files = Files();
  const auto open = files.OpenFiles().find(file);
  if (open == files.OpenFiles().end() || open->second.forReading || (data == nullptr && size > 0))
    return kFileOperationFailed;
  std::fstream& stream = open->second.stream;
  stream.seekp(static_cast<std::streamoff>(position));
  stream.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  stream << ending;
  // The write counter goes up on every write, but only the first kLoggedWritesPerOpening writes of
  // each opening are logged.
  if (++open->second.writes <= FileArea::kLoggedWritesPerOpening)
    files.Record({.kind = kind, .path = RunRelative(open->second.path), .position = position, .size = size});
  // The answer comes from the stream's state, whose failure bits stay set once set, so an earlier
  // failed write also makes this call fail.
  return stream ? 0 : kFileOperationFailed;
}

int32_t Close(const void* file) {
  FileArea& files = Files();
  const auto open = files.OpenFiles().find(file);
  // Closing a file object that is not open fails.
  if (open == files.OpenFiles().end()) return kFileOperationFailed;
  open->second.stream.close();
  const bool written = !open->second.stream.fail();
  files.Record({.kind = FileEvent::Kind::kClose, .path = RunRelative(open->second.path)});
  // The entry is removed even when closing failed, so the object can be opened again.
  files.OpenFiles().erase(open);
  return written ? 0 : kFileOperationFailed;
}

// ---- IHostTextFile ------------------------------------------------------------------

int32_t PN_STDCALL TextOpenForWriting(IHostTextFile* self, IHostFilePath* path) {
  if (Refused(self, 5)) return kOperationRefused;
  return OpenForWriting(self, path, {.kind = FileEvent::Kind::kOpenText});
}

int32_t PN_STDCALL TextClose(IHostTextFile* self) {
  if (Refused(self, 6)) return kOperationRefused;
  return Close(self);
}

int32_t PN_STDCALL TextWriteLine(IHostTextFile* self, const TXString& line) {
  if (Refused(self, 37)) return kOperationRefused;
  const std::string text = TextOf(line);
  const auto open = Files().OpenFiles().find(self);
  if (open == Files().OpenFiles().end() || open->second.forReading) return kFileOperationFailed;
  // Lines follow one another: each is written where the previous one ended.
  const auto position = static_cast<uint64_t>(open->second.stream.tellp());
  return Write(self, position, text.data(), text.size(), FileEvent::Kind::kWriteLine, "\n");
}

int32_t PN_STDCALL TextSetOption(IHostTextFile* self, int32_t value) {
  if (Refused(self, 38)) return kOperationRefused;
  // The option is only logged. It changes no stream and carries no path.
  Files().Record({.kind = FileEvent::Kind::kSetOption, .flags = {value}});
  return 0;
}

const Planora::IHostTextFileOps& TextFileOps() {
  static const Planora::IHostTextFileOps ops = [] {
    auto table = CountedOperations<Planora::IHostTextFileOps, IHostTextFile, InterfaceKind::kTextFile>();
    table.openForWriting = &TextOpenForWriting;
    table.close = &TextClose;
    table.writeLine = &TextWriteLine;
    table.setOption = &TextSetOption;
    return table;
  }();
  return ops;
}

// ---- IHostBinaryFile ----------------------------------------------------------------

// The only flags the modules open a binary file with: to write it, and to read it.
constexpr std::array<int32_t, 4> kWriteFlags = {0, 1, 0, 1};
constexpr std::array<int32_t, 4> kReadFlags = {1, 0, 0, 0};

int32_t OpenForReading(const void* file, IHostFilePath* pathObject, FileEvent event) {
  FileArea& files = Files();
  const std::optional<fs::path>* path = files.FindPath(pathObject);
  std::error_code error;
  // Reading also needs a regular file, so a folder or a missing path fails before any stream is
  // made.
  if (path == nullptr || !*path || files.OpenFiles().count(file) != 0 || files.OpenFails(**path) ||
      !fs::is_regular_file(**path, error))
    return kFileOperationFailed;
  std::fstream stream(**path, std::ios::binary | std::ios::in);
  if (!stream) return kFileOperationFailed;
  // The true marks the entry as open for reading, so Write refuses it and ReadableFile accepts it.
  files.OpenFiles().emplace(file, FileArea::OpenFile{**path, std::move(stream), true});
  event.path = RunRelative(**path);
  files.Record(std::move(event));
  return 0;
}

int32_t PN_STDCALL BinaryOpen(IHostBinaryFile* self, IHostFilePath* path, int32_t flag1, int32_t flag2, int32_t flag3,
                              int32_t flag4) {
  if (Refused(self, 3)) return kOperationRefused;
  const std::array<int32_t, 4> flags = {flag1, flag2, flag3, flag4};
  const std::vector<int32_t> logged(flags.begin(), flags.end());
  // The exact read flags open for reading, and the exact write flags open for writing. Any other
  // combination fails, and nothing is logged.
  if (flags == kReadFlags)
    return OpenForReading(self, path, {.kind = FileEvent::Kind::kOpenForReading, .flags = logged});
  if (flags != kWriteFlags) return kFileOperationFailed;
  return OpenForWriting(self, path, {.kind = FileEvent::Kind::kOpenBinary, .flags = logged});
}

// The file opened for reading by this object, or null.
FileArea::OpenFile* ReadableFile(const void* file) {
  const auto open = Files().OpenFiles().find(file);
  // A file open for writing answers null, just like one that is not open.
  return open == Files().OpenFiles().end() || !open->second.forReading ? nullptr : &open->second;
}

int32_t PN_STDCALL BinaryGetSize(IHostBinaryFile* self, uint64_t* size) {
  if (Refused(self, 5)) return kOperationRefused;
  const FileArea::OpenFile* open = ReadableFile(self);
  if (open == nullptr || size == nullptr) return kFileOperationFailed;
  std::error_code error;
  // The size comes from the file system, not from the stream's position.
  const std::uintmax_t bytes = fs::file_size(open->path, error);
  if (error) return kFileOperationFailed;
  *size = bytes;
  return 0;
}

// Reads what the file holds from the position on, at most *count bytes.
int32_t PN_STDCALL BinaryRead(IHostBinaryFile* self, uint64_t position, uint64_t* count, void* buffer) {
  if (Refused(self, 6)) return kOperationRefused;
  FileArea::OpenFile* open = ReadableFile(self);
  if (open == nullptr || count == nullptr || (buffer == nullptr && *count > 0)) return kFileOperationFailed;
  constexpr auto kMostAtOnce = static_cast<uint64_t>(std::numeric_limits<std::streamsize>::max());
  // Both values must fit in a streamsize so the casts below cannot overflow.
  if (position > kMostAtOnce || *count > kMostAtOnce) return kFileOperationFailed;
  std::fstream& stream = open->stream;
  // A previous read that stopped at the end leaves failure bits set, which would make seekg fail.
  // Clearing them first lets this read start over.
  stream.clear();
  stream.seekg(static_cast<std::streamoff>(position));
  stream.read(static_cast<char*>(buffer), static_cast<std::streamsize>(*count));
  const auto read = static_cast<uint64_t>(stream.gcount());
  // Reaching the end is no error: the count says how much there was.
  const bool failed = stream.bad();
  // The flags are cleared again so the next read or seek starts from a good stream.
  stream.clear();
  Files().Record(
      {.kind = FileEvent::Kind::kReadBytes, .path = RunRelative(open->path), .position = position, .size = read});
  *count = read;
  return failed ? kFileOperationFailed : 0;
}

int32_t PN_STDCALL BinaryClose(IHostBinaryFile* self) {
  if (Refused(self, 4)) return kOperationRefused;
  return Close(self);
}

int32_t PN_STDCALL BinaryWrite(IHostBinaryFile* self, uint64_t position, uint64_t size, const void* data) {
  if (Refused(self, 7)) return kOperationRefused;
  return Write(self, position, data, size, FileEvent::Kind::kWriteBytes);
}

const Planora::IHostBinaryFileOps& BinaryFileOps() {
  static const Planora::IHostBinaryFileOps ops = [] {
    auto table = CountedOperations<Planora::IHostBinaryFileOps, IHostBinaryFile, InterfaceKind::kBinaryFile>();
    table.open = &BinaryOpen;
    table.close = &BinaryClose;
    table.getSize = &BinaryGetSize;
    table.read = &BinaryRead;
    table.write = &BinaryWrite;
    return table;
  }();
  return ops;
}

}  // namespace

// Each interface is made on request, with its operation table built once by the matching function
// above.
void InstallFileInterfaces(Host& host) {
  InterfaceRegistry& interfaces = host.Interfaces();
  interfaces.Offer(Planora::IID_IHostFilePath, InterfaceKind::kFilePath,
                   &MakeInterface<IHostFilePath, Planora::IHostFilePathOps, InterfaceKind::kFilePath, &FilePathOps>);
  interfaces.Offer(
      Planora::IID_IHostFolderPath, InterfaceKind::kFolderPath,
      &MakeInterface<IHostFolderPath, Planora::IHostFolderPathOps, InterfaceKind::kFolderPath, &FolderOps>);
  interfaces.Offer(Planora::IID_IHostTextFile, InterfaceKind::kTextFile,
                   &MakeInterface<IHostTextFile, Planora::IHostTextFileOps, InterfaceKind::kTextFile, &TextFileOps>);
  interfaces.Offer(
      Planora::IID_IHostBinaryFile, InterfaceKind::kBinaryFile,
      &MakeInterface<IHostBinaryFile, Planora::IHostBinaryFileOps, InterfaceKind::kBinaryFile, &BinaryFileOps>);
}

IHostFilePath* NewFilePath(Host& host, const fs::path& path) {
  // The new object's path is set right away, so it can be opened without any set call.
  IHostFilePath* file = host.Interfaces().MakeObject<IHostFilePath>(InterfaceKind::kFilePath, &FilePathOps());
  host.Files().PathOf(file) = path;
  return file;
}

std::optional<fs::path> PathOfFile(Host& host, const IHostFilePath* file) {
  const std::optional<fs::path>* path = host.Files().FindPath(file);
  // Answers nothing both for an unknown object and for one whose path was never set.
  if (path == nullptr) return std::nullopt;
  return *path;
}

std::optional<std::string> ReadWholeFile(Host& host, const fs::path& path) {
  FileArea& files = host.Files();
  std::error_code error;
  // A missing path, a folder, or one for which OpenFails answers true gives nothing, and nothing
  // is logged.
  if (files.OpenFails(path) || !fs::is_regular_file(path, error)) return std::nullopt;
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(stream), {}};
  // Only bad counts as failure. Reaching the end is how the read finishes.
  if (stream.bad()) return std::nullopt;
  files.Record({.kind = FileEvent::Kind::kReadWhole, .path = RunRelative(path), .size = bytes.size()});
  return bytes;
}

bool WriteWholeFile(Host& host, const fs::path& path, std::string_view bytes) {
  FileArea& files = host.Files();
  // A path for which OpenFails answers true fails before the file is truncated.
  if (files.OpenFails(path)) return false;
  std::ofstream stream(path, std::ios::binary | std::ios::out | std::ios::trunc);
  if (!stream) return false;
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  stream.close();
  // The event is logged even when writing failed. The answer then reports the failure.
  files.Record({.kind = FileEvent::Kind::kWriteWhole, .path = RunRelative(path), .size = bytes.size()});
  return !stream.fail();
}

}  // namespace standin
