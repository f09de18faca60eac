// "FW_ImportLayout" from a generated PlanoScript script, which carries the layout
// document in a comment between "<BEGIN_XML>" and "<END_XML>", its braces written as
// "%LB" and "%RB" because such a comment cannot hold them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Source/tests/GoldenFile.h"
#include "Source/tests/XMLLayoutFixture.h"
#include "planora/standin/tests/CaseNames.h"

namespace {

using ::testing::ElementsAre;

std::string Replaced(std::string text, const std::string& find, const std::string& with) {
  for (std::size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + with.size()))
    text.replace(at, find.size(), with);
  return text;
}

// A script as the layout script writer left it before it spelt the document's own "%"
// as a character reference: code with braces of its own around the comment that
// carries the document. Such scripts still import as they always did.
std::string ScriptCarrying(const std::string& document) {
  const std::string escaped = Replaced(Replaced(document, "{", "%LB"), "}", "%RB");
  return "{ Generated dialog: {nested} comments close here }\n"
         "PROCEDURE Braces;\nBEGIN\n\tAlrtDialog('{}');\nEND;\nRUN(Braces);\n\n"
         "{XML defintion of the layout}\n"
         "{<BEGIN_XML>\n" +
         escaped + "\n<END_XML>}\n\n";
}

class XMLScriptImportTest : public XMLLayoutTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    XMLLayoutTest::SetUp();
    OpenDrawing(
        "standin-drawing 1\nlayer \"Dialog\" active\n"
        "  parametric \"\"\n    record \"FormwrightControl\"\n"
        "      text \"__UUID\" \"{0C0C0C0C-0000-4000-8000-000000000001}\"\n"
        "      text \"label\" \"{a} and }{\"\n"
        "      text \"helpText\" \"keep %LB and %RB\"\n"
        "    end\n  end\nend\n");
    StoreLayoutData([](Formwright::CLayoutData& layout) {
      layout.Name = "Braces";
      layout.Precode = "{ precode }";
      layout.Functions = "FUNCTION F: BOOLEAN; BEGIN F := TRUE; END; {}";
    });
    const std::optional<std::string> exported = ExportTo("exported.xml");
    ASSERT_TRUE(exported.has_value());
    exported_ = *exported;
    ASSERT_NE(exported_.find("{a} and }{"), std::string::npos);
    OpenEmptyDrawing("Dialog");
    host_.Alerts().Clear();
  }

  std::string exported_;
};

TEST_P(XMLScriptImportTest, BracesComeBackAndSoDoesEveryLiteralEscape) {
  const std::string fileName = GetParam();
  WriteRunFile(fileName, ScriptCarrying(exported_));
  ImportFrom(fileName);
  EXPECT_THAT(Seen(Alerts()), ElementsAre(AlertSeen{standin::AlertKind::kInformation, kImportDone, ""}));

  const std::optional<std::string> again = ExportTo("again.xml");
  ASSERT_TRUE(again.has_value());
  // There the escaping cannot tell a brace from the text that stands for one.
  const std::string expected = Replaced(exported_, "keep %LB and %RB", "keep { and }");
  EXPECT_EQ(golden::UnifiedDiff(expected, *again, "exported, escapes read as braces", "imported and exported"), "");
}

// The extension is compared ignoring letter case.
INSTANTIATE_TEST_SUITE_P(Extensions, XMLScriptImportTest, ::testing::Values("layout.pls", "LAYOUT.PLS", "Layout.Pls"),
                         CaseNamedByItself());

// The control carries a UUID: an imported control without one takes a fresh one.
TEST_F(XMLLayoutTest, AnXMLFileWithACapitalExtensionIsRead) {
  OpenDrawing(
      "standin-drawing 1\nlayer \"Dialog\" active\n"
      "  parametric \"\"\n    record \"FormwrightControl\"\n"
      "      text \"__UUID\" \"{00000000-0000-0000-0000-0000000000C1}\"\n      integer \"ctrlID\" 12\n"
      "    end\n  end\nend\n");
  const std::optional<std::string> exported = ExportTo("exported.xml");
  ASSERT_TRUE(exported.has_value());
  OpenEmptyDrawing("Dialog");
  WriteRunFile("LAYOUT.XML", *exported);
  host_.Alerts().Clear();
  ImportFrom("LAYOUT.XML");
  EXPECT_THAT(Seen(Alerts()), ElementsAre(AlertSeen{standin::AlertKind::kInformation, kImportDone, ""}));
  EXPECT_EQ(ExportTo("again.xml"), exported);
}

}  // namespace
