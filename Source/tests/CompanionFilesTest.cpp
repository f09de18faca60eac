// Initialisation of FormwrightLibrary: the test-script stub and the sixteen companion
// files, written through Planora's file interfaces from the module's raw resources.
// The resources are fixtures of the test, with bytes a text conversion would spoil.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Source/tests/LibraryFixture.h"
#include "planora/contract/Services.h"

namespace {

namespace fs = std::filesystem;
using standin::InterfaceKind;

// Pairs a resource ID with the file name it is written to. Array order is the expected order of
// GetResource calls and of file opens: the first test matches the i-th recorded GetResource call
// against kCompanions[i].
struct Companion {
  int32_t resourceId;
  const char* fileName;
};
// Holds sixteen entries with consecutive IDs 11000 to 11015. Only the last has the ".pso"
// extension, which SetUp mirrors when it writes the fixtures.
const Companion kCompanions[] = {
    {11000, "Formwright Check Box.pst"},    {11001, "Formwright Edit Box.pst"},
    {11002, "Formwright Group Box.pst"},    {11003, "Formwright Image Panel.pst"},
    {11004, "Formwright Image Popup.pst"},  {11005, "Formwright List Box.pst"},
    {11006, "Formwright Popup.pst"},        {11007, "Formwright Push Button.pst"},
    {11008, "Formwright Radio Button.pst"}, {11009, "Formwright Slider.pst"},
    {11010, "Formwright Static Text.pst"},  {11011, "Formwright Swap.pst"},
    {11012, "Formwright Tab.pst"},          {11013, "Formwright Test Run.pst"},
    {11014, "Formwright Tools.pst"},        {11015, "Formwright Link.pso"},
};
// This is the one fixture padded past 65536 bytes, which the first test asserts. The byte-for-byte
// check therefore also covers a resource longer than any 16-bit length.
constexpr int32_t kLargeResource = 11013;

constexpr const char* kStubName = "_Formwright6Test.pls";
// This is what the library must write when no test script exists yet. A case that expects the stub
// compares the file against it exactly.
const std::string kStub = "PROCEDURE RUN_FW6TestDialog;\nBEGIN\nEND;\n";
// What a file held before the library ran, where the library must leave it alone.
const std::string kEarlierContents = "written before\r\n";

// Distinct bytes per resource, with line ends of both kinds, a zero byte and 0xFF.
std::string FixtureBytes(int32_t resourceId) {
  // Putting the resource ID in the first line makes every fixture distinct, so a file filled from
  // the wrong resource fails the comparison.
  std::string bytes = "{ resource " + std::to_string(resourceId) + " }\r\nline\n\rmixed";
  // The zero byte is appended as a char because a string literal would end at it.
  bytes += '\0';
  bytes += "\xFF\xFE tail\n";
  if (resourceId == kLargeResource)
    for (int i = 0; bytes.size() <= 70000; ++i) bytes += static_cast<char>((i * 7 + 3) & 0xFF);
  return bytes;
}

class CompanionFilesTest : public FormwrightLibraryTest {
 protected:
  // Writes every fixture and then points the host's resources at the folder. A test or a refusal
  // case can still remove or empty one before it calls kInitialise.
  void SetUp() override {
    FormwrightLibraryTest::SetUp();
    resources_ = folder_ / "resources";
    for (const Companion& companion : kCompanions) {
      // 11015 is the only ".pso" resource.
      const char* extension = companion.resourceId == 11015 ? ".pso" : ".pst";
      WriteFile(ResourceFile(companion.resourceId, extension), FixtureBytes(companion.resourceId));
    }
    host_.Resources().SetFolder(resources_);
  }

  fs::path ResourceFile(int32_t resourceId, const char* extension = ".pst") const {
    // The layout is resources/<module>/BIN/<id><extension>.
    return resources_ / kModule / "BIN" / (std::to_string(resourceId) + extension);
  }

  // Every companion file already in the folder, as a user's earlier install left it.
  void PutEarlierFiles() {
    for (const Companion& companion : kCompanions) WriteFile(ScriptFolder() / companion.fileName, kEarlierContents);
  }

  // Expected opens are the stub first, when it should be written, then the companions in array
  // order without the skipped ones, all under "Plug-ins/".
  std::vector<std::string> ExpectedOpens(bool stub, const std::set<int32_t>& skipped) const {
    std::vector<std::string> opens;
    if (stub) opens.push_back(std::string("Plug-ins/") + kStubName);
    for (const Companion& companion : kCompanions)
      if (skipped.count(companion.resourceId) == 0) opens.push_back(std::string("Plug-ins/") + companion.fileName);
    return opens;
  }

  // Written files hold their resource byte for byte; the others what they held before.
  void ExpectCompanionFiles(const std::set<int32_t>& skipped, const std::string& earlier) {
    for (const Companion& companion : kCompanions) {
      SCOPED_TRACE(companion.fileName);
      const std::optional<std::string> contents = ReadFile(ScriptFolder() / companion.fileName);
      if (skipped.count(companion.resourceId) == 0) {
        ASSERT_TRUE(contents.has_value());
        EXPECT_TRUE(*contents == FixtureBytes(companion.resourceId)) << "not the resource's bytes";
      } else if (earlier.empty()) {
        EXPECT_FALSE(contents.has_value());
      } else {
        EXPECT_EQ(contents, earlier);
      }
    }
  }

  fs::path resources_;
};

TEST_F(CompanionFilesTest, InitialisationWritesTheStubThenEveryFileByteForByteInOrder) {
  ASSERT_EQ(Call(kInitialise, 1, 0), kDispatched);

  EXPECT_EQ(ReadFile(ScriptFolder() / kStubName), kStub);
  ExpectCompanionFiles({}, "");
  EXPECT_EQ(host_.Files().OpenedForWriting(), ExpectedOpens(true, {}));
  EXPECT_GT(FixtureBytes(kLargeResource).size(), 65536u);

  std::vector<std::vector<int32_t>> openFlags;
  for (const standin::FileEvent& event : host_.Files().Log())
    if (event.kind == standin::FileEvent::Kind::kOpenBinary) openFlags.push_back(event.flags);
  EXPECT_EQ(openFlags.size(), 16u);
  // Each of the sixteen binary opens passes the same four flags; the stub is not among them.
  EXPECT_THAT(openFlags, ::testing::Each(::testing::ElementsAre(0, 1, 0, 1)));

  const auto gets = host_.Recorder().CallsOf(Planora::Services::GetResource::kNumber);
  ASSERT_EQ(gets.size(), 16u);
  for (std::size_t i = 0; i < gets.size(); ++i) {
    EXPECT_EQ(gets[i].arguments[0], standin::RecordedValue{int64_t{0x42494E20}}) << "'BIN '";
    EXPECT_EQ(gets[i].arguments[1], standin::RecordedValue{int64_t{kCompanions[i].resourceId}});
    EXPECT_EQ(gets[i].arguments[2], standin::RecordedValue{int64_t{1}});
  }
  // The library releases each of the sixteen resources it got.
  EXPECT_EQ(host_.Recorder().CallsOf(Planora::Services::ReleaseResource::kNumber).size(), 16u);

  EXPECT_EQ(Call(kTerminate, 0, 0), kDispatched);
}

TEST_F(CompanionFilesTest, AnExistingTestScriptIsKeptAndStaleCompanionFilesAreReplaced) {
  const std::string userScript = "PROCEDURE Mine;\r\nBEGIN\r\nEND;";
  WriteFile(ScriptFolder() / kStubName, userScript);
  PutEarlierFiles();

  ASSERT_EQ(Call(kInitialise, 1, 0), kDispatched);

  EXPECT_EQ(ReadFile(ScriptFolder() / kStubName), userScript);
  ExpectCompanionFiles({}, kEarlierContents);
  // An existing test script is never opened, yet all sixteen stale companion files are
  // overwritten.
  EXPECT_EQ(host_.Files().OpenedForWriting(), ExpectedOpens(false, {}));

  // A second initialisation writes the sixteen again, and again only them.
  ASSERT_EQ(Call(kTerminate, 0, 0), kDispatched);
  ASSERT_EQ(Call(kInitialise, 1, 0), kDispatched);
  // OpenedForWriting accumulates across both initialisations: 16 from each and no stub open either
  // time.
  EXPECT_EQ(host_.Files().OpenedForWriting().size(), 32u);
  EXPECT_EQ(ReadFile(ScriptFolder() / kStubName), userScript);
  ASSERT_EQ(Call(kTerminate, 0, 0), kDispatched);
}

// ---- What Planora refuses ---------------------------------------------------------------------

const std::set<int32_t> kEveryCompanion = [] {
  std::set<int32_t> all;
  for (const Companion& companion : kCompanions) all.insert(companion.resourceId);
  return all;
}();

// arrange runs after PutEarlierFiles and before initialisation. stubWritten chooses between the
// stub holding kStub and the stub not existing at all.
struct RefusalCase {
  const char* name;
  std::function<void(CompanionFilesTest&, standin::Host&)> arrange;
  std::set<int32_t> skipped;  // companion files that must not be written
  bool stubWritten;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class RefusalTest : public CompanionFilesTest, public ::testing::WithParamInterface<RefusalCase> {
 public:
  // Both helpers use the default ".pst" extension, so they reach only the fifteen ".pst"
  // resources, not 11015.
  void RemoveResource(int32_t resourceId) { fs::remove(ResourceFile(resourceId)); }
  void EmptyResource(int32_t resourceId) { WriteFile(ResourceFile(resourceId), ""); }
};

// The earlier files are put in place first, so each skipped companion must still hold
// kEarlierContents afterwards. PutEarlierFiles writes no stub, which is why an unwritten stub must
// not exist.
TEST_P(RefusalTest, SkipsWhatIsRefusedWritesTheRestInOrderAndLosesNoFile) {
  const RefusalCase& c = GetParam();
  PutEarlierFiles();
  // The fixture passes itself and its host so each case can change resource files or host
  // behaviour.
  c.arrange(*this, host_);

  ASSERT_EQ(Call(kInitialise, 1, 0), kDispatched);

  EXPECT_EQ(host_.Files().OpenedForWriting(), ExpectedOpens(c.stubWritten, c.skipped));
  ExpectCompanionFiles(c.skipped, kEarlierContents);
  if (c.stubWritten)
    EXPECT_EQ(ReadFile(ScriptFolder() / kStubName), kStub);
  else
    EXPECT_FALSE(fs::exists(ScriptFolder() / kStubName));
  EXPECT_EQ(Call(kTerminate, 0, 0), kDispatched);
}

// Across the cases, a missing, empty or unopenable file skips only that file. Refusing text files
// or the stub's open loses only the stub. Refusing file paths writes nothing at all. The remaining
// cases keep the stub and skip all sixteen.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalTest,
    ::testing::Values(
        RefusalCase{"MissingAndEmptyResources",
                    [](CompanionFilesTest& test, standin::Host&) {
                      // The cast holds because the object running these parameters is a
                      // RefusalTest.
                      static_cast<RefusalTest&>(test).RemoveResource(11004);
                      static_cast<RefusalTest&>(test).EmptyResource(11009);
                    },
                    {11004, 11009},
                    true},
        RefusalCase{"FolderKindRefused",
                    [](CompanionFilesTest&, standin::Host& host) {
                      // Refusing this one operation of the folder interface still leaves the stub
                      // written.
                      host.Interfaces().RefuseOperation(InterfaceKind::kFolderPath, 5);
                    },
                    kEveryCompanion, true},
        RefusalCase{"OneOpenFails",
                    [](CompanionFilesTest&, standin::Host& host) { host.Files().FailOpensOf("Formwright Popup.pst"); },
                    {11006},
                    true},
        RefusalCase{"PathFromFolderRefused",
                    [](CompanionFilesTest&, standin::Host& host) {
                      host.Interfaces().RefuseOperation(InterfaceKind::kFilePath, 3);
                    },
                    kEveryCompanion, true},
        RefusalCase{"NoResourceService",
                    [](CompanionFilesTest&, standin::Host& host) {
                      // Without the resource service the stub is still written.
                      host.RemoveService(Planora::Services::GetResource::kNumber);
                    },
                    kEveryCompanion, true},
        RefusalCase{
            "NoBinaryFiles",
            [](CompanionFilesTest&, standin::Host& host) { host.Interfaces().Refuse(Planora::IID_IHostBinaryFile); },
            kEveryCompanion, true},
        RefusalCase{
            "NoTextFiles",
            [](CompanionFilesTest&, standin::Host& host) { host.Interfaces().Refuse(Planora::IID_IHostTextFile); },
            {},
            false},
        RefusalCase{"TestScriptOpenFails",
                    [](CompanionFilesTest&, standin::Host& host) { host.Files().FailOpensOf(kStubName); },
                    {},
                    false},
        RefusalCase{
            "NoFilePaths",
            [](CompanionFilesTest&, standin::Host& host) { host.Interfaces().Refuse(Planora::IID_IHostFilePath); },
            kEveryCompanion, false},
        RefusalCase{
            "NoFolders",
            [](CompanionFilesTest&, standin::Host& host) { host.Interfaces().Refuse(Planora::IID_IHostFolderPath); },
            kEveryCompanion, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
