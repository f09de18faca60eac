// The exported script and Rez source of the fixture layouts, byte for byte against the
// golden files; and the same drawing with the same pinned clock always gives the same
// bytes.
//
// The layout's XML inside the script is the XML document's own text, which the XML
// exchange's tests fix; here it must be exactly that text with its braces and "%" spelt out,
// and the golden file shows a place-holder line in its stead.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Formwright/UI/LayoutDataAlerts.h"
#include "PNFC/Strings/TXString.h"
#include "Source/PLSExporter/tests/FixtureLayouts.h"
#include "Source/PLSExporter/tests/GoldenFiles.h"
#include "Source/XMLSerializator/CXMLSerializator.h"

namespace pls_test {
namespace {

constexpr const char* kXMLBegin = "{<BEGIN_XML>\n";
constexpr const char* kXMLEnd = "<END_XML>}\n";
constexpr const char* kXMLPlaceHolder = "(the layout's XML document, its braces spelt %LB and %RB)\n";

class GoldenExportTest : public FixtureLayoutTest {
 protected:
  // The document the XML exchange makes of the active layer, as the script must carry it.
  static std::string ExpectedXML() {
    TXString xml;
    Serializator::CXMLSerializator serializator;
    const Formwright::SActiveLayout layout =
        Formwright::LoadActiveLayout(Formwright::ELayerReading::kMembers, Formwright::UI::LayoutDataAlerts());
    EXPECT_TRUE(serializator.ExportLayoutToString(layout, xml));
    xml.Replace("%", "&#37;", false);
    xml.Replace("{", "%LB", false);
    xml.Replace("}", "%RB", false);
    return std::string(xml.GetText(), static_cast<std::size_t>(xml.GetLength()));
  }

  // The script with its XML checked and replaced by the place-holder.
  static std::string WithoutXML(const std::string& script, const std::string& expectedXML) {
    const std::size_t begin = script.find(kXMLBegin);
    const std::size_t end = script.find(kXMLEnd);
    if (begin == std::string::npos || end == std::string::npos || end < begin) {
      ADD_FAILURE() << "no XML block in the script";
      return script;
    }
    const std::size_t textBegin = begin + std::string(kXMLBegin).size();
    // One write of the whole text, and Planora's line end after it.
    EXPECT_EQ(script.substr(textBegin, end - textBegin), expectedXML + "\n");
    return script.substr(0, textBegin) + kXMLPlaceHolder + script.substr(end);
  }

  void ExpectGoldens(const std::string& fixture, const std::vector<std::string>& told = {}) {
    const auto [script, rez] = ExportFiles("Dialog");
    EXPECT_EQ(CriticalAlerts(), told);
    EXPECT_TRUE(MatchesGolden(WithoutXML(script, ExpectedXML()), fixture + ".pls"));
    EXPECT_TRUE(MatchesGolden(rez, fixture + ".r"));
  }
};

TEST_F(GoldenExportTest, EveryControlType) {
  LayOutEveryType();
  ExpectGoldens("every_type");
}

TEST_F(GoldenExportTest, ContainersAndResizableDialog) {
  LayOutContainers();
  ExpectGoldens("containers", {std::string(kScriptLeftOut) + kContainersLeftOut});
}

TEST_F(GoldenExportTest, EmptyLayer) { ExpectGoldens("empty"); }

TEST_F(GoldenExportTest, SameDrawingAndClockSameBytes) {
  LayOutContainers();
  const auto first = ExportFiles("Dialog");
  const auto second = ExportFiles("Dialog");
  EXPECT_EQ(first.first, second.first);
  EXPECT_EQ(first.second, second.second);
}

}  // namespace
}  // namespace pls_test
