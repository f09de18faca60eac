// Every routine that reads the active layer reads it once: one walk of its members and
// one load of its layout settings block, whatever writers the routine runs on them (the
// script export embeds the layout's XML document, the XML export writes settings and
// controls). A routine that regenerates controls walks the layer once more, when its
// run of regenerations begins, and not again however many rounds the run takes to
// settle the layer. Counted at Planora's services, as FormwrightLibrary calls them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Source/tests/LibraryFixture.h"
#include "planora/contract/Services.h"

namespace {

namespace Svc = Planora::Services;

// 'LDOD', the layout settings block's tag.
constexpr int64_t kLayoutDataTag = 0x4C444F44;

struct SRoutine {
  const char* name;
  int32_t index;
  const char* chosenFile;  // what the file chooser answers; null when the routine asks for none
  bool regenerates = false;
};

// Each routine that asks for a file is answered with one in the run folder; a dialog
// the routine shows is cancelled at once.
constexpr SRoutine kRoutines[] = {
    {"FW_ResetElements", FormwrightLibraryTest::kResetElements, nullptr, true},
    {"FW_ExportTestScript", FormwrightLibraryTest::kExportTestScript, nullptr},
    {"FW_ShowLayoutProps", FormwrightLibraryTest::kShowLayoutProps, nullptr},
    {"FW_ExportPLSScript", FormwrightLibraryTest::kExportPLSScript, "Dialog.pls"},
    {"FW_ExportCPPDialog", FormwrightLibraryTest::kExportCPPDialog, "Dialog.cpp"},
    {"FW_ShowCPPCtrlIDs", FormwrightLibraryTest::kShowCPPCtrlIDs, nullptr},
    {"FW_AutomaticArrange", FormwrightLibraryTest::kAutomaticArrange, nullptr, true},
    {"FW_AutomaticRenumber", FormwrightLibraryTest::kAutomaticRenumber, nullptr, true},
    {"FW_ExportLayout", FormwrightLibraryTest::kExportLayout, "Dialog.xml"},
};

// Two linked controls beside their stored settings, so every writer has work.
std::string LayerObjects() {
  const auto control = [](const char* name, const char* type, int id, const char* below) {
    return std::string("  parametric \"") + name + "\"\n    record \"FormwrightControl\"\n      text \"type\" \"" +
           type + "\"\n      integer \"ctrlID\" " + std::to_string(id) + "\n      text \"ctrlName\" \"" + name +
           "\"\n      text \"__UUID\" \"{" + name + "}\"\n      text \"__BottomUUID\" \"" + below +
           "\"\n    end\n  end\n";
  };
  return control("Title", "kStaticText", 4, "{Accept}") + control("Accept", "kPushButton", 5, "");
}

class ReadOnceTest : public FormwrightLibraryTest {
 protected:
  // The routine run as Planora runs it, the library initialised around it.
  void Run(const SRoutine& routine) {
    if (routine.chosenFile != nullptr) host_.FileChooser().QueueFile(RunFolder() / routine.chosenFile);
    ASSERT_EQ(Call(kInitialise, 1, 0), kDispatched);
    host_.Recorder().Clear();
    EXPECT_EQ(Call(routine.index, 1, 1), kDispatched);
    layer_ = host_.Drawing().Content().ActiveLayer();
    EXPECT_EQ(Call(kTerminate, 0, 0), kDispatched);
  }

  int MemberWalksOfLayer() {
    int walks = 0;
    for (const standin::RecordedCall& call : host_.Recorder().CallsOf(Svc::FirstMemberObject::kNumber))
      if (std::get<const void*>(call.arguments.at(0)) == layer_) ++walks;
    return walks;
  }

  int SettingsLoadsOfLayer() {
    int loads = 0;
    for (const standin::RecordedCall& call : host_.Recorder().CallsOf(Svc::FindAuxData::kNumber))
      if (std::get<const void*>(call.arguments.at(0)) == layer_ &&
          std::get<int64_t>(call.arguments.at(1)) == kLayoutDataTag)
        ++loads;
    return loads;
  }

  const void* layer_ = nullptr;
};

TEST_F(ReadOnceTest, EachRoutineWalksTheLayerOnceAndLoadsItsSettingsOnce) {
  for (const SRoutine& routine : kRoutines) {
    SCOPED_TRACE(routine.name);
    OpenActiveLayer(LayerObjects());
    host_.Alerts().Clear();
    Run(routine);
    EXPECT_THAT(CriticalAlerts(), ::testing::IsEmpty());
    EXPECT_EQ(SettingsLoadsOfLayer(), 1);
    // A routine that regenerates walks the layer once more: its run of regenerations
    // reads the layer when it begins (Formwright/Objects/StaleControls.h).
    EXPECT_EQ(MemberWalksOfLayer(), routine.regenerates ? 2 : 1);
  }
  // The routines that write a file did write one.
  for (const char* written : {"Dialog.pls", "Dialog.r", "Dialog.cpp", "Dialog.h", "Dialog.xml"})
    EXPECT_TRUE(std::filesystem::exists(RunFolder() / written)) << written;
}

}  // namespace
