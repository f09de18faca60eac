/*
 * Sets up and tears down the layer fixture and provides its helpers. SetUp installs the memory
 * managers and swaps in a UUID generator driven by a counter, and TearDown undoes both before the
 * base class tears down. PlaceControl writes a control's parameters onto a new control object, and
 * the Of helpers read one parameter back as the expected kind.
 */
#include "Formwright/Objects/tests/LayerOfControlsFixture.h"

#include <cstdio>
#include <variant>

#include "Formwright/ControlData/ControlParameters.h"
#include "PNFC/MemoryManager/MManager.h"
#include "PNFC/Tools/UuidGenerator.h"

namespace objects_test {

namespace {

using namespace Formwright;

// CountingUuid, SetUp and RestartUUIDs all share this counter. The generator that was replaced is
// kept so TearDown can put it back.
int gUuidCounter = 0;
PNFC::Tools::UuidGenerator gSavedGenerator = nullptr;

void CountingUuid(uint8_t bytes[16]) {
  for (int i = 0; i < 16; ++i) bytes[i] = 0;
  // Every byte is zero except the last, which takes the counter after it is raised, so the first
  // UUID ends in 1. Because it is one byte, the 256th UUID ends in 0 again.
  bytes[15] = static_cast<uint8_t>(++gUuidCounter);
}

}  // namespace

std::string NewUUID(int n) {
  char text[64];
  // The number is written as two uppercase hex digits, so 26 gives
  // "{00000000-0000-0000-0000-00000000001A}".
  std::snprintf(text, sizeof(text), "{00000000-0000-0000-0000-0000000000%02X}", n);
  return text;
}

void LayerOfControlsTest::SetUp() {
  ControlTest::SetUp();
  PNFC::MemoryManager::CreateMManagers(nullptr, nullptr);
  // The counter is reset before the generator is swapped in, so every test starts from the first
  // UUID.
  gUuidCounter = 0;
  gSavedGenerator = PNFC::Tools::SetUuidGenerator(&CountingUuid);
}

void LayerOfControlsTest::TearDown() {
  // The generator is restored first, while the base fixture is still in place.
  PNFC::Tools::SetUuidGenerator(gSavedGenerator);
  // The managers hold references to Planora's allocator, which the ledger counts.
  PNFC::MemoryManager::ReplaceMManagers(nullptr, nullptr);
  ControlTest::TearDown();
}

void LayerOfControlsTest::RestartUUIDs() { gUuidCounter = 0; }

Planora::HostHandle LayerOfControlsTest::PlaceControl(const SPlacedControl& control) {
  const Planora::HostHandle made = NewControl(control.x, control.y);
  // Texts go through model_test::Text, and the drawn size is stored as a real.
  SetParameter(made, kParamType, model_test::Text(control.type));
  SetParameter(made, kParamCtrlName, model_test::Text(control.name));
  SetParameter(made, kParamCtrlID, control.id);
  SetParameter(made, kParamUUID, model_test::Text(control.uuid));
  SetParameter(made, kParamDrawWidth, static_cast<double>(control.drawWidth));
  SetParameter(made, kParamDrawHeight, static_cast<double>(control.drawHeight));
  SetParameter(made, kParamRightUUID, model_test::Text(control.rightUUID));
  SetParameter(made, kParamBottomUUID, model_test::Text(control.bottomUUID));
  return made;
}

std::string LayerOfControlsTest::TextOf(Planora::HostHandle control, int32_t index) {
  const model_test::FieldData value = ParameterOf(control, index);
  // When the parameter holds another kind, the test records a failure but returns an empty string,
  // 0 or 0.0, so the caller's own comparison still runs.
  const auto* text = std::get_if<std::string>(&value);
  EXPECT_NE(text, nullptr) << "parameter " << index << " holds no text";
  return text != nullptr ? *text : std::string();
}

int32_t LayerOfControlsTest::IntegerOf(Planora::HostHandle control, int32_t index) {
  const model_test::FieldData value = ParameterOf(control, index);
  const auto* integer = std::get_if<int32_t>(&value);
  EXPECT_NE(integer, nullptr) << "parameter " << index << " holds no integer";
  return integer != nullptr ? *integer : 0;
}

double LayerOfControlsTest::RealOf(Planora::HostHandle control, int32_t index) {
  const model_test::FieldData value = ParameterOf(control, index);
  const auto* real = std::get_if<double>(&value);
  EXPECT_NE(real, nullptr) << "parameter " << index << " holds no real";
  return real != nullptr ? *real : 0.0;
}

}  // namespace objects_test
