// Planora's major version is asked once per module and decides the layout kinds.

#include "PNFC/Records/FormatLayout.h"
#include "PNFC/Records/HostVersion.h"
#include "PNFC/Records/TFormatHandler.h"
#include "PNFC/Records/tests/RecordsFixture.h"

namespace {

constexpr int32_t kGetVersion = Planora::Services::GetVersion::kNumber;

// Versions up to 6 give kind 6, versions 9 to 12 give 9, and 13 and above give 13. Version 7 is
// the only one whose format kind (7) and record kind (8) differ.
TEST(LayoutKindTest, FollowsTheMajorVersion) {
  struct {
    uint8_t major;
    int32_t formatKind;
    int32_t recordKind;
  } const cases[] = {{0, 6, 6}, {6, 6, 6}, {7, 7, 8}, {8, 8, 8}, {9, 9, 9}, {12, 9, 9}, {13, 13, 13}, {255, 13, 13}};
  for (const auto& c : cases) {
    EXPECT_EQ(FormatKindForVersion(c.major), c.formatKind) << int(c.major);
    EXPECT_EQ(RecordKindForVersion(c.major), c.recordKind) << int(c.major);
  }
}

// The first call asks GetVersion and keeps the answer. Changing the host's version has no effect
// until ResetHostMajorVersionForTesting, after which the next call asks again.
TEST_F(RecordsTest, TheVersionIsAskedOnceAndKept) {
  UseMajorVersion(9);
  host_.Recorder().Clear();
  EXPECT_EQ(GetHostMajorVersion(), 9);
  host_.Settings().SetMajorVersion(13);
  EXPECT_EQ(GetHostMajorVersion(), 9);
  EXPECT_EQ(CallCount(kGetVersion), 1);

  ResetHostMajorVersionForTesting();
  EXPECT_EQ(GetHostMajorVersion(), 13);
  EXPECT_EQ(CallCount(kGetVersion), 2);
}

TEST_F(RecordsTest, WithoutAVersionServiceTheOldestLayoutIsKeptAndNewerBlocksAreNotValid) {
  const std::vector<FieldEntry> fields = standin::LayOutFields({{1, "Number"}});
  const HostHandle format = AddFormat(fields);
  // With the service removed and the cache reset, the answer is 0, which gives kind 6. The format
  // was built for kind 13 and fails kind 6's check.
  host_.RemoveService(kGetVersion);
  ResetHostMajorVersionForTesting();
  EXPECT_EQ(GetHostMajorVersion(), 0);

  const TFormatHandler handler(format);
  EXPECT_EQ(handler.GetLayout().kind, 6);
  EXPECT_FALSE(handler.GetLayout().valid);
  EXPECT_EQ(handler.GetNumFields(), 0);

  // The answer is kept for the module's life, even once the service is back.
  standin::InstallSettingsServices(host_);
  EXPECT_EQ(GetHostMajorVersion(), 0);
}

}  // namespace
