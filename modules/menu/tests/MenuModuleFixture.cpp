#include "modules/menu/tests/MenuModuleFixture.h"

#include <cstring>

#include "planora/standin/DrawingFile.h"

namespace {

constexpr int32_t kActionDoInterface = 3;

// Any name other than the three checked here falls through to the control file.
const char* FileOf(const std::string& name) {
  if (name == MenuModuleTest::kMenu) return FORMWRIGHT_MENU_FILE;
  if (name == MenuModuleTest::kUuidmint) return UUIDMINT_FILE;
  if (name == MenuModuleTest::kLibrary) return FORMWRIGHT_LIBRARY_FILE;
  return FORMWRIGHT_CONTROL_FILE;
}

}  // namespace

void MenuModuleTest::SetUp() { host_.Resources().SetFolder(FORMWRIGHT_RESOURCES_DIR); }

void MenuModuleTest::TearDown() { EXPECT_THAT(host_.LedgerProblems(), ::testing::IsEmpty()); }

void MenuModuleTest::LoadMenuModule(const char* name) {
  std::string error;
  // The host fills error on failure, and the assertion prints it.
  ASSERT_TRUE(host_.Modules().Load(name, FileOf(name), standin::EntryForm::kMenu, error)) << error;
}

void MenuModuleTest::LoadLibraries() {
  std::string error;
  ASSERT_TRUE(host_.Modules().Load(kLibrary, FileOf(kLibrary), standin::EntryForm::kLibrary, error)) << error;
  ASSERT_TRUE(host_.Modules().Load(kControl, FileOf(kControl), standin::EntryForm::kParametric, error)) << error;
}

void MenuModuleTest::OpenDrawing(const std::string& text) {
  standin::OpenedDrawing opened = standin::OpenDrawing(text, host_.Handles(), host_.Settings().MajorVersion());
  ASSERT_EQ(opened.error, "");
  host_.Drawing().ReplaceContent(std::move(opened.content));
}

void MenuModuleTest::OpenDrawingFile(const std::string& fixture) {
  const standin::DrawingFileResult opened =
      standin::OpenDrawingFile(host_, std::string(MENU_TEST_FIXTURES) + "/" + fixture);
  ASSERT_TRUE(opened.Succeeded()) << opened.Message();
}

int32_t MenuModuleTest::Send(const char* module, int32_t action, intptr_t argument) {
  // When the call yields no answer, Send returns -100.
  return host_.Modules().CallMenu(Module(module), action, argument, host_.Callback()).value_or(-100);
}

int32_t MenuModuleTest::Choose(const char* module, int16_t item) {
  unsigned char block[16] = {};
  // The rest of the zeroed 16-byte block stays zero, and the item sits at byte offset 6; the block
  // lives only until Send returns.
  std::memcpy(block + 6, &item, sizeof(item));
  return Send(module, kActionDoInterface, reinterpret_cast<intptr_t>(block));
}

Planora::HostHandle MenuModuleTest::Named(const std::string& name) {
  return host_.Drawing().Content().FindByName(name);
}

std::string MenuModuleTest::SavedDrawing() { return standin::SaveDrawing(host_.Drawing().Content()).text; }
