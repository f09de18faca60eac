#include "Formwright/tests/LayoutDataTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "planora/standin/Drawing.h"

namespace model_test {

using Formwright::CLayoutData;
using Formwright::kLayoutDataTag;

// Digits are paired as they come and blanks and bars are skipped, so "0A 1|B" gives 0x0A, 0x1B.
// Each pair is parsed by strtoul in base 16. A lone digit left at the end yields no byte and fails
// the expectation.
Bytes HexBytes(const std::string& hex) {
  Bytes bytes;
  std::string digits;
  for (const char c : hex) {
    if (c == ' ' || c == '|') continue;
    digits.push_back(c);
    if (digits.size() == 2) {
      bytes.push_back(static_cast<uint8_t>(std::strtoul(digits.c_str(), nullptr, 16)));
      digits.clear();
    }
  }
  EXPECT_TRUE(digits.empty()) << "odd number of hexadecimal digits in " << hex;
  return bytes;
}

// Bytes are read as unsigned, so characters above 0x7F print as two digits. "Hi" gives " 48 69 00
// ", and the blanks at both ends let it be joined to other hex text for HexBytes.
std::string TextHex(const std::string& text) {
  std::string hex;
  char byte[4];
  for (const char c : text) {
    std::snprintf(byte, sizeof byte, " %02X", static_cast<unsigned char>(c));
    hex += byte;
  }
  return hex + " 00 ";
}

// The sixteenth byte after the first starts a new line instead of a blank, so 17 bytes give one
// full line and a line of one byte. An empty vector gives an empty string.
std::string ToHex(const Bytes& bytes) {
  std::string hex;
  char byte[4];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(byte, sizeof byte, "%02X", bytes[i]);
    if (i > 0) hex += (i % 16 == 0) ? "\n" : " ";
    hex += byte;
  }
  return hex;
}

// Texts go through Str, so every byte up to the length counts, case included. The flag getters are
// compared along with the public fields.
void ExpectSameLayout(const CLayoutData& actual, const CLayoutData& expected) {
  EXPECT_EQ(Str(actual.Name), Str(expected.Name));
  EXPECT_EQ(Str(actual.Namespace), Str(expected.Namespace));
  EXPECT_EQ(Str(actual.Title), Str(expected.Title));
  EXPECT_EQ(Str(actual.OKText), Str(expected.OKText));
  EXPECT_EQ(Str(actual.OKHelpText), Str(expected.OKHelpText));
  EXPECT_EQ(Str(actual.CancelText), Str(expected.CancelText));
  EXPECT_EQ(Str(actual.CancelHelpText), Str(expected.CancelHelpText));
  EXPECT_EQ(actual.HasHelp, expected.HasHelp);
  EXPECT_EQ(actual.ResizableWidth, expected.ResizableWidth);
  EXPECT_EQ(actual.ResizableHeight, expected.ResizableHeight);
  EXPECT_EQ(actual.StringsStartID, expected.StringsStartID);
  EXPECT_EQ(actual.HelpStrsInTable, expected.HelpStrsInTable);
  EXPECT_EQ(actual.HelpStrStartID, expected.HelpStrStartID);
  EXPECT_EQ(actual.TablesAddToDlgRes, expected.TablesAddToDlgRes);
  EXPECT_EQ(Str(actual.ControlPrefix), Str(expected.ControlPrefix));
  EXPECT_EQ(Str(actual.ResourceConstantPrefix), Str(expected.ResourceConstantPrefix));
  EXPECT_EQ(Str(actual.Precode), Str(expected.Precode));
  EXPECT_EQ(Str(actual.Functions), Str(expected.Functions));
  EXPECT_EQ(actual.GetShowControlIDs(), expected.GetShowControlIDs());
  EXPECT_EQ(actual.GetExportXMLinPLS(), expected.GetExportXMLinPLS());
  EXPECT_EQ(actual.GetExportResourcesInR(), expected.GetExportResourcesInR());

  const std::vector<Formwright::SResTable> tables = actual.GetTables();
  const std::vector<Formwright::SResTable> expectedTables = expected.GetTables();
  // The count is asserted before indexing, so a shorter list stops the check instead of reading
  // past its end. SCOPED_TRACE names the table in every failure below.
  ASSERT_EQ(tables.size(), expectedTables.size());
  for (std::size_t t = 0; t < tables.size(); ++t) {
    SCOPED_TRACE("table " + std::to_string(t));
    EXPECT_EQ(tables[t].ID, expectedTables[t].ID);
    EXPECT_EQ(Str(tables[t].Name), Str(expectedTables[t].Name));
    ASSERT_EQ(tables[t].Strings.size(), expectedTables[t].Strings.size());
    for (std::size_t s = 0; s < tables[t].Strings.size(); ++s) {
      EXPECT_EQ(Str(tables[t].Strings[s].Text), Str(expectedTables[t].Strings[s].Text));
      EXPECT_EQ(Str(tables[t].Strings[s].Constant), Str(expectedTables[t].Strings[s].Constant));
    }
  }

  const std::vector<Formwright::SLayoutVariable> variables = actual.GetVariables();
  const std::vector<Formwright::SLayoutVariable> expectedVariables = expected.GetVariables();
  ASSERT_EQ(variables.size(), expectedVariables.size());
  for (std::size_t v = 0; v < variables.size(); ++v) {
    SCOPED_TRACE("variable " + std::to_string(v));
    EXPECT_EQ(Str(variables[v].Name), Str(expectedVariables[v].Name));
    EXPECT_EQ(Str(variables[v].Type), Str(expectedVariables[v].Type));
    EXPECT_EQ(Str(variables[v].WinValue), Str(expectedVariables[v].WinValue));
    EXPECT_EQ(Str(variables[v].MacValue), Str(expectedVariables[v].MacValue));
  }
}

// Bytes A0, A1, A2 and on, one per position, so a header left untouched is told apart from one the
// code wrote.
Bytes HeaderPattern() {
  Bytes header(Formwright::kDataBlockHeaderSize);
  for (std::size_t i = 0; i < header.size(); ++i) header[i] = static_cast<uint8_t>(0xA0 + i);
  return header;
}

// A WriteTo result other than GetSerializedSize fails the test, but the buffer of the announced
// size is still returned.
Bytes StreamOf(const Formwright::CLayoutData& layout) {
  Bytes stream(layout.GetSerializedSize());
  EXPECT_EQ(layout.WriteTo(stream.data()), stream.size());
  return stream;
}

// AttachBlock and Blocks both go through this, so they see the same layer only while the active
// layer stays the same.
Planora::HostHandle LayoutDataTest::Layer() { return host_.Drawing().Content().ActiveLayer(); }

// The object has no type and holds exactly the bytes. It is marked as a data block with the tag
// and hung on the layer's aux list, which is where Blocks looks.
Planora::HostHandle LayoutDataTest::AttachBlock(const Bytes& bytes) {
  standin::DrawingContent& content = host_.Drawing().Content();
  standin::DrawingObject& block = content.NewObjectWithBytes(standin::ObjectType::kNone, bytes);
  block.isDataBlock = true;
  block.tag = kLayoutDataTag;
  content.AttachAux(Layer(), block.handle);
  return block.handle;
}

std::vector<Planora::HostHandle> LayoutDataTest::Blocks() {
  const standin::DrawingContent& content = host_.Drawing().Content();
  std::vector<Planora::HostHandle> blocks;
  for (Planora::HostHandle item : content.Find(Layer())->aux) {
    const standin::DrawingObject* object = content.Find(item);
    // Other aux objects on the layer, and data blocks with other tags, are skipped.
    if (object->isDataBlock && object->tag == kLayoutDataTag) blocks.push_back(item);
  }
  return blocks;
}

Bytes LayoutDataTest::BytesOf(Planora::HostHandle block) { return host_.Drawing().Content().BlockOf(block); }

}  // namespace model_test
