/*
 * Sets up the test fixture that builds control behaviours through the factory and reads back the
 * host calls they make. SetUp adds the module's memory managers on top of the model fixture.
 * TearDown destroys every behaviour before it removes those managers and hands back to the model
 * fixture. MakeControl keeps each owner and each non-null behaviour, so DestroyControls can free
 * them in order. DisplayStateCalls turns the recorder's visibility, enabled and flag calls into
 * short text lines, so tests can compare them with CommonDisplayStateCalls.
 */
#include "Formwright/Controls/tests/ControlsTestFixture.h"

#include <algorithm>
#include <cctype>
#include <variant>

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CControlFactory.h"
#include "PNFC/Math/PNPoint2D.h"
#include "PNFC/MemoryManager/MManager.h"
#include "planora/contract/Services.h"

namespace controls_test {

namespace {

namespace Svc = Planora::Services;
using Formwright::CControlFactory;
using Formwright::CFWControl;

// std::get throws when the argument at that position is not an int64_t, and at() throws when the
// call has fewer arguments.
int64_t IntegerArgument(const standin::RecordedCall& call, std::size_t position) {
  return std::get<int64_t>(call.arguments.at(position));
}

}  // namespace

void ControlsTest::SetUp() {
  ModelTest::SetUp();
  PNFC::MemoryManager::CreateMManagers(nullptr, nullptr);
}

// The behaviours go first, while the managers that allocated them are still in place, so the
// ledger checks in ModelTest::TearDown see every block freed.
void ControlsTest::TearDown() {
  DestroyControls();
  // The managers hold references to Planora's allocator, which the ledger counts.
  PNFC::MemoryManager::ReplaceMManagers(nullptr, nullptr);
  ModelTest::TearDown();
}

Planora::HostHandle ControlsTest::NewControlObject(const char* typeName) {
  PNFC::PNObjects::PNParametricObj made(TXString(Formwright::kControlObjectKind), PNFC::Math::PNPoint2D(0, 0), 0);
  EXPECT_NE(made.GetRecord(), nullptr) << "the stand-in made no control object";
  made.SetParameterString(Formwright::kParamType, TXString(typeName));
  return made.GetHandle();
}

ControlsTest::Made ControlsTest::MakeControl(const char* typeName) {
  // Each owner is held by unique_ptr, so its address stays the same when owners_ grows, and the
  // behaviour made from it can keep pointing at it.
  owners_.push_back(std::make_unique<CFWControl>(NewControlObject(typeName)));
  Made made;
  made.owner = owners_.back().get();
  made.control = CControlFactory::Instance()->Create(made.owner);
  // A type that no class serves gives null, and null is kept out of controls_, so DestroyControls
  // never hands null to Destroy.
  if (made.control != nullptr) {
    controls_.push_back(made.control);
    made.control->GetControlData()->LoadFromObject(made.owner->GetHandle());
  }
  return made;
}

void ControlsTest::DestroyControls() {
  // Behaviours are destroyed before their owners are released, because each one was made from an
  // owner.
  for (Formwright::CCommonControl* control : controls_) CControlFactory::Destroy(control);
  controls_.clear();
  owners_.clear();
}

std::vector<std::string> ControlsTest::DisplayStateCalls(Planora::HostHandle object) {
  std::vector<std::string> calls;
  for (const standin::RecordedCall& call : host_.Recorder().Calls()) {
    if (call.number != Svc::SetParameterVisible::kNumber && call.number != Svc::SetParameterEnabled::kNumber &&
        call.number != Svc::SetParameterFlag::kNumber)
      continue;
    // Planora counts parameters from 1.
    const std::string index = std::to_string(IntegerArgument(call, 1) - 1);
    const bool on = IntegerArgument(call, 2) != 0;
    if (std::get<const void*>(call.arguments.at(0)) != object) {
      calls.push_back("a call on another object");
      continue;
    }
    if (call.number == Svc::SetParameterVisible::kNumber)
      calls.push_back((on ? "show " : "hide ") + index);
    else if (call.number == Svc::SetParameterEnabled::kNumber)
      calls.push_back((on ? "enable " : "disable ") + index);
    else
      calls.push_back("flag " + index + (on ? " on" : " off"));
  }
  return calls;
}

const std::vector<std::string>& CommonDisplayStateCalls() {
  // Built once on first use; entries are in the order the calls are expected to be recorded.
  static const std::vector<std::string> calls = {
      "hide 6", "hide 21", "hide 22",    "hide 23", "hide 24", "hide 25", "hide 20",
      "hide 7", "hide 29", "flag 2 off", "hide 26", "hide 27", "hide 28",
  };
  return calls;
}

std::string Lower(const char* text) {
  std::string lower(text);
  // The cast to unsigned char keeps bytes above 127 out of the negative range that tolower does
  // not accept.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  return lower;
}

}  // namespace controls_test
