// What an import asks of a chosen file: its full path and extension, Planora's second
// state, and its bytes through IHostBinaryFile opened for reading.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PNFC/Strings/TXString.h"
#include "planora/contract/Interfaces.h"
#include "planora/standin/Files.h"
#include "planora/standin/tests/CaseNames.h"
#include "planora/standin/tests/RunFolderFixture.h"

namespace {

using Planora::IHostBinaryFile;
using Planora::IHostFilePath;
using standin::FileEvent;
using standin::kFileOperationFailed;

// PathTo builds a file path for a name inside the run folder through standin::NewFilePath. The
// caller owns the result and must release it.
class FileReadingTest : public RunFolderTest {
 protected:
  IHostFilePath* PathTo(const std::string& name) { return standin::NewFilePath(host_, folder_ / name); }
};

// Each case pairs a file name with the extension getExtension must report for it.
struct ExtensionCase {
  std::string name;
  std::string extension;
};

// gtest prints a case by its file name through PrintCaseText.
void PrintTo(const ExtensionCase& c, std::ostream* out) { PrintCaseText(c.name, out); }

class ExtensionTest : public FileReadingTest, public ::testing::WithParamInterface<ExtensionCase> {};

TEST_P(ExtensionTest, IsTheLastPartAfterADotWithoutTheDot) {
  IHostFilePath* file = PathTo(GetParam().name);
  // The TXString is preset so that an expected empty extension proves getExtension cleared it.
  TXString extension("preset");
  EXPECT_EQ(file->ops->getExtension(file, &extension), 0);
  EXPECT_EQ(Text(extension), GetParam().extension);
  file->ops->release(file);
}

// Only the text after the last dot counts, so "Demo.v2.xml" gives "xml". Case is kept, so "PLS"
// stays upper case. No dot, or a trailing dot, gives an empty extension.
INSTANTIATE_TEST_SUITE_P(Names, ExtensionTest,
                         ::testing::Values(ExtensionCase{"Demo.xml", "xml"}, ExtensionCase{"Demo.PLS", "PLS"},
                                           ExtensionCase{"Demo", ""}, ExtensionCase{"Demo.v2.xml", "xml"},
                                           ExtensionCase{"Demo.", ""}),
                         CaseNamedBy<&ExtensionCase::name>());

TEST_F(FileReadingTest, TheSecondStateIsThePathsUntilATestGivesIt) {
  Write("locked.xml", "x");
  IHostFilePath* file = PathTo("locked.xml");
  // The flag is preset to true, so the expected false proves getSecondState wrote it.
  bool state = true;
  EXPECT_EQ(file->ops->getSecondState(file, &state), 0);
  EXPECT_FALSE(state);
  host_.Files().SetSecondState(folder_ / "sub" / ".." / "locked.xml", true);
  EXPECT_EQ(file->ops->getSecondState(file, &state), 0);
  EXPECT_TRUE(state) << "one file, however its path is spelled";
  bool exists = false;
  EXPECT_EQ(file->ops->exists(file, &exists), 0);
  EXPECT_TRUE(exists);
  file->ops->release(file);
}

TEST_F(FileReadingTest, AWholeFileIsReadByteForByte) {
  using namespace std::string_literals;
  // The bytes include CR, LF, embedded and trailing NULs and high bytes. The s suffix keeps the
  // NULs that a plain literal would cut off.
  const std::string bytes = "line\r\nnul\0byte\x1A\xFF\0"s;
  Write("script.pls", bytes);
  IHostFilePath* path = PathTo("script.pls");
  auto* file = Query<IHostBinaryFile>(Planora::IID_IHostBinaryFile);

  // The flags 1, 0, 0, 0 open the file for reading, which the log records as kOpenForReading.
  ASSERT_EQ(file->ops->open(file, path, 1, 0, 0, 0), 0);
  uint64_t size = 0;
  EXPECT_EQ(file->ops->getSize(file, &size), 0);
  EXPECT_EQ(size, bytes.size());
  // The buffer is one byte larger than the file and filled with '#', so any write past count shows
  // in its last byte.
  std::vector<char> buffer(size + 1, '#');
  // count is in and out: it goes in as the number of bytes wanted and comes back as the number
  // read.
  uint64_t count = size;
  EXPECT_EQ(file->ops->read(file, 0, &count, buffer.data()), 0);
  EXPECT_EQ(count, size);
  EXPECT_EQ(std::string(buffer.data(), count), bytes);
  EXPECT_EQ(buffer[size], '#') << "nothing is written past the count";
  // A write to a file opened for reading answers kFileOperationFailed. The contents check after
  // close shows the file unchanged.
  EXPECT_EQ(file->ops->write(file, 0, 1, "x"), kFileOperationFailed) << "a file opened for reading stays as it is";
  EXPECT_EQ(file->ops->close(file), 0);
  EXPECT_EQ(Contents("script.pls"), bytes);

  std::vector<FileEvent::Kind> kinds;
  for (const FileEvent& event : host_.Files().Log()) kinds.push_back(event.kind);
  // Exactly three events are logged: the open, one read and the close.
  EXPECT_THAT(kinds, ::testing::ElementsAre(FileEvent::Kind::kOpenForReading, FileEvent::Kind::kReadBytes,
                                            FileEvent::Kind::kClose));
  // The open is logged with its four flags exactly as given.
  EXPECT_EQ(host_.Files().Log()[0].flags, (std::vector<int32_t>{1, 0, 0, 0}));
  // Reading leaves the list of files opened for writing empty.
  EXPECT_THAT(host_.Files().OpenedForWriting(), ::testing::IsEmpty());
  file->ops->release(file);
  path->ops->release(path);
}

TEST_F(FileReadingTest, AReadPastTheEndAnswersWhatThereWas) {
  Write("short.pls", "abc");
  IHostFilePath* path = PathTo("short.pls");
  auto* file = Query<IHostBinaryFile>(Planora::IID_IHostBinaryFile);
  ASSERT_EQ(file->ops->open(file, path, 1, 0, 0, 0), 0);
  char buffer[8] = {};
  uint64_t count = sizeof buffer;
  // Here "abc" is read from offset 1 while asking for 8 bytes. Only 3 − 1 = 2 bytes remain, so
  // count comes back as 2 and the buffer holds "bc".
  EXPECT_EQ(file->ops->read(file, 1, &count, buffer), 0);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(std::string(buffer, 2), "bc");
  count = sizeof buffer;
  // Offset 10 lies beyond the end of the 3-byte file. The read still answers 0 but reports 0
  // bytes.
  EXPECT_EQ(file->ops->read(file, 10, &count, buffer), 0);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(file->ops->close(file), 0);
  file->ops->release(file);
  path->ops->release(path);
}

// The arrange step runs against the host after there.pls is written and before the path is made,
// so it can make an existing file fail.
struct FailedReadCase {
  const char* name;
  void (*arrange)(standin::Host& host);
  const char* fileName;
};

void PrintTo(const FailedReadCase& c, std::ostream* out) { *out << c.name; }

class FailedReadTest : public FileReadingTest, public ::testing::WithParamInterface<FailedReadCase> {};

// In every case the open answers nonzero. getSize and read then fail, close answers
// kFileOperationFailed because nothing is open, and nothing is logged.
TEST_P(FailedReadTest, OpensNothingAndReadsNothing) {
  Write("there.pls", "abc");
  GetParam().arrange(host_);
  IHostFilePath* path = PathTo(GetParam().fileName);
  auto* file = Query<IHostBinaryFile>(Planora::IID_IHostBinaryFile);
  EXPECT_NE(file->ops->open(file, path, 1, 0, 0, 0), 0);
  uint64_t size = 7;
  EXPECT_NE(file->ops->getSize(file, &size), 0);
  char buffer[4] = {};
  uint64_t count = sizeof buffer;
  EXPECT_NE(file->ops->read(file, 0, &count, buffer), 0);
  EXPECT_EQ(file->ops->close(file), kFileOperationFailed);
  EXPECT_THAT(host_.Files().Log(), ::testing::IsEmpty());
  file->ops->release(file);
  path->ops->release(path);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedReadTest,
    ::testing::Values(FailedReadCase{"Missing", [](standin::Host&) {}, "missing.pls"},
                      FailedReadCase{"AFolder", [](standin::Host&) {}, "."},
                      FailedReadCase{"FailingName", [](standin::Host& host) { host.Files().FailOpensOf("there.pls"); },
                                     "there.pls"},
                      FailedReadCase{"RefusedOpen",
                                     [](standin::Host& host) {
                                       host.Interfaces().RefuseOperation(standin::InterfaceKind::kBinaryFile, 3);
                                     },
                                     "there.pls"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
