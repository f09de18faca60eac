// "FW_AutomaticArrange" and "FW_AutomaticRenumber" through FormwrightLibrary, called by
// name as another module calls them: the objects of the active layer end where their
// links put them, or numbered in tree order from the routine's 16-bit argument.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "Source/tests/LibraryFixture.h"
#include "planora/contract/ParameterCells.h"
#include "planora/contract/Services.h"
#include "planora/standin/DrawingFile.h"

namespace {

namespace Svc = Planora::Services;
using ::testing::ElementsAre;

constexpr int16_t kCellKindShort = 1;

// A control at (x, y) as last drawn at width by height, naming its right neighbour.
std::string Control(const char* name, const char* type, int id, double x, double y, int width, int height,
                    const char* right = "", const char* horzOffset = "0") {
  std::ostringstream text;
  text << "  parametric \"" << name << "\"\n"
       << "    matrix 1 0 0 0 1 0 0 0 1 " << x << " " << y << " 0\n"
       << "    record \"FormwrightControl\"\n"
       << "      text \"type\" \"" << type << "\"\n"
       << "      integer \"ctrlID\" " << id << "\n"
       << "      text \"ctrlName\" \"" << name << "\"\n"
       << "      text \"__UUID\" \"{" << name << "}\"\n"
       << "      text \"__RightUUID\" \"" << right << "\"\n"
       << "      text \"horzOffset\" \"" << horzOffset << "\"\n"
       << "      real \"__drawWidth\" " << width << "\n"
       << "      real \"__drawHeight\" " << height << "\n"
       << "    end\n  end\n";
  return text.str();
}

// A group box holding one control, a right neighbour of the box moved by its own
// offset, and a control no link reaches.
std::string LayerFixture() {
  return "standin-drawing 1\nlayer \"Dialog\" active\n" +
         Control("Box", "kStaticTextGroup", 4, 0, 0, 200, 100, "{Next}") +
         Control("Inner", "kPushButton", 5, 12, -15, 40, 16) +
         Control("Next", "kPushButton", 6, 300, 3, 40, 20, "", "5") +
         Control("Loose", "kPushButton", 7, 500, -500, 30, 20) + "end\n";
}

class ArrangeRoutinesTest : public FormwrightLibraryTest {
 protected:
  // Runs the routine by name, the library initialised around it, with the first argument
  // set to a 16-bit value when one is given.
  void RunRoutine(const char* routine, std::optional<int16_t> argument = std::nullopt) {
    ASSERT_EQ(Call(kInitialise, 1, 0), kDispatched);
    host_.Recorder().Clear();
    const auto service =
        reinterpret_cast<Svc::CallLibraryRoutine::Fn>(host_.LookupService(Svc::CallLibraryRoutine::kNumber));
    ASSERT_NE(service, nullptr);
    Planora::LibraryParameterBlock block{};
    if (argument) {
      block.arguments[0].kind = kCellKindShort;
      Planora::WriteCell(block.arguments[0], *argument);
    }
    unsigned char name[256];
    const std::string text = routine;
    name[0] = static_cast<unsigned char>(text.size());
    text.copy(reinterpret_cast<char*>(name + 1), text.size());
    EXPECT_EQ(service(name, &block, -1), 1) << "a library binds " << routine;
    ExpectOnlyKeptBlocks(1, 1);
    for (const standin::RecordedCall& call : host_.Recorder().CallsOf(Svc::EnableUpdates::kNumber))
      updates_.push_back(std::get<int64_t>(call.arguments.at(0)));
    EXPECT_EQ(Call(kTerminate, 0, 0), kDispatched);
  }

  // The object's block of the saved drawing, from its first line to its end.
  std::string BlockOf(const std::string& name) {
    const std::string saved = standin::SaveDrawing(host_.Drawing().Content()).text;
    const std::size_t start = saved.find("parametric \"" + name + "\"");
    EXPECT_NE(start, std::string::npos) << name;
    if (start == std::string::npos) return {};
    return saved.substr(start, saved.find("\n  end\n", start) - start);
  }
  // The words after the field's name on its line, or after "matrix" the offset part.
  std::string ValueOf(const std::string& name, const std::string& field) {
    const std::string block = BlockOf(name);
    const std::size_t at = block.find("\"" + field + "\" ");
    if (at == std::string::npos) return "(none)";
    const std::size_t from = at + field.size() + 3;
    return block.substr(from, block.find('\n', from) - from);
  }
  // The offset of the entity matrix; the identity is not written.
  std::string OffsetOf(const std::string& name) {
    const std::string block = BlockOf(name);
    const std::size_t at = block.find("matrix ");
    if (at == std::string::npos) return "0 0";
    std::istringstream words(block.substr(at + 7, block.find('\n', at) - at - 7));
    std::string word[12];
    for (std::string& one : word) words >> one;
    return word[9] + " " + word[10];
  }

  std::vector<int64_t> updates_;
};

TEST_F(ArrangeRoutinesTest, ArrangePlacesTheActiveLayersControlsFromTheirLinks) {
  OpenDrawing(LayerFixture());
  RunRoutine("FW_AutomaticArrange");

  EXPECT_EQ(OffsetOf("Box"), "0 0");
  EXPECT_EQ(OffsetOf("Inner"), "10 -10");
  EXPECT_EQ(OffsetOf("Next"), "75 0");
  // Set aside 50 below the tree, whose lowest edge is the box's at its new height 36.
  EXPECT_EQ(OffsetOf("Loose"), "0 -86");
  EXPECT_EQ(ValueOf("Box", "__groupWidth"), "60");
  EXPECT_EQ(ValueOf("Box", "__groupHeight"), "-36");
  EXPECT_EQ(ValueOf("Box", "__rightLinkX"), "75");
  EXPECT_EQ(ValueOf("Box", "__rightLinkY"), "-10");
  EXPECT_EQ(ValueOf("Box", "__prevRightLinkX"), "75");
  EXPECT_EQ(ValueOf("Inner", "__bottomLinkY"), "-16");
  EXPECT_THAT(updates_, ElementsAre(0, 1));
}

struct RenumberCase {
  const char* label;
  std::optional<int16_t> argument;
  int firstID;
};

void PrintTo(const RenumberCase& c, std::ostream* out) { *out << c.label; }

class RenumberRoutineTest : public ArrangeRoutinesTest, public ::testing::WithParamInterface<RenumberCase> {};

TEST_P(RenumberRoutineTest, RenumberNumbersTheTreeFromItsShortArgument) {
  OpenDrawing(LayerFixture());
  RunRoutine("FW_AutomaticRenumber", GetParam().argument);
  const int first = GetParam().firstID;
  EXPECT_EQ(ValueOf("Box", "ctrlID"), std::to_string(first));
  EXPECT_EQ(ValueOf("Inner", "ctrlID"), std::to_string(first + 1));
  EXPECT_EQ(ValueOf("Next", "ctrlID"), std::to_string(first + 2));
  EXPECT_EQ(ValueOf("Loose", "ctrlID"), "7");
  // Renumbering moves nothing.
  EXPECT_EQ(OffsetOf("Next"), "300 3");
  EXPECT_THAT(updates_, ElementsAre(0, 1));
}

INSTANTIATE_TEST_SUITE_P(Arguments, RenumberRoutineTest,
                         ::testing::Values(RenumberCase{"hundred", int16_t{100}, 100},
                                           // 0xFFFE reads as -2, not 65534; like every ID below 4 it
                                           // numbers from 4.
                                           RenumberCase{"negative", int16_t{-2}, 4}, RenumberCase{"two", int16_t{2}, 4},
                                           RenumberCase{"unset", std::nullopt, 4},
                                           // The tree's three controls take the last three IDs;
                                           // Loose, which no chain reaches, counts for nothing.
                                           RenumberCase{"lastThree", int16_t{32765}, 32765}),
                         [](const ::testing::TestParamInfo<RenumberCase>& info) { return info.param.label; });

// No control is given an ID beyond 32767, which every export refuses: with fewer IDs
// left than the tree has controls, none is renumbered and the user is told.
TEST_F(ArrangeRoutinesTest, RenumberRefusesToNumberBeyondTheLastId) {
  for (const int16_t firstID : {int16_t{32766}, int16_t{32767}}) {
    OpenDrawing(LayerFixture());
    const std::string before = standin::SaveDrawing(host_.Drawing().Content()).text;
    host_.Alerts().Clear();
    updates_.clear();
    RunRoutine("FW_AutomaticRenumber", firstID);
    EXPECT_EQ(standin::SaveDrawing(host_.Drawing().Content()).text, before) << firstID;
    EXPECT_THAT(updates_, ::testing::IsEmpty()) << firstID;
    ASSERT_EQ(host_.Alerts().Shown().size(), 1u) << firstID;
    EXPECT_EQ(host_.Alerts().Shown()[0].kind, standin::AlertKind::kInformation);
    EXPECT_EQ(host_.Alerts().Shown()[0].text, "The layout was not renumbered: its 3 controls, numbered from ID " +
                                                  std::to_string(firstID) +
                                                  ", would take IDs beyond 32767, the last a control can take.");
    EXPECT_EQ(host_.Alerts().Shown()[0].advice, "Renumber from ID 32765 at most.");
  }
}

TEST_F(ArrangeRoutinesTest, OnAnEmptyLayerNeitherRoutineTouchesTheDrawing) {
  const std::string empty = "standin-drawing 1\nlayer \"Empty\" active\nend\n";
  OpenDrawing(empty);
  const std::string before = standin::SaveDrawing(host_.Drawing().Content()).text;
  RunRoutine("FW_AutomaticArrange");
  RunRoutine("FW_AutomaticRenumber", int16_t{4});
  EXPECT_THAT(updates_, ::testing::IsEmpty());
  EXPECT_EQ(standin::SaveDrawing(host_.Drawing().Content()).text, before);
}

}  // namespace
