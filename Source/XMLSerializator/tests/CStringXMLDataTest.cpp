// The program's XML buffer as Planora's XML service uses it: through its table, asking
// for the size and then the data, or handing the document's text over in pieces.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Source/XMLSerializator/CStringXMLData.h"

namespace {

using Serializator::CStringXMLData;

std::string Text(const CStringXMLData& buffer) {
  const TXString text = buffer.GetString();
  return std::string(text.GetText(), static_cast<std::size_t>(text.GetLength()));
}

TEST(CStringXMLDataTest, PlanoraReadsTheWholeTextFromTheStartEveryTime) {
  CStringXMLData buffer(TXString("<a>text</a>"));
  Planora::Filing::IXMLFileIOBuffer* face = &buffer;
  ASSERT_EQ(static_cast<void*>(face), static_cast<void*>(&buffer)) << "Planora sees the table first";

  uint32_t size = 0;
  EXPECT_EQ(face->ops->GetDataSize(face, &size), 0);
  EXPECT_EQ(size, 11u);

  char out[16];
  std::memset(out, '#', sizeof out);
  EXPECT_EQ(face->ops->GetData(face, out, 3), 0);
  EXPECT_EQ(std::string(out, 4), "<a>#") << "no more than asked, and no terminating zero";
  EXPECT_EQ(face->ops->GetData(face, out, sizeof out), 0);
  EXPECT_EQ(std::string(out, 12), "<a>text</a>#") << "no more than the text, again from its start";
}

TEST(CStringXMLDataTest, PlanoraHandsTheTextOverInPiecesUpToAZeroByte) {
  CStringXMLData buffer;
  Planora::Filing::IXMLFileIOBuffer* face = &buffer;
  EXPECT_EQ(face->ops->SetData(face, "<a>", 3), 0);
  EXPECT_EQ(face->ops->SetData(face, "te\0xt", 5), 0);
  EXPECT_EQ(face->ops->SetData(face, "</a>\n", 5), 0);
  EXPECT_EQ(face->ops->SetData(face, "", 0), 0);
  EXPECT_EQ(Text(buffer), "<a>te</a>\n");
}

}  // namespace
