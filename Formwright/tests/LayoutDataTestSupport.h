#pragma once
// Fixtures for the layout data tests: streams written as hexadecimal text, layout data
// blocks placed on a stand-in layer byte by byte, and a field-by-field comparison of
// two layouts that tells letter case apart.

#include <cstdint>
#include <string>
#include <vector>

#include "Formwright/LayoutData/CLayoutData.h"
#include "Formwright/tests/ModelTestHost.h"
#include "planora/contract/Records.h"

namespace model_test {

using Bytes = std::vector<uint8_t>;

// "00 1C ..." as bytes; blanks and "|" only help the reader.
Bytes HexBytes(const std::string& hex);
// The characters of text and its terminating zero, as hexadecimal text.
std::string TextHex(const std::string& text);
std::string ToHex(const Bytes& bytes);

// Checks that every stored and in-memory setting of the two layouts is the same.
void ExpectSameLayout(const Formwright::CLayoutData& actual, const Formwright::CLayoutData& expected);

// The 44 bytes a test puts in front of a stream, so it can tell that nobody wrote them.
Bytes HeaderPattern();

// The layout's stream as the layer's block stores it after the header; a write of
// another length than the layout announces fails the test.
Bytes StreamOf(const Formwright::CLayoutData& layout);

class LayoutDataTest : public ModelTest {
 protected:
  Planora::HostHandle Layer();
  // Attaches a block with the layout data tag and exactly these bytes to the layer.
  Planora::HostHandle AttachBlock(const Bytes& bytes);
  // The blocks with the layout data tag on the layer, in list order.
  std::vector<Planora::HostHandle> Blocks();
  Bytes BytesOf(Planora::HostHandle block);
};

}  // namespace model_test
