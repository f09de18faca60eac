// The exported header and source of the fixture layouts, byte for byte against the
// golden files; and the same drawing always gives the same bytes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Source/PNFCExporter/tests/CPPExportFixture.h"

namespace cpp_test {
namespace {

class GoldenCPPTest : public CPPExportTest {
 protected:
  void ExpectGoldens(const std::string& fixture, const std::vector<std::string>& told = {}) {
    const SExported files = ExportCPPFiles("Dialog");
    EXPECT_EQ(pls_test::PLSExportTest::CriticalAlerts(), told);
    EXPECT_TRUE(MatchesCPPGolden(files.header, fixture + ".h"));
    EXPECT_TRUE(MatchesCPPGolden(files.source, fixture + ".cpp"));
  }
};

TEST_F(GoldenCPPTest, EveryControlType) {
  LayOutEveryType();
  ExpectGoldens("every_type");
}

TEST_F(GoldenCPPTest, ContainersLongNamesAndTablesApart) {
  LayOutContainers();
  ExpectGoldens("containers",
                {std::string("The dialog class was written without these controls: ") + pls_test::kContainersLeftOut});
}

TEST_F(GoldenCPPTest, EmptyLayer) { ExpectGoldens("empty"); }

TEST_F(GoldenCPPTest, SameDrawingSameBytes) {
  LayOutEveryType();
  const SExported first = ExportCPPFiles("Dialog");
  const SExported second = ExportCPPFiles("Dialog");
  EXPECT_EQ(first.header, second.header);
  EXPECT_EQ(first.source, second.source);
}

}  // namespace
}  // namespace cpp_test
