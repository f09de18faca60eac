// Which control a UUID names, where UUIDs clash: the layer's index answers for the
// regeneration, and a run of regenerations must follow that very control and no other
// that carries the UUID. Were the run to name another (the control itself, the last
// carrier, one that differs in letter case only), it would leave a control whose
// neighbour moved unregenerated, or regenerate one for nothing.
//
// Each case lays out controls around "Asker", which names one neighbour; then each of
// the others in turn moves within a run of its own, and the run regenerates Asker
// exactly when the moved control is the one the index names.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Objects/LayerIndex.h"
#include "Formwright/Objects/RegenerationRun.h"
#include "Formwright/Objects/tests/LayerOfControlsFixture.h"
#include "PNFC/Host/HostServices.h"
#include "PNFC/Math/PNPoint3D.h"
#include "PNFC/Math/PNTransformMatrix.h"
#include "PNFC/Objects/PNObject.h"
#include "PNFC/Strings/TXString.h"

namespace objects_test {
namespace {

using namespace Formwright;

struct SNamingCase {
  const char* name;
  // Asker among them, in the layer's order.
  std::vector<SPlacedControl> controls;
  // Whether Asker names its neighbour on the right or below.
  int32_t namingParameter;
  // The control the UUID names for Asker; empty for none.
  std::string named;
};

void PrintTo(const SNamingCase& naming, std::ostream* out) { *out << naming.name; }

class NamedNeighbourTest : public LayerOfControlsTest, public ::testing::WithParamInterface<SNamingCase> {
 protected:
  void SetUp() override {
    LayerOfControlsTest::SetUp();
    for (const SPlacedControl& control : GetParam().controls) placed_[control.name] = PlaceControl(control);
    host_.Drawing().SetRegenerator([this](Planora::HostHandle object) { ++regenerations_[object]; });
  }

  std::string NameOf(Planora::HostHandle control) {
    for (const auto& [name, object] : placed_)
      if (object == control) return name;
    return std::string();
  }

  std::map<std::string, Planora::HostHandle> placed_;
  std::map<Planora::HostHandle, int> regenerations_;
};

TEST_P(NamedNeighbourTest, ARunFollowsTheControlTheIndexNamesAndNoOtherCarrier) {
  const Planora::HostHandle layer = HostGetActiveLayer(gHostCallback);
  const Planora::HostHandle asker = placed_.at("Asker");
  const TXString UUID(TextOf(asker, GetParam().namingParameter).c_str());
  EXPECT_EQ(NameOf(CLayerIndex(layer).FindControlNamed(asker, UUID)), GetParam().named);

  for (const SPlacedControl& control : GetParam().controls) {
    const std::string name = control.name;
    const Planora::HostHandle moved = placed_.at(name);
    if (moved == asker) continue;
    regenerations_.clear();
    CRegenerationRun run(layer);
    const PNFC::Math::PNPoint3D shifted(control.x + 7.0, control.y, 0.0);
    PNFC::PNObjects::PNObject(moved).SetEntityMatrix(PNFC::Math::PNTransformMatrix(shifted));
    EXPECT_TRUE(run.Settle()) << name << " moved";
    EXPECT_EQ(regenerations_[moved], 1) << name << " moved";
    EXPECT_EQ(regenerations_[asker], name == GetParam().named ? 1 : 0) << name << " moved";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NamedNeighbourTest,
    ::testing::Values(
        // A control that names the UUID it carries, beside a copy of it: it is never its
        // own neighbour, whichever comes first.
        SNamingCase{"ItsOwnUUIDBeforeACopy",
                    {{"Asker", 4, "{X}", 0, 0, 40, 20, "kPushButton", "{X}"}, {"Copy", 5, "{X}", 100, 0}},
                    kParamRightUUID,
                    "Copy"},
        SNamingCase{"ItsOwnUUIDAfterACopy",
                    {{"Copy", 5, "{X}", 100, 0}, {"Asker", 4, "{X}", 0, 0, 40, 20, "kPushButton", "{X}"}},
                    kParamRightUUID,
                    "Copy"},
        // Letter case does not tell UUIDs apart: the first carrier in the layer's order.
        SNamingCase{"LetterCaseIgnored",
                    {{"Asker", 4, "{A}", 0, 0, 40, 20, "kPushButton", "{x}"},
                     {"Upper", 5, "{X}", 100, 0},
                     {"Lower", 6, "{x}", 200, 0}},
                    kParamRightUUID,
                    "Upper"},
        SNamingCase{"FirstCarrierBelow",
                    {{"First", 5, "{B}", 0, -100},
                     {"Asker", 4, "{A}", 0, 0, 40, 20, "kPushButton", "", "{B}"},
                     {"Second", 6, "{B}", 100, -100}},
                    kParamBottomUUID,
                    "First"},
        // An empty UUID names nobody, not the control that carries none.
        SNamingCase{"EmptyNamesNobody", {{"Asker", 4, "{A}", 0, 0}, {"Unnamed", 5, "", 100, 0}}, kParamRightUUID, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace objects_test
