// The layout's XML inside the script brings the layout back: importing the script onto
// an empty layer gives a layer whose layout document is the one exported.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Formwright/UI/LayoutDataAlerts.h"
#include "Source/PLSExporter/tests/FixtureLayouts.h"
#include "Source/XMLSerializator/CXMLSerializator.h"

namespace pls_test {
namespace {

std::string LayoutDocument() {
  TXString xml;
  Serializator::CXMLSerializator serializator;
  const Formwright::SActiveLayout layout =
      Formwright::LoadActiveLayout(Formwright::ELayerReading::kMembers, Formwright::UI::LayoutDataAlerts());
  EXPECT_TRUE(serializator.ExportLayoutToString(layout, xml));
  return std::string(xml.GetText(), static_cast<std::size_t>(xml.GetLength()));
}

class EmbeddedXMLTest : public FixtureLayoutTest {
 protected:
  // The script tells which controls it could not create, but carries every one.
  void ExpectRoundTrip(const std::vector<std::string>& toldOnExport = {}) {
    const std::string exported = LayoutDocument();
    Export(RunFolder() / "Dialog.pls");
    ASSERT_EQ(CriticalAlerts(), toldOnExport);
    model_test::ShownAlerts().clear();

    standin::DrawingContent& content = host_.Drawing().Content();
    content.SetActiveLayer(content.NewLayer("Imported").handle);
    host_.FileChooser().QueueFile(RunFolder() / "Dialog.pls");
    Serializator::CXMLSerializator serializator;
    serializator.ImportLayout(Formwright::UI::LayoutDataAlerts());

    EXPECT_THAT(CriticalAlerts(), ::testing::IsEmpty());
    EXPECT_EQ(LayoutDocument(), exported);
  }
};

// Braces in UUIDs, texts with quotes and a left control, panes and groups.
TEST_F(EmbeddedXMLTest, ContainersComeBack) {
  LayOutContainers();
  ExpectRoundTrip({std::string(kScriptLeftOut) + kContainersLeftOut});
}

TEST_F(EmbeddedXMLTest, EveryControlTypeComesBack) {
  LayOutEveryType();
  ExpectRoundTrip();
}

}  // namespace
}  // namespace pls_test
