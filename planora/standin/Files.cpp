#include "planora/standin/Files.h"

#include <array>
#include <cstring>
#include <system_error>
#include <utility>

#include "PNFC/Strings/TXString.h"
#include "planora/contract/Interfaces.h"
#include "planora/standin/Host.h"
#include "planora/standin/Interfaces.h"

namespace standin {

namespace fs = std::filesystem;
using Planora::IHostBinaryFile;
using Planora::IHostFilePath;
using Planora::IHostFolderPath;
using Planora::IHostTextFile;

std::optional<fs::path> FolderOfKind(const fs::path& runFolder, int32_t folderKind) {
  if (runFolder.empty()) return std::nullopt;
  switch (folderKind) {
    case 2: return runFolder / "Plug-ins";
    default: return std::nullopt;
  }
}

std::vector<std::string> FileArea::OpenedForWriting() const {
  std::vector<std::string> opened;
  for (const FileEvent& event : log_)
    if (event.kind == FileEvent::Kind::kOpenText || event.kind == FileEvent::Kind::kOpenBinary)
      opened.push_back(event.path);
  return opened;
}

std::vector<std::string> FileArea::Problems() const {
  std::vector<std::string> problems;
  for (const auto& [face, file] : openFiles_) problems.push_back("file " + file.path.string() + " was left open");
  return problems;
}

const std::optional<fs::path>* FileArea::FindPath(const void* face) const {
  const auto found = paths_.find(face);
  return found == paths_.end() ? nullptr : &found->second;
}

namespace {

constexpr int kSlotAddRef = 1;
constexpr int kSlotRelease = 2;

FileArea& Files() { return Host::Current().Files(); }

std::string RunRelative(const fs::path& path) {
  return path.lexically_relative(Host::Current().RunFolder()).generic_string();
}

// The bytes of a string the module passed; a text may hold any byte but its zero.
std::string TextOf(const TXString& text) {
  const char* bytes = text.GetText();
  return bytes == nullptr ? std::string() : std::string(bytes, static_cast<std::size_t>(text.GetLength()));
}

// A name that stays inside its folder.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// ---- What every operation does first --------------------------------------------

template <class Face>
int32_t PN_STDCALL AddRefOperation(Face* self) {
  return Host::Current().Interfaces().AddReference(ObjectOf(self).counted);
}

template <class Face>
int32_t PN_STDCALL ReleaseOperation(Face* self) {
  return Host::Current().Interfaces().ReleaseReference(ObjectOf(self).counted);
}

// Records an operation on an object nobody holds; true when a test refused the operation.
template <class Face>
bool Refused(Face* self, int slot) {
  InterfaceRegistry& interfaces = Host::Current().Interfaces();
  const CountedObject& counted = ObjectOf(self).counted;
  interfaces.CheckHeld(counted, slot);
  return interfaces.IsOperationRefused(counted.kind, slot);
}

template <InterfaceKind Kind, std::size_t Slot>
void PN_STDCALL MissingOperation(void*) {
  StopAtMissingOperation(InterfaceName(Kind), Slot);
}

// A table whose every slot stops the run; the operations the stand-in provides are set over it.
template <class Ops, InterfaceKind Kind, std::size_t... Slots>
Ops MissingOperations(std::index_sequence<Slots...>) {
  const std::array<void*, sizeof...(Slots)> slots = {reinterpret_cast<void*>(&MissingOperation<Kind, Slots>)...};
  Ops ops;
  static_assert(sizeof ops == sizeof slots);
  std::memcpy(static_cast<void*>(&ops), slots.data(), sizeof ops);
  return ops;
}

template <class Ops, class Face, InterfaceKind Kind>
Ops CountedOperations() {
  Ops ops = MissingOperations<Ops, Kind>(std::make_index_sequence<sizeof(Ops) / sizeof(void*)>{});
  ops.addRef = &AddRefOperation<Face>;
  ops.release = &ReleaseOperation<Face>;
  static_assert(PLANORA_SLOT_OF(Ops, addRef) == kSlotAddRef && PLANORA_SLOT_OF(Ops, release) == kSlotRelease);
  return ops;
}

// ---- IHostFolderPath ----------------------------------------------------------------

int32_t PN_STDCALL FolderSetFromFolderKind(IHostFolderPath* self, int32_t folderKind, int32_t /*flag*/) {
  if (Refused(self, 5)) return kOperationRefused;
  const std::optional<fs::path> folder = FolderOfKind(Host::Current().RunFolder(), folderKind);
  if (!folder) return kFileOperationFailed;
  Files().PathOf(self) = *folder;
  return 0;
}

int32_t PN_STDCALL FolderCreate(IHostFolderPath* self) {
  if (Refused(self, 16)) return kOperationRefused;
  const std::optional<fs::path>& folder = Files().PathOf(self);
  if (!folder) return kFileOperationFailed;
  std::error_code error;
  fs::create_directories(*folder, error);
  return error ? kFileOperationFailed : 0;
}

const Planora::IHostFolderPathOps& FolderOps() {
  static const Planora::IHostFolderPathOps ops = [] {
    auto table = CountedOperations<Planora::IHostFolderPathOps, IHostFolderPath, InterfaceKind::kFolderPath>();
    table.setFromFolderKind = &FolderSetFromFolderKind;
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
  if (folderPath == nullptr || !*folderPath || !IsPlainFileName(fileName)) return kFileOperationFailed;
  const fs::path path = **folderPath / fileName;
  Files().PathOf(self) = path;
  return 0;
}

int32_t PN_STDCALL FileSetFromFolderKind(IHostFilePath* self, int32_t folderKind, int32_t /*flag*/,
                                         const TXString& name) {
  if (Refused(self, 4)) return kOperationRefused;
  const std::optional<fs::path> folder = FolderOfKind(Host::Current().RunFolder(), folderKind);
  const std::string fileName = TextOf(name);
  if (!folder || !IsPlainFileName(fileName)) return kFileOperationFailed;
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
  IHostFolderPath* folder =
      Host::Current().Interfaces().MakeObject<IHostFolderPath>(InterfaceKind::kFolderPath, &FolderOps());
  Files().PathOf(folder) = path->parent_path();
  *out = folder;
  return 0;
}

// Planora's own preparation of a file it is about to write; the stand-in needs none.
int32_t PN_STDCALL FilePrepareForWriting(IHostFilePath* self) {
  if (Refused(self, 18)) return kOperationRefused;
  return Files().PathOf(self) ? 0 : kFileOperationFailed;
}

const Planora::IHostFilePathOps& FilePathOps() {
  static const Planora::IHostFilePathOps ops = [] {
    auto table = CountedOperations<Planora::IHostFilePathOps, IHostFilePath, InterfaceKind::kFilePath>();
    table.setFromFolder = &FileSetFromFolder;
    table.setFromFolderKind = &FileSetFromFolderKind;
    table.exists = &FileExists;
    table.getFolder = &FileGetFolder;
    table.prepareForWriting = &FilePrepareForWriting;
    return table;
  }();
  return ops;
}

// ---- Opening, writing and closing, for both kinds of file -----------------------------

int32_t OpenForWriting(const void* file, IHostFilePath* pathObject, FileEvent event) {
  FileArea& files = Files();
  const std::optional<fs::path>* path = files.FindPath(pathObject);
  if (path == nullptr || !*path || files.OpenFiles().count(file) != 0 || files.OpenFails(**path))
    return kFileOperationFailed;
  std::ofstream stream(**path, std::ios::binary | std::ios::out | std::ios::trunc);
  if (!stream) return kFileOperationFailed;
  files.OpenFiles().emplace(file, FileArea::OpenFile{**path, std::move(stream)});
  event.path = RunRelative(**path);
  files.Record(std::move(event));
  return 0;
}

int32_t Write(const void* file, uint64_t position, const void* data, uint64_t size, FileEvent::Kind kind,
              const char* ending = "") {
  FileArea& files = Files();
  const auto open = files.OpenFiles().find(file);
  if (open == files.OpenFiles().end() || (data == nullptr && size > 0)) return kFileOperationFailed;
  std::ofstream& stream = open->second.stream;
  stream.seekp(static_cast<std::streamoff>(position));
  stream.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  stream << ending;
  files.Record({.kind = kind, .path = RunRelative(open->second.path), .position = position, .size = size});
  return stream ? 0 : kFileOperationFailed;
}

int32_t Close(const void* file) {
  FileArea& files = Files();
  const auto open = files.OpenFiles().find(file);
  if (open == files.OpenFiles().end()) return kFileOperationFailed;
  open->second.stream.close();
  const bool written = !open->second.stream.fail();
  files.Record({.kind = FileEvent::Kind::kClose, .path = RunRelative(open->second.path)});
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
  if (open == Files().OpenFiles().end()) return kFileOperationFailed;
  // Lines follow one another: each is written where the previous one ended.
  const auto position = static_cast<uint64_t>(open->second.stream.tellp());
  return Write(self, position, text.data(), text.size(), FileEvent::Kind::kWriteLine, "\n");
}

const Planora::IHostTextFileOps& TextFileOps() {
  static const Planora::IHostTextFileOps ops = [] {
    auto table = CountedOperations<Planora::IHostTextFileOps, IHostTextFile, InterfaceKind::kTextFile>();
    table.openForWriting = &TextOpenForWriting;
    table.close = &TextClose;
    table.writeLine = &TextWriteLine;
    return table;
  }();
  return ops;
}

// ---- IHostBinaryFile ----------------------------------------------------------------

// The only flags the modules open a binary file with; they open it for writing.
constexpr std::array<int32_t, 4> kWriteFlags = {0, 1, 0, 1};

int32_t PN_STDCALL BinaryOpen(IHostBinaryFile* self, IHostFilePath* path, int32_t flag1, int32_t flag2, int32_t flag3,
                              int32_t flag4) {
  if (Refused(self, 3)) return kOperationRefused;
  const std::array<int32_t, 4> flags = {flag1, flag2, flag3, flag4};
  if (flags != kWriteFlags) return kFileOperationFailed;
  return OpenForWriting(self, path, {.kind = FileEvent::Kind::kOpenBinary, .flags = {flags.begin(), flags.end()}});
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
    table.write = &BinaryWrite;
    return table;
  }();
  return ops;
}

template <class Face, class Ops, InterfaceKind Kind, const Ops& (*Table)()>
void* MakeInterface(InterfaceRegistry& registry) {
  return registry.MakeObject<Face>(Kind, &Table());
}

}  // namespace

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

}  // namespace standin
