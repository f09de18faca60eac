#pragma once
// Control objects on the stand-in's active layer, as a test lays them out, with the
// module's memory managers in place and new UUIDs numbered from 1, so they can be
// written down: the n-th new UUID is {00000000-0000-0000-0000-0000000000nn} in hex.

#include <cstdint>
#include <string>
#include <vector>

#include "Formwright/tests/ControlTestSupport.h"

namespace objects_test {

struct SPlacedControl {
  const char* name;
  int32_t id;
  const char* uuid;
  double x = 0;
  double y = 0;
  int32_t drawWidth = 40;
  int32_t drawHeight = 20;
  const char* type = "kPushButton";
  const char* rightUUID = "";
  const char* bottomUUID = "";
};

// The n-th UUID the pinned generator makes (n from 1).
std::string NewUUID(int n);

class LayerOfControlsTest : public model_test::ControlTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A control of that type, name, ID and UUID, at (x, y), as last drawn at that size,
  // naming those neighbours.
  Planora::HostHandle PlaceControl(const SPlacedControl& control);

  // The next new UUID is the first again.
  void RestartUUIDs();

  std::string TextOf(Planora::HostHandle control, int32_t index);
  int32_t IntegerOf(Planora::HostHandle control, int32_t index);
  double RealOf(Planora::HostHandle control, int32_t index);
};

}  // namespace objects_test
