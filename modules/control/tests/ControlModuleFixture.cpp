#include "modules/control/tests/ControlModuleFixture.h"

#include "planora/standin/DrawingFile.h"

void ControlModuleTest::SetUp() {
  // These tests look at the services the code called.
  host_.Recorder().Start();
  host_.Resources().SetFolder(FORMWRIGHT_RESOURCES_DIR);
  std::string error;
  // A module that fails to load stops the test, with the loader's message in error.
  ASSERT_TRUE(host_.Modules().Load(kModule, FORMWRIGHT_CONTROL_FILE, standin::EntryForm::kParametric, error)) << error;
}

void ControlModuleTest::TearDown() { EXPECT_THAT(host_.LedgerProblems(), ::testing::IsEmpty()); }

void ControlModuleTest::OpenDrawing(const std::string& text) {
  standin::OpenedDrawing opened = standin::OpenDrawing(text, host_.Handles(), host_.Settings().MajorVersion());
  // An empty error means the text was read; only then does its content replace the host's drawing.
  ASSERT_EQ(opened.error, "");
  host_.Drawing().ReplaceContent(std::move(opened.content));
}

// Control("ok", "kPushButton", 4, "{ok}") gives a parametric "ok" whose FormwrightControl record
// holds type, ctrlName "ok", ctrlID 4 and __UUID "{ok}". An empty uuid leaves the __UUID field
// out.
std::string ControlModuleTest::Control(const std::string& name, const std::string& type, int id,
                                       const std::string& uuid) {
  std::string text = "  parametric \"" + name + "\"\n    record \"FormwrightControl\"\n      text \"type\" \"" + type +
                     "\"\n      text \"ctrlName\" \"" + name + "\"\n      integer \"ctrlID\" " + std::to_string(id) +
                     "\n";
  if (!uuid.empty()) text += "      text \"__UUID\" \"" + uuid + "\"\n";
  return text + "    end\n  end\n";
}

std::string ControlModuleTest::Drawing(const std::string& controls) {
  return "standin-drawing 1\nlayer \"Dialog\" active\n" + controls + "end\n";
}

int32_t ControlModuleTest::Send(int32_t event, Planora::HostHandle object, intptr_t argument) {
  // When the call gives no answer, Send returns -100, a value none of these tests expects.
  return host_.Modules().CallParametric(Module(), event, object, argument, host_.Callback()).value_or(-100);
}

// Gives the first object with that name in the content's order, or nullptr when there is none.
Planora::HostHandle ControlModuleTest::Named(const std::string& name) {
  for (const auto& [handle, object] : host_.Drawing().Content().Objects())
    if (object.name == name) return handle;
  return nullptr;
}

std::string ControlModuleTest::SavedDrawing() { return standin::SaveDrawing(host_.Drawing().Content()).text; }

// index counts from 0, while the fields are decoded from 1, hence index + 1. Only a record whose
// format is named kModule counts; an undecodable format, or no such record, gives an empty
// FieldData.
standin::FieldData ControlModuleTest::Parameter(Planora::HostHandle control, int32_t index) {
  const standin::DrawingContent& content = host_.Drawing().Content();
  for (Planora::HostHandle item : content.Find(control)->aux) {
    const standin::DrawingObject* record = content.Find(item);
    if (record->type != standin::ObjectType::kRecord || content.Find(record->format)->name != kModule) continue;
    const standin::DrawingObject& format = *content.Find(record->format);
    const auto decoded =
        standin::DecodeFormatBlock(standin::FormatKindOf(format.layoutVersion), content.BlockOf(format.handle));
    if (!decoded) return {};
    return standin::DecodeFieldValue(standin::RecordKindOf(record->layoutVersion), decoded->fields,
                                     content.BlockOf(item), index + 1);
  }
  return {};
}
