/*
 * Drives the loaded modules as Planora would. SetUp loads the control module and the renumbering
 * tool, so every later call finds them. Controls and IDOf read the active layer and a control's
 * stored ID. RenumberFrom packs its 16-bit first ID into a library parameter block and calls the
 * routine. SendTool and ClickOn pass mouse messages to the tool, and TypeID queues dialog steps
 * before pressing the common settings button, so the dialog finds them when it opens.
 */
#include "Source/tests/ControlModulesFixture.h"

#include "Formwright/ControlData/ControlParameters.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "planora/contract/ParameterCells.h"
#include "planora/contract/ToolServices.h"
#include "planora/standin/ParametricModules.h"

namespace {

// The common settings' field of the control's ID, and the dialog's OK.
constexpr int32_t kIDField = 8;
constexpr int32_t kOKButton = 1;
// What Planora sends a parametric object's module when one of its buttons is pressed,
// and the button of the common settings.
constexpr int32_t kButtonEvent = 35;
constexpr int32_t kCommonSettingsButton = 1;
// The kind of a routine's argument cell that holds a 16-bit number.
constexpr int16_t kShortArgument = 1;

}  // namespace

void ControlModulesTest::SetUp() {
  XMLLayoutTest::SetUp();
  std::string error;
  // A load that fails stops SetUp here with the host's error text, so no test runs without both
  // modules.
  ASSERT_TRUE(host_.Modules().Load(kControlModule, FORMWRIGHT_CONTROL_FILE, standin::EntryForm::kParametric, error))
      << error;
  ASSERT_TRUE(host_.Modules().Load(kTool, FORMWRIGHT_RENUM_FILE, standin::EntryForm::kTool, error)) << error;
}

std::vector<Planora::HostHandle> ControlModulesTest::Controls() {
  std::vector<Planora::HostHandle> controls;
  const standin::DrawingContent& content = host_.Drawing().Content();
  for (const Planora::HostHandle member : content.Find(content.ActiveLayer())->members)
    if (standin::ParametricKindOf(member) == kControlModule) controls.push_back(member);
  return controls;
}

int32_t ControlModulesTest::IDOf(Planora::HostHandle control) {
  int32_t ID = 0;
  AsModuleCall([&] { ID = PNFC::PNObjects::PNParametricObj(control).GetParameterLong(Formwright::kParamCtrlID); });
  return ID;
}

void ControlModulesTest::RenumberFrom(int16_t firstID) {
  Planora::LibraryParameterBlock block{};
  // The cell's kind is set before the value is written, marking it as the 16-bit kind that the
  // routine reads.
  block.arguments[0].kind = kShortArgument;
  Planora::WriteCell(block.arguments[0], firstID);
  EXPECT_EQ(
      host_.Modules().CallLibrary(kModule, kAutomaticRenumber, reinterpret_cast<intptr_t>(&block), host_.Callback()),
      kDispatched);
  ExpectOnlyKeptBlocks(1, 1);
}

int32_t ControlModulesTest::SendTool(int32_t message, intptr_t argument1, intptr_t argument2) {
  standin::LoadedModule* tool = host_.Modules().Find(kTool);
  if (tool == nullptr) return -100;
  // -100 also comes back when the call yields no value, not only when the tool is missing.
  return host_.Modules().CallTool(*tool, message, argument1, argument2, host_.Callback()).value_or(-100);
}

void ControlModulesTest::ClickOn(Planora::HostHandle object) {
  // The pointer's object is set before the mouse-down, because the tool looks up what lies under
  // the pointer when the message arrives.
  host_.Tool().SetObjectUnderPointer(object);
  SendTool(Planora::ToolMessage::kMouseDown);
}

void ControlModulesTest::TypeID(Planora::HostHandle control, const std::string& ID) {
  standin::DialogStep type;
  type.kind = standin::DialogStep::Kind::kType;
  type.item = kIDField;
  type.text = ID;
  // Both steps are queued before the button event, in this order, because the dialog takes them
  // while it is open: first the typing, then OK.
  host_.Dialogs().Queue(type);
  standin::DialogStep ok;
  ok.kind = standin::DialogStep::Kind::kPress;
  ok.item = kOKButton;
  host_.Dialogs().Queue(ok);
  host_.Modules().CallParametric(*host_.Modules().Find(kControlModule), kButtonEvent, control, kCommonSettingsButton,
                                 host_.Callback());
}
