// The layout settings a control behaviour holds: read from the control's layer when
// the behaviour is made, written back by SaveLayoutData, and never written over
// stored settings that could not be read.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Formwright/Controls/CControlFactory.h"
#include "Formwright/Controls/ControlTypeNames.h"
#include "Formwright/Controls/tests/ControlsTestFixture.h"
#include "Formwright/LayoutData/CLayoutData.h"
#include "PNFC/Host/HostServices.h"

namespace controls_test {
namespace {

using namespace Formwright;

class LayoutDataOfControlTest : public ControlsTest {
 protected:
  // The active layer is where NewControlObject puts control objects, so it is the layer a
  // behaviour reads its settings from and saves them to.
  Planora::HostHandle Layer() { return host_.Drawing().Content().ActiveLayer(); }

  // Copies the whole block, Planora's header included, using the size the host reports.
  std::vector<uint8_t> BlockBytes(Planora::HostHandle block) {
    auto memory = static_cast<Planora::HostMemoryHandle>(block);
    int32_t size = 0;
    HostGetHandleSize(gHostCallback, memory, &size);
    const auto* bytes = static_cast<const uint8_t*>(*memory);
    return std::vector<uint8_t>(bytes, bytes + size);
  }
};

// The settings are saved before MakeControl, so they can reach the behaviour only through its read
// of the layer when it is made.
TEST_F(LayoutDataOfControlTest, TheLayersSettingsAreReadWhenTheBehaviourIsMade) {
  CLayoutData stored;
  stored.Title = "Stored title";
  stored.SetShowControlIDs(false);
  ASSERT_TRUE(stored.SaveToLayer(Layer()));

  const Made made = MakeControl(ControlType::kTreeControl);
  EXPECT_STREQ(made.control->GetLayoutData().Title.GetText(), "Stored title");
  EXPECT_FALSE(made.control->GetLayoutData().GetShowControlIDs());
}

TEST_F(LayoutDataOfControlTest, ALayerWithoutSettingsGivesTheInitialOnes) {
  const Made made = MakeControl(ControlType::kTreeControl);
  EXPECT_TRUE(made.control->GetLayoutData().GetShowControlIDs());
  // The value is compared with a fresh CLayoutData, so the test follows whatever SetDefaults sets.
  EXPECT_STREQ(made.control->GetLayoutData().OKText.GetText(), CLayoutData().OKText.GetText());
  EXPECT_FALSE(made.control->GetLayoutData().IsStoredDataUnreadable());
}

TEST_F(LayoutDataOfControlTest, SavingWritesTheHeldSettingsToTheLayer) {
  const Made made = MakeControl(ControlType::kListBox);
  made.control->GetLayoutData().Title = "Changed";
  ASSERT_TRUE(made.control->SaveLayoutData());

  CLayoutData reread;
  ASSERT_TRUE(reread.LoadFromLayer(Layer()));
  EXPECT_STREQ(reread.Title.GetText(), "Changed");
}

TEST_F(LayoutDataOfControlTest, UnreadableStoredSettingsAreKept) {
  // Shorter than a block's header: nothing in it can be read.
  const Planora::HostHandle block = HostNewAuxData(gHostCallback, Layer(), kLayoutDataTag, 20);
  ASSERT_NE(block, nullptr);
  // 20 bytes is not more than the 44-byte header, so the load sees the block as unreadable
  // whatever it contains.
  std::memset(*static_cast<Planora::HostMemoryHandle>(block), 0xA5, 20);
  const std::vector<uint8_t> before = BlockBytes(block);

  const Made made = MakeControl(ControlType::kSlider);
  EXPECT_TRUE(made.control->GetLayoutData().IsStoredDataUnreadable());
  EXPECT_FALSE(made.control->SaveLayoutData());

  // The same handle is found first and its bytes are unchanged, so the failed save neither deleted
  // the block nor rewrote it.
  EXPECT_EQ(HostFindAuxData(gHostCallback, Layer(), kLayoutDataTag), block);
  EXPECT_EQ(BlockBytes(block), before);
}

TEST_F(LayoutDataOfControlTest, AControlOnNoLayerHasInitialSettingsAndSavesNothing) {
  const Made made = MakeControl(ControlType::kSeparator);
  // After Detach the object is on no layer, so a behaviour made for it now has no layer to read
  // from or save to.
  host_.Drawing().Content().Detach(made.owner->GetHandle());
  CCommonControl* loose = CControlFactory::Instance()->Create(made.owner);
  ASSERT_NE(loose, nullptr);

  EXPECT_TRUE(loose->GetLayoutData().GetShowControlIDs());
  EXPECT_FALSE(loose->SaveLayoutData());
  // MakeControl never saves, so a block on the layer could only have come from the loose
  // behaviour.
  EXPECT_FALSE(CLayoutData::HasLayoutData(Layer()));
  // loose was made outside MakeControl and so is not in controls_; it has to be destroyed here, or
  // the ledger check at teardown fails.
  CControlFactory::Destroy(loose);
}

}  // namespace
}  // namespace controls_test
