/*
 * Converts hexadecimal text to byte vectors and back, captures a serializer's stream in a buffer
 * of exactly GetDataSize bytes, and starts each fixture test with the module's byte order
 * undecided. WriteStream prefills the buffer with 0xEE, so any byte that WriteData leaves unset
 * still shows as EE in the compared hex text.
 */
#include "PNFC/Tools/tests/ByteTestSupport.h"

#include <cctype>
#include <stdexcept>

#include "PNFC/Tools/ByteOrder.h"

// Collects digits two at a time and turns each pair into one byte, high digit first: "0a|1C" gives
// 0x0A, 0x1C.
Bytes HexBytes(const std::string& hex) {
  Bytes bytes;
  std::string digits;
  for (const char c : hex) {
    // Any character that is not a hexadecimal digit is skipped, not just blanks and "|", so digits
    // separated by other characters still pair up.
    if (std::isxdigit(static_cast<unsigned char>(c)) == 0) continue;
    digits.push_back(c);
    if (digits.size() == 2) {
      bytes.push_back(static_cast<uint8_t>(std::stoul(digits, nullptr, 16)));
      digits.clear();
    }
  }
  // One digit left unpaired at the end, as in "0A 1", throws instead of being dropped.
  if (!digits.empty()) throw std::invalid_argument("odd number of hexadecimal digits");
  return bytes;
}

std::string ToHex(const Bytes& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (const uint8_t b : bytes) {
    // The blank goes only between bytes, so an empty vector gives the empty text.
    if (!text.empty()) text.push_back(' ');
    text.push_back(kDigits[b >> 4]);
    text.push_back(kDigits[b & 15]);
  }
  return text;
}

Bytes WriteStream(const PNFC::Tools::PNDataSerializer& serializer) {
  // Sized by GetDataSize, not by what WriteData returns; 0xEE marks bytes never written.
  Bytes bytes(serializer.GetDataSize(), 0xEE);
  const uint32_t written = serializer.WriteData(bytes.data());
  // A non-fatal check: on disagreement the test goes on with the full buffer.
  EXPECT_EQ(written, bytes.size()) << "WriteData and GetDataSize disagree";
  return bytes;
}

// The byte order is module-wide state that writing and reading can decide, so each test resets it
// here to be independent of the tests before it.
void ByteOrderTest::SetUp() { PNFC::Tools::SetByteOrderMode(PNFC::Tools::kByteOrderUndecided); }
