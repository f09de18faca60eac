// The stand-in's version, preference and number services as a module sees them.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "PNFC/Host/HostInterfaces.h"
#include "PNFC/Host/HostServices.h"
#include "PNFC/Records/FieldPreferences.h"
#include "planora/standin/Host.h"
#include "planora/standin/NumberServices.h"

namespace {

class StandinServicesTest : public ::testing::Test {
 protected:
  // Installed before any test body runs, since each Host* wrapper is handed gHostCallback.
  void SetUp() override { SetHostCallback(host_.Callback()); }
  // Clearing the global keeps a later test from calling into this test's host_ after it is
  // destroyed.
  void TearDown() override { gHostCallback = nullptr; }
  standin::Host host_;
};

TEST_F(StandinServicesTest, PreferencesAreCopiedWithTheirExactWidth) {
  // Each preference number paired with the number of bytes its value occupies, from 1 to 8.
  struct {
    int32_t preference;
    std::size_t width;
  } const cases[] = {{16, 1}, {150, 8}, {151, 2}, {163, 1}, {169, 4}, {170, 4}, {186, 8}, {187, 8}, {250, 4}, {251, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE("preference " + std::to_string(c.preference));
    unsigned char buffer[16];
    // The 0xEE filler shows any byte written past the preference's width.
    std::memset(buffer, 0xEE, sizeof buffer);
    // Eight distinct bytes cover the widest preference and show which bytes were copied.
    const unsigned char value[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_TRUE(HostSetPreference(gHostCallback, c.preference, value));
    ASSERT_TRUE(HostGetPreference(gHostCallback, c.preference, buffer));
    EXPECT_EQ(std::memcmp(buffer, value, c.width), 0);
    // Only the first width bytes may change; every byte from width up to 16 must still be filler.
    for (std::size_t at = c.width; at < sizeof buffer; ++at) EXPECT_EQ(buffer[at], 0xEE) << "byte " << at;
  }

  unsigned char untouched = 0xEE;
  // An unknown preference answers false for both reading and writing and leaves the value's byte
  // as it was.
  EXPECT_FALSE(HostGetPreference(gHostCallback, 999, &untouched));
  EXPECT_FALSE(HostSetPreference(gHostCallback, 999, &untouched));
  EXPECT_EQ(untouched, 0xEE);
}

TEST_F(StandinServicesTest, DefaultsLeaveValuesUnscaled) {
  // Before anything is set, the double preferences read 1.0 and the short one reads 0.
  EXPECT_EQ(PreferenceAsDouble(150), 1.0);
  EXPECT_EQ(PreferenceAsShort(151), 0);
  EXPECT_EQ(PreferenceAsDouble(186), 1.0);
  EXPECT_EQ(PreferenceAsDouble(187), 1.0);
}

TEST_F(StandinServicesTest, TheServiceInterfaceReadsOnlyDoublePreferences) {
  // The interface entry has to be fetched before HostInterfacePtr can look up IID_IHostServices.
  HostFetchInterfaceEntry(gHostCallback);
  HostInterfacePtr services(Planora::IID_IHostServices);
  ASSERT_NE(services.Get(), nullptr);
  gHostServices = services.As<Planora::IHostServices>();
  // Set through the host's own settings, so the interface read is checked apart from
  // HostSetPreference.
  ASSERT_TRUE(host_.Settings().SetPreferenceValue(186, 0.25));
  EXPECT_EQ(PreferenceAsDoubleByInterface(186), 0.25);

  double untouched = 7.0;
  // 151 is a 2-byte preference, so the double reader leaves the output at 7.0.
  gHostServices->ops->getPreferenceAsDouble(gHostServices, 151, &untouched);
  EXPECT_EQ(untouched, 7.0);
  // Both globals are cleared so no later test finds an interface of a host that no longer exists.
  gHostServices = nullptr;
  gHostInterfaceEntry = nullptr;
}

TEST_F(StandinServicesTest, TheVersionIsReportedInItsSecondByte) {
  // Prefilled with 9 so the test can tell the reported byte was actually written.
  uint8_t bytes[6] = {9, 9, 9, 9, 9, 9};
  HostGetVersion(gHostCallback, &bytes[0], &bytes[1], &bytes[2], &bytes[3], &bytes[4], &bytes[5]);
  EXPECT_EQ(bytes[1], 13);
  // The reported second byte follows the host's major version setting: 13 by default, 8 after this
  // call.
  host_.Settings().SetMajorVersion(8);
  HostGetVersion(gHostCallback, &bytes[0], &bytes[1], &bytes[2], &bytes[3], &bytes[4], &bytes[5]);
  EXPECT_EQ(bytes[1], 8);
}

// Runs a formatter that takes only a value and returns its counted result; the buffer starts
// zeroed, so a formatter that writes nothing gives an empty string.
std::string FormatThrough(void (*format)(HostCallback, double, unsigned char*), double value) {
  unsigned char out[256] = {};
  format(gHostCallback, value, out);
  // out[0] is the length byte and the characters start at out + 1.
  return std::string(reinterpret_cast<char*>(out + 1), out[0]);
}

TEST_F(StandinServicesTest, NumbersAreWrittenWithoutTheLocale) {
  unsigned char out[256] = {};
  // The decimal point is a dot here whatever the process locale says.
  HostFormatNumber(gHostCallback, 3, 2, 0, 2.5, out);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out + 1), out[0]), "2.50");
  // The request of 200 is not honoured: the text stops at 17 significant digits.
  HostFormatNumber(gHostCallback, 3, 200, 0, 1.0 / 3.0, out);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out + 1), out[0]), "0.33333333333333331");
  // The full text of 1e300 would pass 255 characters, so it is cut to what a length byte can
  // count.
  HostFormatNumber(gHostCallback, 3, 17, 0, 1e300, out);
  EXPECT_EQ(out[0], 255);  // cut to a counted string's room
  EXPECT_EQ(FormatThrough(&HostFormatLength, 0.1), "0.1");
  EXPECT_EQ(FormatThrough(&HostFormatAngle, -1e21), "-1e+21");
}

TEST_F(StandinServicesTest, ParsesReadTheWholeText) {
  struct {
    std::string text;
    bool answer;
    double value;
  } const cases[] = {
      {"2.5", true, 2.5}, {" -3e2 ", true, -300.0}, {"+4", true, 4.0}, {"", false, 0},
      {"1,5", false, 0},  {"12mm", false, 0},       {"+-1", false, 0}, {"1e999", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    // A counted copy of the case text: the length byte, then the characters, with no zero.
    std::vector<unsigned char> counted(c.text.size() + 1);
    counted[0] = static_cast<unsigned char>(c.text.size());
    std::memcpy(counted.data() + 1, c.text.data(), c.text.size());
    // All three parsers must give the same answer and the same value for every case.
    for (int parser = 0; parser < 3; ++parser) {
      // The -99 sentinel shows that a failed parse leaves the value untouched.
      double value = -99.0;
      const bool answer = parser == 0   ? HostParseNumber(gHostCallback, 0, counted.data(), &value)
                          : parser == 1 ? HostParseLength(gHostCallback, counted.data(), &value)
                                        : HostParseAngle(gHostCallback, counted.data(), &value);
      EXPECT_EQ(answer, c.answer);
      EXPECT_EQ(value, c.answer ? c.value : -99.0);
    }
  }
}

}  // namespace
