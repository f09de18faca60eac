// Planora's file interfaces as the stand-in offers them: folder kinds inside the run
// folder, names that cannot leave it, line ends and bytes as written, the log of
// opens and writes, refused operations and failed opens, and files left open.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "PNFC/Host/HostInterfaces.h"
#include "PNFC/Strings/TXString.h"
#include "planora/standin/Files.h"
#include "planora/standin/tests/CaseNames.h"
#include "planora/standin/tests/RunFolderFixture.h"

namespace {

namespace fs = std::filesystem;
using Planora::IHostBinaryFile;
using Planora::IHostFilePath;
using Planora::IHostFolderPath;
using Planora::IHostTextFile;
using standin::FileArea;
using standin::FileEvent;
using standin::InterfaceKind;
using standin::kFileOperationFailed;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// FilesTest adds a helper for file paths in the folder of kind 2. FolderKindTest shows that this
// folder is Plug-ins inside the run folder.
class FilesTest : public RunFolderTest {
 protected:
  // A file path set to a name in the folder of kind 2, whose folder exists.
  IHostFilePath* PathInScriptFolder(const char* name) {
    // Plug-ins is made first because opening a file in a folder that does not exist fails and does
    // not create it.
    fs::create_directories(folder_ / "Plug-ins");
    auto* path = Query<IHostFilePath>(Planora::IID_IHostFilePath);
    // The helper expects success but still returns the path either way; the caller releases it.
    EXPECT_EQ(path->ops->setFromFolderKind(path, 2, 1, TXString(name)), 0);
    return path;
  }
};

// ---- Folders and names ---------------------------------------------------------------------

struct FolderKindCase {
  const char* name;
  // This is the folder kind passed to setFromFolderKind.
  int32_t kind;
  // When false, the test clears the host's run folder before asking for the kind.
  bool withRunFolder;
  // This says whether both setting and creating answer 0 and Plug-ins then exists.
  bool made;
};

void PrintTo(const FolderKindCase& c, std::ostream* out) { *out << c.name; }

class FolderKindTest : public FilesTest, public ::testing::WithParamInterface<FolderKindCase> {};

TEST_P(FolderKindTest, OnlyKnownKindsInsideARunFolderAreFolders) {
  const FolderKindCase& c = GetParam();
  // Setting an empty run folder leaves no place for any kind to resolve to.
  if (!c.withRunFolder) host_.SetRunFolder({});
  auto* folder = Query<IHostFolderPath>(Planora::IID_IHostFolderPath);
  const int32_t set = folder->ops->setFromFolderKind(folder, c.kind, 1);
  // create is called even when setting failed, so a folder that was never set must also fail to
  // create.
  const int32_t made = folder->ops->create(folder);
  EXPECT_EQ(set, c.made ? 0 : kFileOperationFailed);
  EXPECT_EQ(made, c.made ? 0 : kFileOperationFailed);
  EXPECT_EQ(fs::is_directory(folder_ / "Plug-ins"), c.made);
  // The fixture's folder_ stays on disk in every case. Only the successful case may add anything
  // to it, and then only Plug-ins.
  EXPECT_EQ(fs::is_empty(folder_), !c.made) << "nothing else appears in the run folder";
  folder->ops->release(folder);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FolderKindTest,
                         ::testing::Values(FolderKindCase{"PlugInsFolder", 2, true, true},
                                           FolderKindCase{"UnknownKind", 1, true, false},
                                           FolderKindCase{"NegativeKind", -2, true, false},
                                           FolderKindCase{"NoRunFolder", 2, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file name that is no name of a file in the folder, and what it is.
struct FileNameCase {
  const char* title;
  std::string name;
};

void PrintTo(const FileNameCase& c, std::ostream* out) { *out << c.title; }

class FileNameTest : public FilesTest, public ::testing::WithParamInterface<FileNameCase> {};

TEST_P(FileNameTest, ANameThatWouldLeaveItsFolderIsRefused) {
  // The TXString is built with an explicit length from the std::string.
  const TXString name(GetParam().name.data(), static_cast<int32_t>(GetParam().name.size()));
  auto* folder = Query<IHostFolderPath>(Planora::IID_IHostFolderPath);
  ASSERT_EQ(folder->ops->setFromFolderKind(folder, 2, 1), 0);
  auto* path = Query<IHostFilePath>(Planora::IID_IHostFilePath);

  // Both setters refuse the name. prepareForWriting then failing shows that the refused set left
  // the path unset.
  EXPECT_EQ(path->ops->setFromFolder(path, folder, name), kFileOperationFailed);
  EXPECT_EQ(path->ops->setFromFolderKind(path, 2, 1, name), kFileOperationFailed);
  EXPECT_EQ(path->ops->prepareForWriting(path), kFileOperationFailed) << "the path stays unset";

  path->ops->release(path);
  folder->ops->release(folder);
}

// Each case is refused. Empty, "." and ".." name no file, "a/b.pst" would reach into a subfolder,
// and "..\\b.pst" would climb out through a backslash.
INSTANTIATE_TEST_SUITE_P(Names, FileNameTest,
                         ::testing::Values(FileNameCase{"Empty", ""}, FileNameCase{"TheFolderItself", "."},
                                           FileNameCase{"TheFolderAbove", ".."},
                                           FileNameCase{"InASubfolder", "a/b.pst"},
                                           FileNameCase{"AboveByABackslash", "..\\b.pst"}),
                         CaseNamedBy<&FileNameCase::title>());

TEST_F(FilesTest, APathFromAFolderThatWasNeverSetIsRefused) {
  auto* folder = Query<IHostFolderPath>(Planora::IID_IHostFolderPath);
  auto* path = Query<IHostFilePath>(Planora::IID_IHostFilePath);
  // A folder object that was never set gives no base, and a null folder gives none either; both
  // are refused.
  EXPECT_EQ(path->ops->setFromFolder(path, folder, TXString("a.pst")), kFileOperationFailed);
  EXPECT_EQ(path->ops->setFromFolder(path, nullptr, TXString("a.pst")), kFileOperationFailed);
  path->ops->release(path);
  folder->ops->release(folder);
}

TEST_F(FilesTest, AFilesFolderIsHandedOutWithItsOwnReference) {
  auto* path = Query<IHostFilePath>(Planora::IID_IHostFilePath);
  // Setting a path by kind succeeds even though Plug-ins does not exist yet. exists then answers 0
  // and reports false.
  ASSERT_EQ(path->ops->setFromFolderKind(path, 2, 1, TXString("x.pls")), 0);
  bool exists = true;
  EXPECT_EQ(path->ops->exists(path, &exists), 0);
  EXPECT_FALSE(exists);

  IHostFolderPath* folder = nullptr;
  ASSERT_EQ(path->ops->getFolder(path, &folder), 0);
  ASSERT_NE(folder, nullptr);
  // getFolder hands out a folder with a reference of its own. It is the only live folder path,
  // which is why the count is 1, and it is released separately from the path.
  EXPECT_EQ(host_.Interfaces().LiveReferences(InterfaceKind::kFolderPath), 1);
  EXPECT_EQ(folder->ops->create(folder), 0);
  EXPECT_TRUE(fs::is_directory(folder_ / "Plug-ins"));

  // The file is written straight to disk, outside the interfaces. exists looks at the disk, so it
  // now reports true.
  std::ofstream(folder_ / "Plug-ins" / "x.pls") << "x";
  EXPECT_EQ(path->ops->exists(path, &exists), 0);
  EXPECT_TRUE(exists);

  folder->ops->release(folder);
  path->ops->release(path);
}

// ---- Writing -----------------------------------------------------------------------------

TEST_F(FilesTest, TextLinesAreWrittenWithALineFeedEach) {
  IHostFilePath* path = PathInScriptFolder("lines.pls");
  auto* file = Query<IHostTextFile>(Planora::IID_IHostTextFile);
  ASSERT_EQ(file->ops->openForWriting(file, path), 0);
  // writeLine appends "\n" and nothing else. An empty line gives a bare "\n", and a line that
  // already ends in CR keeps it, giving "\r\n".
  EXPECT_EQ(file->ops->writeLine(file, TXString("first")), 0);
  EXPECT_EQ(file->ops->writeLine(file, TXString("")), 0);
  EXPECT_EQ(file->ops->writeLine(file, TXString("ends in CR\r")), 0);
  EXPECT_EQ(file->ops->close(file), 0);
  file->ops->release(file);
  path->ops->release(path);

  EXPECT_EQ(Contents("Plug-ins/lines.pls"), "first\n\nends in CR\r\n");
  std::vector<FileEvent::Kind> kinds;
  for (const FileEvent& event : host_.Files().Log()) {
    kinds.push_back(event.kind);
    // Logged paths are relative to the run folder and use forward slashes.
    EXPECT_EQ(event.path, "Plug-ins/lines.pls");
  }
  EXPECT_THAT(
      kinds, ::testing::ElementsAre(FileEvent::Kind::kOpenText, FileEvent::Kind::kWriteLine,
                                    FileEvent::Kind::kWriteLine, FileEvent::Kind::kWriteLine, FileEvent::Kind::kClose));
}

// A long run writes many files of many lines: the log keeps every opening and closing
// with the first writes of each, and stays bounded however long the run.
TEST_F(FilesTest, TheLogStaysBoundedOverLongRunsAndKeepsOpeningsAndTheFirstWrites) {
  IHostFilePath* path = PathInScriptFolder("long.pls");
  auto* file = Query<IHostTextFile>(Planora::IID_IHostTextFile);
  // With 1000 lines, far more writes are made than the log keeps for one opening.
  constexpr int kLines = 1000;
  ASSERT_EQ(file->ops->openForWriting(file, path), 0);
  for (int line = 0; line < kLines; ++line) ASSERT_EQ(file->ops->writeLine(file, TXString("x")), 0);
  ASSERT_EQ(file->ops->close(file), 0);

  std::string lines;
  for (int line = 0; line < kLines; ++line) lines += "x\n";
  EXPECT_EQ(Contents("Plug-ins/long.pls"), lines) << "every line is written, logged or not";
  const std::vector<FileEvent>& log = host_.Files().Log();
  // The log keeps the opening, the first kLoggedWritesPerOpening writes and the close, which makes
  // kLoggedWritesPerOpening + 2 events. Later writes reach the file without being logged.
  ASSERT_EQ(log.size(), FileArea::kLoggedWritesPerOpening + 2);
  EXPECT_EQ(log.front().kind, FileEvent::Kind::kOpenText);
  EXPECT_EQ(log[1].kind, FileEvent::Kind::kWriteLine);
  EXPECT_EQ(log[FileArea::kLoggedWritesPerOpening].kind, FileEvent::Kind::kWriteLine);
  EXPECT_EQ(log.back().kind, FileEvent::Kind::kClose);

  // Opened again and again: the newest events stay, the log never passes its bound.
  for (std::size_t round = 0; round < FileArea::kMostLoggedEvents; ++round) {
    ASSERT_EQ(file->ops->openForWriting(file, path), 0);
    ASSERT_EQ(file->ops->writeLine(file, TXString("again")), 0);
    ASSERT_EQ(file->ops->close(file), 0);
    ASSERT_LE(host_.Files().Log().size(), FileArea::kMostLoggedEvents);
  }
  EXPECT_EQ(host_.Files().Log().back().kind, FileEvent::Kind::kClose);
  EXPECT_EQ(host_.Files().Log()[host_.Files().Log().size() - 2].kind, FileEvent::Kind::kWriteLine);
  // Each openForWriting empties the file, so only the last round's line is left.
  EXPECT_EQ(Contents("Plug-ins/long.pls"), "again\n");
  file->ops->release(file);
  path->ops->release(path);
}

TEST_F(FilesTest, BinaryFilesHoldTheBytesAsGivenAndAreEmptiedWhenOpenedAgain) {
  // The CR, the LF, the CRLF, a NUL and two high bytes make 15 bytes, all stored unchanged.
  std::string bytes = "CR\rLF\nCRLF\r\n";
  bytes += '\0';
  bytes += "\xFF\x80";
  IHostFilePath* path = PathInScriptFolder("raw.pst");
  auto* file = Query<IHostBinaryFile>(Planora::IID_IHostBinaryFile);

  // The file is opened with flags 0, 1, 0, 1, which write it and empty it first.
  ASSERT_EQ(file->ops->open(file, path, 0, 1, 0, 1), 0);
  EXPECT_EQ(file->ops->write(file, 0, bytes.size(), bytes.data()), 0);
  EXPECT_EQ(file->ops->close(file), 0);
  EXPECT_EQ(Contents("Plug-ins/raw.pst"), bytes);

  // Opening again with the same flags empties the file, so 3 bytes replace the earlier 15 instead
  // of overwriting only their start.
  ASSERT_EQ(file->ops->open(file, path, 0, 1, 0, 1), 0);
  EXPECT_EQ(file->ops->write(file, 0, 3, "new"), 0);
  EXPECT_EQ(file->ops->close(file), 0);
  EXPECT_EQ(Contents("Plug-ins/raw.pst"), "new");

  file->ops->release(file);
  path->ops->release(path);
  // Every opening for writing is listed, even repeats of the same file.
  EXPECT_EQ(host_.Files().OpenedForWriting(), (std::vector<std::string>{"Plug-ins/raw.pst", "Plug-ins/raw.pst"}));
  // The write event records how many bytes were written.
  EXPECT_EQ(host_.Files().Log()[1].size, bytes.size());
  EXPECT_EQ(host_.Files().Log()[0].flags, (std::vector<int32_t>{0, 1, 0, 1}));
}

// The flags are passed to open one by one, in array order.
struct FailedOpenCase {
  const char* name;
  std::function<void(standin::Host&)> arrange;
  const char* fileName;
  std::array<int32_t, 4> flags;
};

void PrintTo(const FailedOpenCase& c, std::ostream* out) { *out << c.name; }

class FailedOpenTest : public FilesTest, public ::testing::WithParamInterface<FailedOpenCase> {};

TEST_P(FailedOpenTest, AnswersFailureAndTouchesNoFile) {
  const FailedOpenCase& c = GetParam();
  IHostFilePath* path = PathInScriptFolder(c.fileName);
  // The file is made with "kept" after the path is set and before arrange runs, so the test can
  // check that the failed open left it alone.
  std::ofstream(folder_ / "Plug-ins" / c.fileName) << "kept";
  c.arrange(host_);

  auto* file = Query<IHostBinaryFile>(Planora::IID_IHostBinaryFile);
  // Any nonzero answer counts as failure. The write and close that follow must both fail because
  // nothing is open.
  EXPECT_NE(file->ops->open(file, path, c.flags[0], c.flags[1], c.flags[2], c.flags[3]), 0);
  EXPECT_EQ(file->ops->write(file, 0, 3, "new"), kFileOperationFailed);
  EXPECT_EQ(file->ops->close(file), kFileOperationFailed);
  file->ops->release(file);
  path->ops->release(path);

  EXPECT_EQ(Contents(fs::path("Plug-ins") / c.fileName), "kept");
  EXPECT_THAT(host_.Files().Log(), IsEmpty());
}

// OtherFlags differs from the writing flags 0, 1, 0, 1 only in its last value, and it is refused
// with no arrangement at all. RefusedOpen refuses binary file operation 3, which is the open call.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedOpenTest,
    ::testing::Values(
        FailedOpenCase{
            "FailingName", [](standin::Host& host) { host.Files().FailOpensOf("a.pst"); }, "a.pst", {0, 1, 0, 1}},
        FailedOpenCase{"OtherFlags", [](standin::Host&) {}, "a.pst", {0, 1, 0, 0}},
        FailedOpenCase{"RefusedOpen",
                       [](standin::Host& host) { host.Interfaces().RefuseOperation(InterfaceKind::kBinaryFile, 3); },
                       "a.pst",
                       {0, 1, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilesTest, AFileCannotBeOpenedWithoutAPathOrAFolder) {
  auto* unset = Query<IHostFilePath>(Planora::IID_IHostFilePath);
  auto* inMissingFolder = Query<IHostFilePath>(Planora::IID_IHostFilePath);
  ASSERT_EQ(inMissingFolder->ops->setFromFolderKind(inMissingFolder, 2, 1, TXString("a.pls")), 0);
  auto* file = Query<IHostTextFile>(Planora::IID_IHostTextFile);

  // An unset path and a path into a folder that does not exist are both refused. writeLine then
  // fails because no file is open.
  EXPECT_EQ(file->ops->openForWriting(file, unset), kFileOperationFailed);
  EXPECT_EQ(file->ops->openForWriting(file, inMissingFolder), kFileOperationFailed);
  EXPECT_EQ(file->ops->writeLine(file, TXString("line")), kFileOperationFailed);
  // Opening never creates the missing Plug-ins folder.
  EXPECT_FALSE(fs::exists(folder_ / "Plug-ins")) << "opening makes no folder";

  file->ops->release(file);
  inMissingFolder->ops->release(inMissingFolder);
  unset->ops->release(unset);
}

// ---- The ledgers --------------------------------------------------------------------------

TEST_F(FilesTest, AFileLeftOpenShowsInTheLedgers) {
  IHostFilePath* path = PathInScriptFolder("open.pls");
  auto* file = Query<IHostTextFile>(Planora::IID_IHostTextFile);
  ASSERT_EQ(file->ops->openForWriting(file, path), 0);
  // LedgerProblems reports the file while it is still open. It is closed and released afterwards.
  EXPECT_THAT(host_.LedgerProblems(), ::testing::Contains(HasSubstr("open.pls was left open")));
  EXPECT_EQ(file->ops->close(file), 0);
  file->ops->release(file);
  path->ops->release(path);
}

TEST_F(FilesTest, ARefusedOperationAnswersSoAndDoesNothingUntilAcceptedAgain) {
  auto* folder = Query<IHostFolderPath>(Planora::IID_IHostFolderPath);
  ASSERT_EQ(folder->ops->setFromFolderKind(folder, 2, 1), 0);
  // Refusing folder operation 16, the create call, makes create answer kOperationRefused and make
  // nothing until AcceptOperation lifts the refusal.
  host_.Interfaces().RefuseOperation(InterfaceKind::kFolderPath, 16);
  EXPECT_EQ(folder->ops->create(folder), standin::kOperationRefused);
  EXPECT_FALSE(fs::exists(folder_ / "Plug-ins"));
  host_.Interfaces().AcceptOperation(InterfaceKind::kFolderPath, 16);
  EXPECT_EQ(folder->ops->create(folder), 0);
  EXPECT_TRUE(fs::is_directory(folder_ / "Plug-ins"));
  folder->ops->release(folder);
}

TEST_F(FilesTest, AnOperationOnAReleasedPathIsRecorded) {
  auto* path = Query<IHostFilePath>(Planora::IID_IHostFilePath);
  path->ops->release(path);
  // The call comes after the only reference was released. The host records it as an error naming
  // operation 4, the setFromFolderKind call, and the answer is ignored.
  path->ops->setFromFolderKind(path, 2, 1, TXString("late.pls"));
  EXPECT_THAT(host_.Interfaces().Errors(),
              ::testing::ElementsAre("IHostFilePath: operation 4 on an object that no one holds"));
  EXPECT_THAT(host_.LedgerProblems(), ::testing::Contains(HasSubstr("no one holds")));
  // The ledgers keep this problem, so the test sets problemExpected_.
  problemExpected_ = true;
}

}  // namespace
