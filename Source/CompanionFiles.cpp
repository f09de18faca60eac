/*
 * Installs the plugin's helper files into the Planora folder that holds the test script.
 * InstallCompanionFiles first creates the test script, a stub with an empty procedure, unless it
 * already exists. It then copies each resource listed in the companion table, byte for byte, into
 * a file of that folder. All file work goes through Planora host interfaces called via their ops
 * tables, and every failure ends that step silently.
 */
#include "Source/CompanionFiles.h"

#include <cstdint>

#include "PNFC/Host/HostInterfaces.h"
#include "PNFC/Host/HostServices.h"
#include "PNFC/Strings/TXString.h"
#include "Source/PLSExporter/TestScriptTemplates.h"

namespace {

using Planora::IHostBinaryFile;
using Planora::IHostFilePath;
using Planora::IHostFolderPath;
using Planora::IHostTextFile;

// The Planora folder that receives the test script and the companion files.
constexpr int32_t kScriptFolderKind = PLSExporter::TestScript::kFolderKind;
constexpr int32_t kFolderFlag = PLSExporter::TestScript::kFolderFlag;

constexpr uint32_t kCompanionResourceType = Planora::FourCharCode("BIN ");

// Pairs a resource ID with the name its bytes are saved under in the script folder.
struct CompanionFile {
  int32_t resourceId;
  const char* fileName;
};
constexpr CompanionFile kCompanionFiles[] = {
    {11000, "Formwright Check Box.pst"},   {11001, "Formwright Edit Box.pst"},
    {11002, "Formwright Group Box.pst"},   {11003, "Formwright Image Panel.pst"},
    {11004, "Formwright Image Popup.pst"}, {11005, "Formwright List Box.pst"},
    {11006, "Formwright Popup.pst"},       {11007, "Formwright Push Button.pst"},
    {11008, "Formwright Radio Button.pst"}, {11009, "Formwright Slider.pst"},
    {11010, "Formwright Static Text.pst"}, {11011, "Formwright Swap.pst"},
    {11012, "Formwright Tab.pst"},         {11013, "Formwright Test Run.pst"},
    {11014, "Formwright Tools.pst"},       {11015, "Formwright Link.pso"},
};

void WriteTestScriptStub(IHostFilePath* path) {
  HostInterfacePtr textFile(Planora::IID_IHostTextFile);
  auto* file = textFile.As<IHostTextFile>();
  // Nothing is written when the text-file interface is missing or the open reports a nonzero
  // status, so close is only reached after a successful open.
  if (file == nullptr || file->ops->openForWriting(file, path) != 0) return;
  for (const char* line : PLSExporter::TestScript::kEmptyProcedure) file->ops->writeLine(file, TXString(line));
  file->ops->close(file);
}

// Creates the test script with an empty procedure, unless it is there already.
void EnsureTestScript() {
  HostInterfacePtr filePath(Planora::IID_IHostFilePath);
  auto* path = filePath.As<IHostFilePath>();
  const TXString name(PLSExporter::TestScript::kFileName);
  if (path == nullptr || path->ops->setFromFolderKind(path, kScriptFolderKind, kFolderFlag, name) != 0)
    return;

  IHostFolderPath* folder = nullptr;
  // The folder counts as none whenever getFolder reports failure, so only a folder actually handed
  // out is created and later released.
  if (path->ops->getFolder(path, &folder) != 0) folder = nullptr;
  // The folder is created before the existence check, so the stub can be written even where the
  // folder did not exist yet.
  if (folder != nullptr) folder->ops->create(folder);

  bool exists = false;
  path->ops->exists(path, &exists);
  // An existing script is never overwritten; the stub is written only when exists reports false.
  if (!exists) WriteTestScriptStub(path);

  if (folder != nullptr) folder->ops->release(folder);
}

void WriteRawFile(IHostFolderPath* folder, const char* fileName, const void* data, int32_t size) {
  HostInterfacePtr filePath(Planora::IID_IHostFilePath);
  auto* path = filePath.As<IHostFilePath>();
  if (path == nullptr || path->ops->setFromFolder(path, folder, TXString(fileName)) != 0) return;
  path->ops->prepareForWriting(path);

  HostInterfacePtr binaryFile(Planora::IID_IHostBinaryFile);
  auto* file = binaryFile.As<IHostBinaryFile>();
  if (file == nullptr || file->ops->open(file, path, 0, 1, 0, 1) != 0) return;
  // The whole resource goes out in one write, starting at offset 0.
  file->ops->write(file, 0, static_cast<uint64_t>(size), data);
  file->ops->close(file);
}

// Writes one resource, whole, as a file of the folder; a missing or empty resource writes nothing.
void InstallCompanionFile(IHostFolderPath* folder, const CompanionFile& companion) {
  // The folder is created again for each file, so the copies do not depend on EnsureTestScript
  // having made it.
  folder->ops->create(folder);
  Planora::HostMemoryHandle resource = HostGetResource(gHostCallback, kCompanionResourceType, companion.resourceId, 1);
  if (resource != nullptr && *resource != nullptr) {
    int32_t size = 0;
    HostGetHandleSize(gHostCallback, resource, &size);
    if (size > 0) WriteRawFile(folder, companion.fileName, *resource, size);
  }
  // The resource is released whether or not it was found or written.
  HostReleaseResource(gHostCallback, resource);
}

}  // namespace

void InstallCompanionFiles() {
  EnsureTestScript();

  HostInterfacePtr folderPath(Planora::IID_IHostFolderPath);
  auto* folder = folderPath.As<IHostFolderPath>();
  // Without the folder interface, or when the folder cannot be located, no companion file is
  // installed; otherwise all sixteen are written in table order.
  if (folder == nullptr || folder->ops->setFromFolderKind(folder, kScriptFolderKind, kFolderFlag) != 0) return;
  for (const CompanionFile& companion : kCompanionFiles) InstallCompanionFile(folder, companion);
}
