// The typed wrappers of Planora's file, folder, file-chooser and file interfaces:
// against the stand-in host as a module uses them, with interfaces and operations
// refused, and against tables that lack operations altogether. Every test ends with
// the host's ledgers balanced: each reference taken or handed out was given back and
// every file opened was closed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PNFC/Files/PNBinaryFile.h"
#include "PNFC/Files/PNFileChooser.h"
#include "PNFC/Files/PNFilePath.h"
#include "PNFC/Files/PNFolderPath.h"
#include "PNFC/Files/PNTextFile.h"
#include "PNFC/Host/HostInterfaceOperation.h"
#include "PNFC/Host/HostInterfaces.h"
#include "planora/standin/Files.h"
#include "planora/standin/Host.h"
#include "planora/standin/Interfaces.h"
#include "planora/standin/tests/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using PNFC::PNFiles::PNBinaryFile;
using PNFC::PNFiles::PNFileChooser;
using PNFC::PNFiles::PNFilePath;
using PNFC::PNFiles::PNFolderPath;
using PNFC::PNFiles::PNTextFile;
using standin::FileEvent;
using standin::InterfaceKind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Copies a TXString's text into a std::string so gtest can compare and print it.
std::string Text(const TXString& text) { return text.GetText(); }

// Planora's folder kind that the stand-in keeps as <run>/Plug-ins, and its flag.
constexpr int32_t kPlugInsFolder = 2;
constexpr int32_t kFolderFlag = 1;

class FileWrappersTest : public ::testing::Test {
 protected:
  // Order matters: gHostCallback must be set before HostFetchInterfaceEntry reads it, and the
  // entry must be fetched before any wrapper is built, since the wrappers query their interface in
  // their constructors.
  void SetUp() override {
    SetHostCallback(host_.Callback());
    HostFetchInterfaceEntry(gHostCallback);
    folder_ = TestFolder("pnfc-files");
    // Starting from an empty folder keeps files of an earlier run from making Exists true too
    // early; Plug-ins is then made so that folder kind 2 names an existing folder.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "Plug-ins");
    host_.SetRunFolder(folder_);
  }

  // Runs after the test body's wrappers are destroyed, so every reference they held should already
  // be back when the ledgers are checked.
  void TearDown() override {
    EXPECT_THAT(host_.LedgerProblems(), IsEmpty());
    fs::remove_all(folder_);
    // host_ dies with the fixture, so both globals are cleared to keep a later test from reaching
    // it.
    gHostCallback = nullptr;
    gHostInterfaceEntry = nullptr;
  }

  std::string Contents(const fs::path& relative) const {
    std::ifstream file(folder_ / relative, std::ios::binary);
    // Binary mode compares line ends byte for byte; a missing file reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  // Only the kinds of the logged file events, in order, so ElementsAre can match the sequence.
  std::vector<FileEvent::Kind> LoggedKinds() {
    std::vector<FileEvent::Kind> kinds;
    for (const FileEvent& event : host_.Files().Log()) kinds.push_back(event.kind);
    return kinds;
  }

  standin::Host host_;
  fs::path folder_;
};

TEST_F(FileWrappersTest, ATextFileIsWrittenLineByLineAndClosedWhenItsWrapperGoes) {
  PNFilePath path;
  // A default PNFilePath queries its interface, so it is non-empty only because SetUp fetched the
  // entry.
  ASSERT_TRUE(path);
  ASSERT_TRUE(path.SetFromFolderKind(kPlugInsFolder, kFolderFlag, "notes.txt"));
  // Naming the file by folder kind does not create it.
  EXPECT_FALSE(path.Exists());
  {
    // The scope ends without a Close call: the final kClose in the log comes from the destructor,
    // because OpenForWriting left open_ true.
    PNTextFile text;
    EXPECT_TRUE(text.SetOption(1));
    ASSERT_TRUE(text.OpenForWriting(path));
    EXPECT_TRUE(text.WriteLine("first"));
    EXPECT_TRUE(text.WriteLine("second"));
  }
  EXPECT_TRUE(path.Exists());
  // The wrapper passes bare text, and each written line ends up terminated by a newline in the
  // file.
  EXPECT_EQ(Contents("Plug-ins/notes.txt"), "first\nsecond\n");
  EXPECT_THAT(LoggedKinds(),
              ElementsAre(FileEvent::Kind::kSetOption, FileEvent::Kind::kOpenText, FileEvent::Kind::kWriteLine,
                          FileEvent::Kind::kWriteLine, FileEvent::Kind::kClose));
  EXPECT_EQ(Text(path.GetExtension()), "txt");
  EXPECT_EQ(Text(path.GetNameWithoutExtension()), "notes");
  // The expected path is made absolute and normalised the same way, so the two compare as plain
  // strings.
  EXPECT_EQ(Text(path.GetFullPath()), fs::absolute(folder_ / "Plug-ins" / "notes.txt").lexically_normal().string());
}

TEST_F(FileWrappersTest, BinaryBytesWrittenInAFolderReadBackWhole) {
  // Removing Plug-ins makes the folder kind name a folder that does not exist yet, so Create has
  // work to do.
  fs::remove_all(folder_ / "Plug-ins");
  PNFolderPath folder;
  ASSERT_TRUE(folder.SetFromFolderKind(kPlugInsFolder, kFolderFlag));
  EXPECT_FALSE(folder.Exists());
  EXPECT_TRUE(folder.Create());
  EXPECT_TRUE(folder.Exists());

  PNFilePath path;
  ASSERT_TRUE(path.SetFromFolder(folder, "data.bin"));
  EXPECT_TRUE(path.PrepareForWriting());
  // A zero byte in the middle shows that writing and reading go by count, not by string end.
  const char bytes[] = {'a', 0, 'b', 'c'};
  {
    PNBinaryFile file;
    ASSERT_TRUE(file.OpenForWriting(path));
    EXPECT_TRUE(file.Write(0, sizeof bytes, bytes));
    // Closed before the same path is opened again for reading below.
    EXPECT_TRUE(file.Close());
  }

  PNBinaryFile file;
  ASSERT_TRUE(file.OpenForReading(path));
  uint64_t size = 0;
  ASSERT_TRUE(file.GetSize(size));
  // The size must cover all four bytes before Read is given a buffer of exactly that length.
  ASSERT_EQ(size, sizeof bytes);
  char read[sizeof bytes] = {};
  // count is passed with the file's size and compared with it after Read.
  uint64_t count = size;
  ASSERT_TRUE(file.Read(0, count, read));
  EXPECT_EQ(count, size);
  EXPECT_EQ(std::string(read, sizeof read), std::string(bytes, sizeof bytes));

  // The path's folder, handed out with a reference of its own, is the folder made above.
  const PNFolderPath parent = path.GetFolder();
  ASSERT_TRUE(parent);
  EXPECT_TRUE(parent.Exists());
}

TEST_F(FileWrappersTest, TheChooserHandsOutANewPathToTheChosenFileEachTime) {
  // The host answers the next dialog with this queued file.
  host_.FileChooser().QueueFile(folder_ / "Layout.xml");
  PNFileChooser chooser;
  ASSERT_TRUE(chooser);
  EXPECT_TRUE(chooser.SetTitle("Export"));
  EXPECT_TRUE(chooser.SetDefaultName("Layout"));
  EXPECT_TRUE(chooser.SetDefaultExtension("xml"));
  EXPECT_TRUE(chooser.AddFilter("xml;pls", "Layouts"));
  chooser.FinishSettings();
  ASSERT_TRUE(chooser.RunSaveDialog());

  PNFilePath first = chooser.GetChosenFile();
  PNFilePath second = chooser.GetChosenFile();
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  // Two calls give two distinct interfaces, so changing the extension of one path leaves the other
  // as chosen.
  EXPECT_NE(first.Get(), second.Get());
  EXPECT_TRUE(second.SetExtension("r"));
  EXPECT_EQ(Text(first.GetExtension()), "xml");
  EXPECT_EQ(Text(second.GetExtension()), "r");

  // Exactly one dialog ran, and its recorded settings are those given through the wrapper before
  // RunSaveDialog.
  ASSERT_EQ(host_.FileChooser().Dialogs().size(), 1u);
  const standin::ChooserSettings& settings = host_.FileChooser().Dialogs()[0].settings;
  EXPECT_EQ(settings.title, "Export");
  EXPECT_EQ(settings.defaultName, "Layout");
  EXPECT_EQ(settings.defaultExtension, "xml");
  ASSERT_EQ(settings.filters.size(), 1u);
  EXPECT_EQ(settings.filters[0].extensions, "xml;pls");
  EXPECT_EQ(settings.selector19Argument, 0);
}

TEST_F(FileWrappersTest, AFileWithTheSecondStateIsRefusedForWritingOnlyWhenItExists) {
  PNFilePath path;
  ASSERT_TRUE(path.SetFromFolderKind(kPlugInsFolder, kFolderFlag, "kept.pls"));
  // The second state is put on the host's record of the path before any file exists there.
  host_.Files().SetSecondState(folder_ / "Plug-ins" / "kept.pls", true);
  EXPECT_TRUE(path.HasSecondState());
  // The second state alone does not refuse writing; the file must exist as well.
  EXPECT_FALSE(path.IsRefusedForWriting()) << "no such file yet";
  // Creating the file on disk, outside the wrappers, is enough to change the answer.
  std::ofstream(folder_ / "Plug-ins" / "kept.pls") << "x";
  EXPECT_TRUE(path.IsRefusedForWriting());
}

// Without the interface every wrapper is empty, and every operation answers false or
// nothing while calling nothing.
TEST_F(FileWrappersTest, RefusedInterfacesMakeEmptyWrappersThatDoNothing) {
  // Refusing all five GUIDs before any wrapper is built makes each constructor's query fail.
  for (const Planora::GUID& id : {Planora::IID_IHostFilePath, Planora::IID_IHostFolderPath, Planora::IID_IHostTextFile,
                                  Planora::IID_IHostBinaryFile, Planora::IID_IHostFileChooser})
    host_.Interfaces().Refuse(id);

  PNFilePath path;
  PNFolderPath folder;
  PNTextFile text;
  PNBinaryFile binary;
  PNFileChooser chooser;
  EXPECT_FALSE(path || folder || text || binary || chooser);

  EXPECT_FALSE(path.SetFromFolderKind(kPlugInsFolder, kFolderFlag, "a.txt"));
  // Even with an empty folder as argument, an empty path answers false.
  EXPECT_FALSE(path.SetFromFolder(folder, "a.txt"));
  EXPECT_FALSE(path.Exists());
  EXPECT_FALSE(path.IsRefusedForWriting());
  EXPECT_EQ(Text(path.GetFullPath()), "");
  EXPECT_FALSE(path.GetFolder());
  EXPECT_FALSE(folder.SetFromFolderKind(kPlugInsFolder, kFolderFlag));
  EXPECT_FALSE(folder.Create());
  EXPECT_FALSE(text.OpenForWriting(path));
  EXPECT_FALSE(text.WriteLine("line"));
  EXPECT_FALSE(binary.OpenForReading(path));
  // Preset to 7 to show that a failed GetSize leaves its output untouched.
  uint64_t size = 7;
  EXPECT_FALSE(binary.GetSize(size));
  EXPECT_EQ(size, 7u);
  EXPECT_FALSE(chooser.SetTitle("title"));
  chooser.FinishSettings();
  EXPECT_FALSE(chooser.RunOpenDialog());
  EXPECT_FALSE(chooser.GetChosenFile());
  // An empty log shows that none of the failed calls reached a file operation.
  EXPECT_THAT(host_.Files().Log(), IsEmpty());
}

TEST_F(FileWrappersTest, AFileThatDidNotOpenIsNotClosed) {
  host_.Interfaces().RefuseOperation(InterfaceKind::kTextFile, 5);
  PNFilePath path;
  ASSERT_TRUE(path.SetFromFolderKind(kPlugInsFolder, kFolderFlag, "refused.txt"));
  {
    PNTextFile text;
    // OpenForWriting answered false, so open_ stays false and the destructor at the end of the
    // scope calls no close.
    EXPECT_FALSE(text.OpenForWriting(path));
  }
  // Neither an open nor a close reached the files.
  EXPECT_THAT(host_.Files().Log(), IsEmpty());
}

TEST_F(FileWrappersTest, ARefusedChoiceHandsOutNoFile) {
  host_.FileChooser().QueueFile(folder_ / "Layout.xml");
  // The dialog still runs, yet with this operation refused GetChosenFile hands out an empty path
  // rather than a file.
  host_.Interfaces().RefuseOperation(InterfaceKind::kFileChooser, 12);
  PNFileChooser chooser;
  ASSERT_TRUE(chooser.RunOpenDialog());
  EXPECT_FALSE(chooser.GetChosenFile());
}

// ---- Tables without the operations -------------------------------------------------------
// Planora's tables can lack operations the stand-in always has; the wrappers must not
// call through a null slot, nor leak what Planora hands out with a failure.

int gFilesHeld = 0;
// Serves as the release slot of the counted table: each call takes one off gFilesHeld, so the
// count shows whether a handed-out file was given back.
int32_t PN_STDCALL CountRelease(void*) {
  --gFilesHeld;
  return 0;
}

// Every slot is null, so each call must stop at CallHostInterface's null check and destruction at
// ReleaseHostInterface's.
Planora::IHostFilePathOps gBarePathOps{};  // not even operations 1 and 2
Planora::IHostFilePath gBarePath{&gBarePathOps};

// A table whose only operation is release, built once during static initialisation.
Planora::IHostFilePathOps gCountedPathOps = [] {
  Planora::IHostFilePathOps ops{};
  ops.release = &CountRelease;
  return ops;
}();
Planora::IHostFilePath gCountedPath{&gCountedPathOps};

// Hands out a file, yet answers that it failed.
int32_t PN_STDCALL HandOutWithFailure(Planora::IHostFileChooser*, int32_t, Planora::IHostFilePath** out) {
  // Counts the reference handed out, so one never given back leaves gFilesHeld at 1.
  ++gFilesHeld;
  *out = &gCountedPath;
  // Any nonzero answer counts as failure in CallHostInterface.
  return 1;
}

TEST(FileWrappersWithoutOperations, ATableWithoutTheOperationsAnswersFalseAndEmpty) {
  // Adopt takes the interface as it is, so the wrapper is non-empty while its table has no
  // operations at all.
  PNFilePath path(HostInterfacePtr::Adopt(&gBarePath));
  ASSERT_TRUE(path);
  EXPECT_FALSE(path.SetFromFolderKind(kPlugInsFolder, kFolderFlag, "a.txt"));
  EXPECT_FALSE(path.Exists());
  EXPECT_FALSE(path.HasSecondState());
  EXPECT_EQ(Text(path.GetFullPath()), "");
  EXPECT_FALSE(path.SetExtension("r"));
  EXPECT_FALSE(path.GetFolder());
  EXPECT_FALSE(path.PrepareForWriting());
  // Going out of scope calls no release the table lacks.
}

TEST(FileWrappersWithoutOperations, AFileHandedOutWithAFailureIsReleasedAtOnce) {
  Planora::IHostFileChooserOps ops{};
  ops.getChosenFile = &HandOutWithFailure;
  Planora::IHostFileChooser chooser{&ops};
  // The call answers 1, so ReceiveHostInterface adopts the handed-out file and releases it at
  // once: gFilesHeld goes from 0 to 1 and back to 0, and the holder ends null.
  HostInterfacePtr held = PNFC::Host::ReceiveHostInterface<Planora::IHostFilePath>(
      &chooser, &Planora::IHostFileChooserOps::getChosenFile, int32_t{0});
  EXPECT_EQ(held.Get(), nullptr);
  EXPECT_EQ(gFilesHeld, 0) << "the reference that came with the failure was given back";
}

}  // namespace
