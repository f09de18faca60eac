#include "modules/renumber/tests/RenumberToolFixture.h"

#include "planora/contract/ToolServices.h"
#include "planora/standin/DrawingFile.h"
#include "planora/standin/ObjectCopies.h"
#include "planora/standin/ParametricModules.h"
#include "planora/standin/RecordBlocks.h"

namespace {

namespace Message = Planora::ToolMessage;

// A push button; right and below name the UUIDs of its neighbours, when it has them.
std::string ControlText(const std::string& name, int id, const std::string& uuid, double x, double y,
                        const std::string& right = {}, const std::string& below = {}) {
  // The matrix's last three numbers place the control at x, y; an empty right or below leaves that
  // UUID field empty.
  return "  parametric \"" + name + "\"\n    matrix 1 0 0 0 1 0 0 0 1 " + std::to_string(x) + " " + std::to_string(y) +
         " 0\n    record \"FormwrightControl\"\n      text \"__UUID\" \"" + uuid +
         "\"\n      text \"type\" \"kPushButton\"\n      integer \"ctrlID\" " + std::to_string(id) +
         "\n      text \"ctrlName\" \"" + name + "\"\n      text \"label\" \"" + name +
         "\"\n      text \"__RightUUID\" \"" + right + "\"\n      text \"__BottomUUID\" \"" + below +
         "\"\n    end\n  end\n";
}

// First sits at the origin, with Second to its right at x 100 and Third below at y -50, matching
// First's right and below UUIDs; the link record joins First as source to Second as target.
const std::string kLayout =
    "standin-drawing 1\nlayer \"Dialog\" active\n" +
    ControlText("First", 10, "{00000000-0000-0000-0000-0000000000A1}", 0, 0, "{00000000-0000-0000-0000-0000000000A2}",
                "{00000000-0000-0000-0000-0000000000A3}") +
    ControlText("Second", 11, "{00000000-0000-0000-0000-0000000000A2}", 100, 0) +
    ControlText("Third", 12, "{00000000-0000-0000-0000-0000000000A3}", 0, -50) +
    "  parametric \"Link\"\n    points 40 -5 100 -5\n    record \"Formwright Link\"\n"
    "      text \"__SourceUUID\" \"{00000000-0000-0000-0000-0000000000A1}\"\n"
    "      text \"__TargetUUID\" \"{00000000-0000-0000-0000-0000000000A2}\"\n"
    "      integer \"__LinkKind\" 0\n    end\n  end\nend\n";

}  // namespace

void RenumberToolTest::SetUp() {
  host_.Recorder().Start();  // these tests look at the services the tool called
  host_.Resources().SetFolder(FORMWRIGHT_RESOURCES_DIR);
  std::string error;
  ASSERT_TRUE(host_.Modules().Load("FormwrightLibrary", FORMWRIGHT_LIBRARY_FILE, standin::EntryForm::kLibrary, error))
      << error;
  ASSERT_TRUE(
      host_.Modules().Load("FormwrightControl", FORMWRIGHT_CONTROL_FILE, standin::EntryForm::kParametric, error))
      << error;
  ASSERT_TRUE(host_.Modules().Load(kTool, FORMWRIGHT_RENUM_FILE, standin::EntryForm::kTool, error)) << error;
  standin::OpenedDrawing opened = standin::OpenDrawing(kLayout, host_.Handles(), host_.Settings().MajorVersion());
  ASSERT_EQ(opened.error, "");
  host_.Drawing().ReplaceContent(std::move(opened.content));
  // Handles by the names the objects have in the file: the library may rename them.
  for (const auto& [handle, object] : host_.Drawing().Content().Objects())
    if (!object.name.empty()) handles_[object.name] = handle;
  // The three controls are regenerated once and the recorder is cleared, so each test starts from
  // regenerated controls and sees only its own calls.
  for (const char* name : {"First", "Second", "Third"}) host_.Drawing().Regenerate(Named(name));
  host_.Recorder().Clear();
}

void RenumberToolTest::AddCopiesOf(const std::string& name, int copies) {
  standin::DrawingContent& content = host_.Drawing().Content();
  Planora::HostHandle last = Named(name);
  for (int i = 0; i < copies; ++i) {
    const Planora::HostHandle copy = standin::CopyObjectTree(content, Named(name));
    // Each copy goes behind the previous one, starting from the original, so the copies line up in
    // the order they were made.
    content.PlaceBehind(copy, last);
    last = copy;
  }
}

void RenumberToolTest::TearDown() {
  standin::LoadedModule* tool = host_.Modules().Find(kTool);
  // Terminate is sent only when the tool holds user data, so a test that never selected the tool
  // sends nothing.
  if (tool != nullptr && tool->userData != 0) Send(Message::kTerminate);
  standin::LoadedModule* library = host_.Modules().Find("FormwrightLibrary");
  if (library != nullptr && library->initialised) host_.Modules().CallLibrary(*library, -2, 0, host_.Callback());
  EXPECT_THAT(host_.LedgerProblems(), ::testing::IsEmpty());
}

int32_t RenumberToolTest::Send(int32_t message, intptr_t argument1, intptr_t argument2) {
  return host_.Modules()
      .CallTool(*host_.Modules().Find(kTool), message, argument1, argument2, host_.Callback())
      .value_or(-100);
}

void RenumberToolTest::Select() {
  ASSERT_EQ(Send(Message::kInitialise), 1);
  ASSERT_EQ(Send(Message::kSetUpModeBar, 0), 1);
}

int32_t RenumberToolTest::ClickOn(Planora::HostHandle object) {
  host_.Tool().SetObjectUnderPointer(object);
  return Send(Message::kMouseDown);
}

void RenumberToolTest::ChooseMode(int32_t mode) {
  // Group 1's stored mode and the event value are both mode + 1: mode 0 is sent as value 1 of item
  // 1.
  host_.Tool().Group(1)->mode = mode + 1;
  ASSERT_EQ(Send(Message::kModeBarEvent, 1, mode + 1), 1);
}

// Item constants start at 0, so kItemNextId (4) is sent as item 5 with value 1.
void RenumberToolTest::Press(int32_t item) { ASSERT_EQ(Send(Message::kModeBarEvent, item + 1, 1), 1); }

Planora::HostHandle RenumberToolTest::Named(const std::string& name) {
  const auto found = handles_.find(name);
  // An unknown name gives null.
  return found == handles_.end() ? nullptr : found->second;
}

Planora::HostHandle RenumberToolTest::Link() { return Named("Link"); }

int32_t RenumberToolTest::ControlId(const std::string& name) {
  const standin::DrawingContent& content = host_.Drawing().Content();
  const standin::DrawingObject* control = content.Find(Named(name));
  // Only a record whose format is named FormwrightControl counts; any other record is skipped.
  for (Planora::HostHandle item : control->aux) {
    const standin::DrawingObject* record = content.Find(item);
    if (record->type != standin::ObjectType::kRecord || content.Find(record->format)->name != "FormwrightControl")
      continue;
    const standin::DrawingObject& format = *content.Find(record->format);
    const auto decoded =
        standin::DecodeFormatBlock(standin::FormatKindOf(format.layoutVersion), content.BlockOf(format.handle));
    const standin::FieldData field = standin::DecodeFieldValue(standin::RecordKindOf(record->layoutVersion),
                                                               decoded->fields, content.BlockOf(item), 4);
    // A field that is not a 32-bit integer, or no such record, gives -1.
    return std::holds_alternative<int32_t>(field) ? std::get<int32_t>(field) : -1;
  }
  return -1;
}

RenumberToolData& RenumberToolTest::Data() {
  // The tool's user data points to a block whose first slot holds the RenumberToolData pointer.
  const auto* block = reinterpret_cast<const intptr_t*>(host_.Modules().Find(kTool)->userData);
  return *reinterpret_cast<RenumberToolData*>(block[0]);
}

std::size_t RenumberToolTest::ResetsOf(Planora::HostHandle object) {
  std::size_t resets = 0;
  // Counts the recorded calls of that service whose first argument is the given object.
  for (const standin::RecordedCall& call : host_.Recorder().CallsOf(153))
    resets += std::get<const void*>(call.arguments.at(0)) == object ? 1 : 0;
  return resets;
}
