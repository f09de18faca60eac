// CUUID: the registry text of known bytes, pinned generation and the system's generator.

#include <gtest/gtest.h>

#include <cstring>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <rpc.h>
#endif

#include "PNFC/Tools/CUUID.h"
#include "PNFC/Tools/UuidGenerator.h"

using namespace PNFC::Tools;

namespace {

uint8_t gNextFirstByte = 0;

// Bytes n, n + 1, ..., n + 15, with n advancing by 16 per identifier.
void CountingGenerator(uint8_t bytes[16]) {
  for (int i = 0; i < 16; ++i) bytes[i] = static_cast<uint8_t>(gNextFirstByte + i);
  gNextFirstByte = static_cast<uint8_t>(gNextFirstByte + 16);
}

void DistinctDigitsGenerator(uint8_t bytes[16]) {
  const uint8_t fixed[16] = {0xAB, 0x01, 0x02, 0x03, 0xC4, 0x05, 0x06, 0xE7,
                             0x08, 0xF9, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0xFF};
  std::memcpy(bytes, fixed, 16);
}

#ifdef _WIN32
// Windows' sequential generator keeps its clock sequence, which carries the variant
// bits, and its node from one identifier to the next: an identifier of its own, made
// right after, shows that CUUID keeps them as the generator gave them. (Windows sets
// the variant of RFC 4122; Wine's generator leaves those bits clear.)
void ExpectSystemVariantAndNode(const uint8_t bytes[16]) {
  UUID id{};
  UuidCreateSequential(&id);
  EXPECT_EQ(bytes[8] & 0xC0, id.Data4[0] & 0xC0) << "variant bits, as the generator sets them";
  EXPECT_EQ(std::memcmp(bytes + 8, id.Data4, 8), 0) << "clock sequence and node";
}
#else
void ExpectSystemVariantAndNode(const uint8_t bytes[16]) {
  EXPECT_EQ(bytes[8] & 0xC0, 0x80) << "variant bits of RFC 4122, as libuuid sets them";
}
#endif

class UuidTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gNextFirstByte = 0;
    previous_ = SetUuidGenerator(&CountingGenerator);
  }
  void TearDown() override { SetUuidGenerator(previous_); }

  UuidGenerator previous_ = nullptr;
};

TEST_F(UuidTest, RegistryFormOfPinnedBytes) {
  EXPECT_STREQ(CUUID().ToString().GetText(), "{00010203-0405-0607-0809-0A0B0C0D0E0F}");
  EXPECT_STREQ(CUUID().ToString().GetText(), "{10111213-1415-1617-1819-1A1B1C1D1E1F}");

  SetUuidGenerator(&DistinctDigitsGenerator);
  const TXString text = CUUID().ToString();
  EXPECT_EQ(text.GetLength(), 38);
  // The first field's most significant byte comes first, upper case.
  EXPECT_STREQ(text.GetText(), "{AB010203-C405-06E7-08F9-0A0B0C0D0EFF}");
}

TEST_F(UuidTest, GetBytesPadsWithZerosPastSixteen) {
  const CUUID id;
  uint8_t bytes[20];
  std::memset(bytes, 0xEE, sizeof bytes);
  id.GetBytes(bytes, 20);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(bytes[i], i) << i;
  for (int i = 16; i < 20; ++i) EXPECT_EQ(bytes[i], 0) << i;

  std::memset(bytes, 0xEE, sizeof bytes);
  id.GetBytes(bytes, 3);
  EXPECT_EQ(bytes[2], 2);
  EXPECT_EQ(bytes[3], 0xEE);
}

TEST_F(UuidTest, SetUuidGeneratorAnswersThePreviousOne) {
  EXPECT_EQ(SetUuidGenerator(&DistinctDigitsGenerator), &CountingGenerator);
  EXPECT_EQ(SetUuidGenerator(nullptr), &DistinctDigitsGenerator);
  EXPECT_EQ(GetUuidGenerator(), &GenerateSystemUuid);
}

TEST_F(UuidTest, SystemGeneratorGivesDistinctTimeBasedIdentifiers) {
  SetUuidGenerator(nullptr);
  const CUUID first;
  const CUUID second;
  uint8_t a[16];
  uint8_t b[16];
  first.GetBytes(a, 16);
  second.GetBytes(b, 16);
  EXPECT_NE(std::memcmp(a, b, 16), 0);
  for (const uint8_t* bytes : {a, b}) {
    EXPECT_EQ(bytes[6] >> 4, 1) << "version nibble of a time-based identifier, in display order";
    ExpectSystemVariantAndNode(bytes);
  }
  const TXString text = first.ToString();
  ASSERT_EQ(text.GetLength(), 38);
  for (int i = 0; i < 38; ++i) {
    const char c = text.GetText()[i];
    if (i == 0)
      EXPECT_EQ(c, '{');
    else if (i == 37)
      EXPECT_EQ(c, '}');
    else if (i == 9 || i == 14 || i == 19 || i == 24)
      EXPECT_EQ(c, '-');
    else
      EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << i;
  }
}

}  // namespace
