// The alerts of a refused export: whatever the user typed, the text fits what Planora
// shows of an alert, on one line, and its sentence ends whole.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/LayoutData/SResTable.h"
#include "Formwright/tests/ModelTestHost.h"
#include "Source/AlertText.h"
#include "Source/CodeWriting/CExportRefused.h"

namespace code_writing_test {
namespace {

using CodeWriting::CExportRefused;
using CodeWriting::EUnusableName;
using Formwright::CControlData;
using Formwright::QuotedExcerpt;
using Formwright::SResTable;
using model_test::Str;

TEST(ExportRefusedAlerts, ShowWholeWhateverTheUserTyped) {
  // Planora shows 255 bytes of an alert's text and of its advice.
  const std::string longest(4000, 'W');
  const TXString huge = (longest + "\r\n" + longest).c_str();
  CControlData data;
  data.ID = 4294967295u;
  data.name = huge;
  const std::vector<CExportRefused> refusals = {
      CExportRefused::ControlNameUnusable(data),
      CExportRefused::ControlNameUnusable(data, EUnusableName::kLeadingDigit),
      CExportRefused::LayoutNameUnusable(huge),
      CExportRefused::LayoutNameUnusable(huge, EUnusableName::kLeadingDigit),
      CExportRefused::VariableUnusable(huge, "name", huge),
      CExportRefused::VariableUnusable(huge, "type", huge, EUnusableName::kLeadingDigit),
      CExportRefused::ControlPrefixUnusable(huge),
      CExportRefused::NotANumber(data, "horizontal offset", huge),
      CExportRefused::IDTooLarge(data),
      CExportRefused::ResourceIDOutOfRange("table " + QuotedExcerpt(huge), -2147483647 - 1),
      CExportRefused::StringPositionTooLarge(2147483647),
      CExportRefused::CodeHoldsLayoutMarker("the value of the layout variable " + QuotedExcerpt(huge), "<BEGIN_XML>"),
  };
  for (const CExportRefused& refused : refusals) {
    const std::string text = Str(refused.Text());
    EXPECT_LE(text.size(), 255u) << text;
    EXPECT_LE(refused.Advice().GetLength(), 255) << Str(refused.Advice());
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.back(), '.') << "the sentence ends whole: " << text;
  }
}

TEST(ExportRefusedAlerts, TableStringsAndFileNamesAreQuotedAsExcerpts) {
  // Planora shows 255 bytes of an alert's text.
  const std::string longest(301, 'W');
  const TXString huge = (longest + "\r\n" + longest).c_str();
  const SResTable table{.ID = 300, .Name = huge, .Strings = {{huge, huge}}};
  const std::vector<CExportRefused> refusals = {
      CExportRefused::StringConstantUnusable(table, table.Strings.front(), huge),
      CExportRefused::StringIndexTooLarge(table, table.Strings.front(), 9223372036854775807LL),
      CExportRefused::FileNameUnusable(huge),
  };
  for (const CExportRefused& refused : refusals) {
    const std::string text = Str(refused.Text());
    EXPECT_LE(text.size(), 255u) << text;
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.back(), '.') << "the sentence ends whole: " << text;
  }
}

}  // namespace
}  // namespace code_writing_test
