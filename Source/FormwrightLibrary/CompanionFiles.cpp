/*
 * Installs the test script and its companion script files into the Planora folder of kind
 * kScriptFolderKind. InstallCompanionFiles first makes sure the test script exists, then resolves
 * the same folder and writes each table entry's module resource as a file with the entry's name.
 * The test script is written only when absent, but every present, non-empty companion resource is
 * written again on each call. A step that fails skips only its own file; nothing is reported.
 */
#include "Source/FormwrightLibrary/CompanionFiles.h"

#include <cstdint>

#include "PNFC/Files/PNBinaryFile.h"
#include "PNFC/Files/PNFilePath.h"
#include "PNFC/Files/PNFolderPath.h"
#include "PNFC/Files/PNTextFile.h"
#include "PNFC/Host/HostServices.h"
#include "PNFC/Strings/TXString.h"
#include "Source/PLSExporter/TestScriptTemplates.h"

namespace {

using PNFC::PNFiles::PNBinaryFile;
using PNFC::PNFiles::PNFilePath;
using PNFC::PNFiles::PNFolderPath;
using PNFC::PNFiles::PNTextFile;

// The Planora folder that receives the test script and the companion files.
constexpr int32_t kScriptFolderKind = PLSExporter::TestScript::kFolderKind;
constexpr int32_t kFolderFlag = PLSExporter::TestScript::kFolderFlag;

// The resource type under which each companion file's bytes are stored in the module.
constexpr uint32_t kCompanionResourceType = Planora::FourCharCode("BIN ");

struct CompanionFile {
  int32_t resourceId;
  const char* fileName;
};
// Pairs each companion resource ID with the file name it is written under; a new companion file
// needs both a resource of kCompanionResourceType and an entry here.
constexpr CompanionFile kCompanionFiles[] = {
    {11000, "Formwright Check Box.pst"},    {11001, "Formwright Edit Box.pst"},
    {11002, "Formwright Group Box.pst"},    {11003, "Formwright Image Panel.pst"},
    {11004, "Formwright Image Popup.pst"},  {11005, "Formwright List Box.pst"},
    {11006, "Formwright Popup.pst"},        {11007, "Formwright Push Button.pst"},
    {11008, "Formwright Radio Button.pst"}, {11009, "Formwright Slider.pst"},
    {11010, "Formwright Static Text.pst"},  {11011, "Formwright Swap.pst"},
    {11012, "Formwright Tab.pst"},          {11013, "Formwright Test Run.pst"},
    {11014, "Formwright Tools.pst"},        {11015, "Formwright Link.pso"},
};

void WriteTestScriptStub(const PNFilePath& path) {
  PNTextFile file;
  // A file that cannot be opened is left unwritten, with no report.
  if (!file.OpenForWriting(path)) return;
  for (const char* line : PLSExporter::TestScript::kEmptyProcedure) file.WriteLine(TXString(line));
  file.Close();
}

// Creates the test script with an empty procedure, unless it is there already.
void EnsureTestScript() {
  PNFilePath path;
  // When the folder cannot be resolved, no test script is made, but InstallCompanionFiles still
  // goes on to the companion files.
  if (!path.SetFromFolderKind(kScriptFolderKind, kFolderFlag, TXString(PLSExporter::TestScript::kFileName))) return;
  PNFolderPath folder = path.GetFolder();
  // The folder is created before the existence check so that the stub can be written into a fresh
  // folder.
  folder.Create();
  if (!path.Exists()) WriteTestScriptStub(path);
}

void WriteRawFile(const PNFolderPath& folder, const char* fileName, const void* data, int32_t size) {
  PNFilePath path;
  if (!path.SetFromFolder(folder, TXString(fileName))) return;
  path.PrepareForWriting();

  PNBinaryFile file;
  if (!file.OpenForWriting(path)) return;
  // Writes the whole resource, size bytes, from offset 0.
  file.Write(0, static_cast<uint64_t>(size), data);
  file.Close();
}

// Writes one resource, whole, as a file of the folder; a missing or empty resource writes nothing.
void InstallCompanionFile(PNFolderPath& folder, const CompanionFile& companion) {
  folder.Create();
  Planora::HostMemoryHandle resource = HostGetResource(gHostCallback, kCompanionResourceType, companion.resourceId, 1);
  // Both the handle and the block it points to must be present, and the size must be positive,
  // before anything is written.
  if (resource != nullptr && *resource != nullptr) {
    int32_t size = 0;
    HostGetHandleSize(gHostCallback, resource, &size);
    if (size > 0) WriteRawFile(folder, companion.fileName, *resource, size);
  }
  // Reached on every path, so each lookup is followed by one release.
  HostReleaseResource(gHostCallback, resource);
}

}  // namespace

void InstallCompanionFiles() {
  EnsureTestScript();

  PNFolderPath folder;
  // Resolved apart from the test script's path; if this fails, no companion file is written even
  // when the script was.
  if (!folder.SetFromFolderKind(kScriptFolderKind, kFolderFlag)) return;
  for (const CompanionFile& companion : kCompanionFiles) InstallCompanionFile(folder, companion);
}
