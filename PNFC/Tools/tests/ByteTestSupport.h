#pragma once
// Byte fixtures for the serializer tests: streams written as hexadecimal text, and a
// fixture that starts every test with the module's byte order undecided.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PNFC/Tools/PNDataSerializer.h"

using Bytes = std::vector<uint8_t>;

// "00 1C ..." as bytes; blanks and "|" separate nothing but help the reader.
Bytes HexBytes(const std::string& hex);
// The bytes as "00 1C ...", for readable failure messages.
std::string ToHex(const Bytes& bytes);
// The stream the serializer writes.
Bytes WriteStream(const PNFC::Tools::PNDataSerializer& serializer);

class ByteOrderTest : public ::testing::Test {
 protected:
  void SetUp() override;
};
