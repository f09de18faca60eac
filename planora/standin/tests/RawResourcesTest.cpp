// Raw resources per module: where their files are found, services 385, 383 and 386,
// and resource handles that are never released or released wrongly.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "planora/contract/Records.h"
#include "planora/contract/Services.h"
#include "planora/standin/Resources.h"
#include "planora/standin/tests/ProbeFixture.h"

namespace {

namespace fs = std::filesystem;
namespace Svc = Planora::Services;
using ::testing::HasSubstr;

// The type code written with a trailing blank; its folder name is BIN.
constexpr uint32_t kBin = Planora::FourCharCode("BIN ");

struct TypeCase {
  const char* name;
  uint32_t type;
  // nullopt when the type's characters give no usable folder name.
  std::optional<std::string> folder;
};

void PrintTo(const TypeCase& c, std::ostream* out) { *out << c.name; }

class ResourceTypeFolderTest : public ::testing::TestWithParam<TypeCase> {};

TEST_P(ResourceTypeFolderTest, IsTheTypesCharactersWithoutTrailingBlanks) {
  EXPECT_EQ(standin::ResourceTypeFolder(GetParam().type), GetParam().folder);
}

// Only trailing blanks are trimmed; a blank inside, a separator, "..", control characters or high
// bytes give no folder.
INSTANTIATE_TEST_SUITE_P(Types, ResourceTypeFolderTest,
                         ::testing::Values(TypeCase{"TrailingBlank", kBin, "BIN"},
                                           TypeCase{"FourLetters", Planora::FourCharCode("TEXT"), "TEXT"},
                                           TypeCase{"OneLetter", Planora::FourCharCode("a   "), "a"},
                                           TypeCase{"AllBlanks", Planora::FourCharCode("    "), std::nullopt},
                                           TypeCase{"BlankInside", Planora::FourCharCode("A B "), std::nullopt},
                                           TypeCase{"ParentFolder", Planora::FourCharCode("..  "), std::nullopt},
                                           TypeCase{"Separator", Planora::FourCharCode("a/b "), std::nullopt},
                                           TypeCase{"ControlCharacters", 0x01020304u, std::nullopt},
                                           TypeCase{"HighBytes", 0xFF414243u, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

class RawResourcesTest : public ProbeResourcesTest {
 protected:
  void SetUp() override {
    ProbeResourcesTest::SetUp();
    // Built with an explicit length of 6 so the NUL byte stays in the file's contents.
    Put(probe::kModuleName, "11000.pst", std::string("a\0b\r\n\xFF", 6));
    Put(probe::kModuleName, "11001 Check Box.pst", "named with a title");
    // Checks that the id must end where the digits end: this file names 110020, not 11002.
    Put(probe::kModuleName, "110020.pst", "names 110020, not 11002");
    Put(probe::kModuleName, "11003", "no extension");
    // Two files for 11004, written in reverse order, so the lookup must choose by name and not by
    // creation.
    Put(probe::kModuleName, "11004.b", "second by name");
    Put(probe::kModuleName, "11004.a", "first by name");
    Put(probe::kModuleName, "11005.pst", "");
    Put("OtherModule", "11006.pst", "not the probe's");
    // The nested call service now runs WhileServed::Run, so the body runs inside the probe's call.
    host_.SetService(probe::NestedCallService::kNumber, reinterpret_cast<void*>(&WhileServed::Run));
  }

  void Put(const std::string& module, const std::string& name, const std::string& bytes) {
    fs::create_directories(folder_ / module / "BIN");
    // Binary mode keeps "\r\n" and the 0xFF byte as written.
    std::ofstream(folder_ / module / "BIN" / name, std::ios::binary) << bytes;
  }

  // Only the file's name, so tests compare names without the folder.
  std::optional<std::string> FileOf(int32_t id) {
    const auto file = host_.Resources().RawResourceFile(probe::kModuleName, kBin, id);
    if (!file) return std::nullopt;
    return file->filename().string();
  }

  // Runs body while the probe is the module being served, as a service it calls would.
  struct WhileServed {
    // Static because the service is a plain function pointer with no room for context.
    static inline std::function<void()> body;
    static int32_t PN_CDECL Run() {
      body();
      return 0;
    }
  };
  // Stores the body, then calls the probe with the nested call action; the probe calls the
  // service, which runs body while the probe is served.
  void WhileProbeIsServed(std::function<void()> body) {
    WhileServed::body = std::move(body);
    Planora::LibraryParameterBlock block{};
    ASSERT_EQ(CallProbe(probe::kActionNestedCall, &block), probe::kAnswerDone);
  }

  Planora::HostMemoryHandle GetResource(uint32_t type, int32_t id) {
    // Looks the service up each time and calls it with the type, the id and a third argument of 1.
    return reinterpret_cast<Svc::GetResource::Fn>(host_.LookupService(Svc::GetResource::kNumber))(type, id, 1);
  }
  void ReleaseResource(Planora::HostMemoryHandle handle) {
    reinterpret_cast<Svc::ReleaseResource::Fn>(host_.LookupService(Svc::ReleaseResource::kNumber))(handle);
  }

  // The bytes of the resource as the module would read them: its size through 383.
  std::optional<std::string> LoadWhileServed(uint32_t type, int32_t id) {
    // Stays nullopt when no handle comes back, so a missing resource differs from an empty one.
    std::optional<std::string> bytes;
    WhileProbeIsServed([&] {
      Planora::HostMemoryHandle handle = GetResource(type, id);
      if (handle != nullptr) {
        // Starts at -1 so a size that was never written would not pass for 0.
        int32_t size = -1;
        reinterpret_cast<Svc::GetHandleSize::Fn>(host_.LookupService(Svc::GetHandleSize::kNumber))(handle, &size);
        bytes = std::string(static_cast<const char*>(*handle), static_cast<std::size_t>(size));
      }
      // Released even when null, so the release service is also called with null.
      ReleaseResource(handle);
    });
    return bytes;
  }
};

TEST_F(RawResourcesTest, AFileNamesAResourceByTheIdItStartsWith) {
  EXPECT_EQ(FileOf(11000), "11000.pst");
  EXPECT_EQ(FileOf(11001), "11001 Check Box.pst");
  // 110020.pst starts with 11002 but names 110020.
  EXPECT_EQ(FileOf(11002), std::nullopt) << "110020.pst names another resource";
  EXPECT_EQ(FileOf(110020), "110020.pst");
  EXPECT_EQ(FileOf(11003), "11003");
  EXPECT_EQ(FileOf(11004), "11004.a");
  EXPECT_EQ(FileOf(11006), std::nullopt) << "another module's resource";
  EXPECT_EQ(host_.Resources().RawResourceFile(probe::kModuleName, Planora::FourCharCode("TEXT"), 11000), std::nullopt);
}

TEST_F(RawResourcesTest, TheModuleBeingServedGetsItsBytesAsTheyAre) {
  // The handle count before, to prove 386 disposed every handle made.
  const std::size_t handlesBefore = host_.Handles().LiveCount();
  EXPECT_EQ(LoadWhileServed(kBin, 11000), std::string("a\0b\r\n\xFF", 6));
  EXPECT_EQ(LoadWhileServed(kBin, 11005), "") << "an empty resource is still a resource";
  EXPECT_EQ(LoadWhileServed(kBin, 11006), std::nullopt);
  EXPECT_EQ(LoadWhileServed(kBin, 12000), std::nullopt);
  EXPECT_EQ(host_.Handles().LiveCount(), handlesBefore) << "386 disposed every handle";
}

TEST_F(RawResourcesTest, OutsideAModuleCallThereIsNoResource) {
  // Outside a module call there is no module to own the resource, so the result is null; releasing
  // null must pass quietly.
  EXPECT_EQ(GetResource(kBin, 11000), nullptr);
  ReleaseResource(nullptr);
}

TEST_F(RawResourcesTest, AResourceNeverReleasedShowsInTheLedgers) {
  Planora::HostMemoryHandle kept = nullptr;
  // The handle is kept past the nested call, so it is still out when the ledgers are read.
  WhileProbeIsServed([&] { kept = GetResource(kBin, 11000); });
  ASSERT_NE(kept, nullptr);
  EXPECT_THAT(host_.LedgerProblems(),
              ::testing::ElementsAre(HasSubstr("resource BIN 11000 of StandinProbe was not released")));
  // Released after the check so the TearDown ledgers are balanced.
  ReleaseResource(kept);
}

TEST_F(RawResourcesTest, ReleasingAHandleThatIsNoResourceIsRecordedAndLeavesIt) {
  Planora::HostMemoryHandle other = host_.Handles().New(8);
  ReleaseResource(other);
  // The resource service leaves a handle it did not hand out, so the test disposes it itself.
  EXPECT_TRUE(host_.Handles().Owns(other)) << "not disposed by the resource service";
  EXPECT_THAT(host_.Resources().Problems(), ::testing::ElementsAre(HasSubstr("which is no resource handed out")));
  host_.Handles().Dispose(other);
  // Set because the problem was made on purpose, so TearDown skips the ledger check.
  problemExpected_ = true;
}

}  // namespace
