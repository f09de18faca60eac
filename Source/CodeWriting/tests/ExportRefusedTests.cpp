// The alerts of a refused export: whatever the user typed, the text fits what Planora
// shows of an alert, on one line, and its sentence ends whole, its reason included; and
// a name the generated file uses for its own is refused with advice that fits whose it is.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/LayoutData/SResTable.h"
#include "Formwright/tests/ModelTestHost.h"
#include "Source/AlertText.h"
#include "Source/CodeWriting/CExportRefused.h"
#include "Source/CodeWriting/ReservedNames.h"

namespace code_writing_test {
namespace {

using CodeWriting::CExportRefused;
using CodeWriting::EGeneratedFile;
using CodeWriting::EUnusableName;
using CodeWriting::FileWords;
using CodeWriting::SNameOwner;
using Formwright::CControlData;
using Formwright::QuotedExcerpt;
using Formwright::SResTable;
using model_test::Str;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

// Planora shows 255 bytes of an alert's text; the sentence must end there whole.
void ExpectShownWhole(const CExportRefused& refused, const std::string& reason) {
  const std::string text = Str(refused.Text());
  EXPECT_LE(text.size(), static_cast<std::size_t>(Formwright::kMostAlertBytes)) << text;
  EXPECT_LE(refused.Advice().GetLength(), Formwright::kMostAlertBytes) << Str(refused.Advice());
  EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
  EXPECT_THAT(text, EndsWith(reason));
}

// Every kind of owner a name can have, each of its texts as long as a user could make it.
std::vector<SNameOwner> LongestOwners(const TXString& huge) {
  using EKind = SNameOwner::EKind;
  return {
      {.kind = EKind::kControlConstant, .controlID = 2147483648u, .text = huge, .prefix = huge},
      {.kind = EKind::kControlMember, .controlID = 2147483648u, .text = huge},
      {.kind = EKind::kLayoutName, .text = huge},
      {.kind = EKind::kVariable, .text = huge},
      {.kind = EKind::kTableString, .text = huge, .table = huge},
  };
}

// The file whose words are the longest of those an alert names.
const char* LongestFileWords() {
  const char* longest = "";
  for (const EGeneratedFile file :
       {EGeneratedFile::kLayoutScript, EGeneratedFile::kTestScript, EGeneratedFile::kCppHeader,
        EGeneratedFile::kCppSource, EGeneratedFile::kCppConstants})
    if (std::string(FileWords(file)).size() > std::string(longest).size()) longest = FileWords(file);
  return longest;
}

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
      CExportRefused::VariableTypeUnreadable(huge, huge),
      CExportRefused::VariableValueUnusable(huge, "Windows value", huge,
                                            "holds \"//\", \"(*\" or \"*)\", which may open or close a comment"),
      CExportRefused::ControlPrefixUnusable(huge),
      CExportRefused::NotANumber(data, "horizontal offset", huge),
      CExportRefused::NumberValueUnknown(data, "horizontal offset", huge),
      CExportRefused::IDTooLarge(data),
      CExportRefused::ResourceIDOutOfRange("table " + QuotedExcerpt(huge), -2147483647 - 1),
      CExportRefused::StringPositionTooLarge(2147483647),
      // Written as a signed number: this ID gives the longest, -2147483648.
      CExportRefused::TextNumbersExhausted(2147483648u),
      CExportRefused::CodeHoldsLayoutMarker("the value of the layout variable " + QuotedExcerpt(huge), "<BEGIN_XML>"),
      CExportRefused::ResourceIDShared("table " + QuotedExcerpt(huge), "table " + QuotedExcerpt(huge), -2147483647 - 1),
      CExportRefused::LineBreakInText(data, "list-browser column name", huge),
      CExportRefused::LineBreakInDialogText("Cancel help text", huge),
      CExportRefused::FileNameIncluded("the C++ class's header", huge),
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

// Two owners meet at one name, or one takes a name the file uses for its own: with the
// longest texts of every kind of owner, the alert still says why.
TEST(ExportRefusedAlerts, NamesThatMeetOrAreTakenKeepTheirReason) {
  const TXString huge = (std::string(4000, 'W') + "\r\n" + std::string(4000, 'W')).c_str();
  const std::vector<SNameOwner> owners = LongestOwners(huge);
  for (const SNameOwner& owner : owners) {
    SCOPED_TRACE(static_cast<int>(owner.kind));
    ExpectShownWhole(CExportRefused::NameReserved(huge, LongestFileWords(), owner), " already uses for its own.");
    for (const SNameOwner& other : owners) {
      // A control's constant meeting the name of its own member or handler: the prefix's doing.
      const bool byThePrefix = std::set<SNameOwner::EKind>{owner.kind, other.kind} ==
                               std::set<SNameOwner::EKind>{SNameOwner::EKind::kControlConstant,
                                                           SNameOwner::EKind::kControlMember};
      ExpectShownWhole(CExportRefused::NamesMeet(huge, LongestFileWords(), owner, other),
                       byThePrefix ? " also gives that control's member or handler."
                                   : ", which can declare it once only.");
    }
  }
  // The constant of one control meeting a member of another, both named hugely.
  SNameOwner another = owners[1];
  another.controlID = 2147483647u;
  const CExportRefused refused = CExportRefused::NamesMeet(huge, LongestFileWords(), owners[0], another);
  ExpectShownWhole(refused, "...\".");
  EXPECT_THAT(Str(refused.Text()), HasSubstr(" also gives a member or handler of control 2147483647 \"W"));
}

// A short name is quoted whole, as before.
TEST(ExportRefusedAlerts, ShortNamesAreQuotedWhole) {
  const SNameOwner control{.kind = SNameOwner::EKind::kControlConstant, .controlID = 7, .text = "Mode-1"};
  const SNameOwner string{.kind = SNameOwner::EKind::kTableString, .text = "mode 1", .table = "Modes"};
  EXPECT_EQ(Str(CExportRefused::NamesMeet("kMode1", "the C++ class's source", control, string).Text()),
            "The layout cannot be exported: the name of control 7 \"Mode-1\" and the string \"mode 1\" of the table "
            "\"Modes\" both give the name \"kMode1\" in the C++ class's source, which can declare it once only.");
}

// The advice says what to rename: a control prefix stands before a control's constant
// alone, and a table string's constant has a prefix of its own.
TEST(ExportRefusedAlerts, ATakenNameIsAdvisedOnByWhoseItIs) {
  using EKind = SNameOwner::EKind;
  struct SCase {
    EKind kind;
    const char* advised;
  };
  const std::vector<SCase> cases = {
      {EKind::kControlConstant, "Rename the control, or give the layout another control prefix"},
      {EKind::kControlMember, "Rename the control: this name is made of the control's name alone"},
      {EKind::kLayoutName, "Rename the layout in its properties"},
      {EKind::kVariable, "Rename the variable in the layout's properties"},
      {EKind::kTableString,
       "Give the string another constant name, or give the layout another "
       "resource-constant prefix"},
  };
  std::set<std::string> advices;
  for (const SCase& c : cases) {
    const std::string advice =
        Str(CExportRefused::NameReserved("kOK", "the C++ class's source", {.kind = c.kind, .text = "OK"}).Advice());
    EXPECT_THAT(advice, HasSubstr(c.advised));
    if (c.kind != EKind::kControlConstant) {
      EXPECT_THAT(advice, Not(HasSubstr("another control prefix")));
    }
    advices.insert(advice);
  }
  EXPECT_EQ(advices.size(), cases.size()) << "each kind its own advice";
}

}  // namespace
}  // namespace code_writing_test
