// "FW_ResetElements" through FormwrightLibrary as Planora calls it: every control of
// the active layer is regenerated once, by ascending ID, and nothing else; stored
// layout settings that cannot be read are reported once and left as they are.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Source/tests/LibraryFixture.h"
#include "planora/contract/Services.h"
#include "planora/standin/DrawingFile.h"

namespace {

namespace Svc = Planora::Services;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The controls' IDs are out of order on the layer; one is negative, which counts as
// the largest. A link, a rectangle, a control of no known type and a control on
// another layer are no part of it.
std::string LayerFixture(const std::string& layoutBlock) {
  const auto control = [](const char* name, const char* type, int id) {
    return std::string("  parametric \"") + name + "\"\n    record \"FormwrightControl\"\n      text \"type\" \"" +
           type + "\"\n      integer \"ctrlID\" " + std::to_string(id) + "\n      text \"__UUID\" \"{" + name +
           "}\"\n    end\n  end\n";
  };
  return "standin-drawing 1\n"
         "layer \"Dialog\" active\n" +
         layoutBlock + control("nine", "kPushButton", 9) + control("five", "kEditTextBox", 5) +
         control("minus", "kCheckBox", -2) +
         "  parametric \"link\"\n    points 0 0 10 0\n    record \"Formwright Link\"\n"
         "      text \"__SourceUUID\" \"{five}\"\n    end\n  end\n"
         "  rectangle \"frame\"\n    box 10 0 0 20\n  end\n" +
         control("unknown", "kNoSuchType", 6) + control("seven", "kStaticTextGroup", 7) +
         "end\n"
         "layer \"Other\"\n" +
         control("elsewhere", "kPushButton", 4) + "end\n";
}

class ResetElementsTest : public FormwrightLibraryTest {
 protected:
  void OpenDrawing(const std::string& text) {
    standin::OpenedDrawing opened = standin::OpenDrawing(text, host_.Handles(), host_.Settings().MajorVersion());
    ASSERT_EQ(opened.error, "");
    host_.Drawing().ReplaceContent(std::move(opened.content));
  }

  // Runs the routine as Planora does, the library initialised around it.
  void RunResetElements() {
    ASSERT_EQ(Call(kInitialise, 1, 0), kDispatched);
    host_.Recorder().Clear();
    EXPECT_EQ(Call(kResetElements, 1, 1), kDispatched);
    resets_.clear();
    for (const standin::RecordedCall& call : host_.Recorder().CallsOf(Svc::ResetObject::kNumber))
      resets_.push_back(NameOf(std::get<const void*>(call.arguments.at(0))));
    EXPECT_EQ(Call(kTerminate, 0, 0), kDispatched);
  }

  std::string NameOf(const void* object) {
    const standin::DrawingObject* found = host_.Drawing().Content().Find(const_cast<void*>(object));
    return found == nullptr ? "?" : found->name;
  }

  // The texts of the alerts Planora showed.
  std::vector<std::string> Alerts() {
    std::vector<std::string> texts;
    for (const standin::ShownAlert& alert : host_.Alerts().Shown())
      texts.push_back(std::string(standin::AlertKindName(alert.kind)) + ": " + alert.text);
    return texts;
  }

  std::string SavedDrawing() { return standin::SaveDrawing(host_.Drawing().Content()).text; }

  std::vector<std::string> resets_;
};

TEST_F(ResetElementsTest, RegeneratesEveryControlOfTheActiveLayerByID) {
  OpenDrawing(LayerFixture(""));
  RunResetElements();
  EXPECT_THAT(resets_, ElementsAre("five", "seven", "nine", "minus"));
  EXPECT_THAT(Alerts(), IsEmpty());
}

TEST_F(ResetElementsTest, AnEmptyLayerRegeneratesNothing) {
  OpenDrawing("standin-drawing 1\nlayer \"Empty\" active\nend\n");
  RunResetElements();
  EXPECT_THAT(resets_, IsEmpty());
  EXPECT_THAT(Alerts(), IsEmpty());
}

TEST_F(ResetElementsTest, UnreadableLayoutSettingsAreReportedOnceAndKept) {
  // One byte: shorter than any header of stored layout settings.
  const std::string block = "  data \"LDOD\" 2A\n";
  OpenDrawing(LayerFixture(block));
  RunResetElements();

  EXPECT_THAT(resets_, ElementsAre("five", "seven", "nine", "minus"));
  // One alert, however many controls read the settings.
  EXPECT_THAT(Alerts(), ElementsAre("critical: The layout settings stored on this layer could not be read."));
  EXPECT_NE(SavedDrawing().find(block), std::string::npos) << "the stored block is kept as it was";
}

}  // namespace
