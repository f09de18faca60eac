// The controls a renumbering does not number make way in one sweep: with FormwrightControl
// regenerating the controls, the IDs it writes at once are the IDs that regenerating the
// numbered controls step by step leaves, and a long chain renumbered over a control that
// holds one of its IDs costs writes in proportion to the chain, not to its square.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "Formwright/ControlData/ControlIDCeiling.h"
#include "Formwright/Objects/MakingWay.h"
#include "Formwright/Objects/NumberedRegeneration.h"
#include "Source/tests/ControlModulesFixture.h"
#include "Source/tests/ControlRecordText.h"
#include "planora/standin/ParametricModules.h"
#include "planora/standin/RecordBlocks.h"

namespace {

using Planora::HostHandle;

constexpr int32_t kCeiling = static_cast<int32_t>(Formwright::kLargestControlID);

// A layout of controls that stand apart, and which of them a renumbering gives which ID
// (a control may be numbered twice, two may be given one ID).
struct SRenumbering {
  unsigned seed = 0;
  std::vector<int32_t> IDs;
  struct SNumbering {
    std::size_t control;
    int32_t ID;
  };
  std::vector<SNumbering> numberings;

  std::string Layer() const {
    std::string layer;
    for (std::size_t at = 0; at < IDs.size(); ++at)
      layer += ControlRecordText("C" + std::to_string(at), IDs[at], 60.0 * static_cast<double>(at), 0);
    return layer;
  }
};

std::ostream& operator<<(std::ostream& out, const SRenumbering& renumbering) {
  out << "seed " << renumbering.seed << ": IDs";
  for (const int32_t ID : renumbering.IDs) out << " " << ID;
  out << "; numbered";
  for (const auto& numbering : renumbering.numberings) out << " C" << numbering.control << "=" << numbering.ID;
  return out;
}

// A run of numbered IDs from a first one with gaps of 0 to 2, and controls not numbered
// whose IDs lie below, among, on and above them, some negative, some 0, some past the
// ceiling; now and then the run starts near the ceiling, an ID is given twice, a control
// is numbered twice, or two controls not numbered share an ID.
SRenumbering DrawRenumbering(unsigned seed) {
  std::mt19937 random(seed);
  const auto below = [&random](int32_t bound) { return static_cast<int32_t>(random() % static_cast<unsigned>(bound)); };
  SRenumbering drawn;
  drawn.seed = seed;
  const int32_t numberedCount = 1 + below(10);
  const int32_t first = below(4) == 0 ? kCeiling - numberedCount - below(6) : 4 + below(12);
  std::vector<int32_t> numberedIDs;
  for (int32_t ID = first; static_cast<int32_t>(numberedIDs.size()) < numberedCount; ID += 1 + below(3) / 2)
    numberedIDs.push_back(ID);
  if (below(6) == 0) numberedIDs[below(numberedCount)] = numberedIDs[below(numberedCount)];

  const int32_t otherCount = below(9);
  std::vector<int32_t> otherIDs;
  for (int32_t at = 0; at < otherCount; ++at) {
    switch (below(8)) {
      case 0:
        otherIDs.push_back(below(3) - 2);
        break;  // negative or 0
      case 1:
        otherIDs.push_back(kCeiling - below(3));
        break;  // at the top
      case 2:
        otherIDs.push_back(kCeiling + 1 + below(5));
        break;  // past the ceiling
      case 3:
        otherIDs.push_back(std::max(1, first - 1 - below(4)));
        break;  // below the run
      case 4:
        otherIDs.push_back(numberedIDs.back() + 1 + below(4));
        break;  // just above it
      default:
        otherIDs.push_back(numberedIDs[below(numberedCount)] + below(2));
        break;  // on or among it
    }
  }
  if (otherCount > 1 && below(6) == 0) otherIDs[0] = otherIDs[1];
  // Controls not numbered must not share an ID by chance where the sweep is to be tried.
  if (below(6) != 0) {
    std::sort(otherIDs.begin(), otherIDs.end());
    otherIDs.erase(std::unique(otherIDs.begin(), otherIDs.end()), otherIDs.end());
  }

  // The numbered controls hold IDs of their own beforehand, away from everything.
  for (int32_t at = 0; at < numberedCount; ++at) drawn.IDs.push_back(20000 + at);
  drawn.IDs.insert(drawn.IDs.end(), otherIDs.begin(), otherIDs.end());
  std::shuffle(drawn.IDs.begin(), drawn.IDs.end(), random);
  std::vector<std::size_t> numberedPlaces;
  for (std::size_t at = 0; at < drawn.IDs.size(); ++at)
    if (drawn.IDs[at] >= 20000 && drawn.IDs[at] < 20000 + numberedCount) numberedPlaces.push_back(at);
  for (std::size_t at = 0; at < numberedPlaces.size(); ++at)
    drawn.numberings.push_back({numberedPlaces[at], numberedIDs[at]});
  if (below(6) == 0) drawn.numberings.push_back({numberedPlaces[below(numberedCount)], numberedIDs.back() + 1});
  return drawn;
}

class MakingWayTest : public ControlModulesTest {
 protected:
  // The IDs of the active layer's controls after the renumbering, in the layer's order.
  std::vector<int32_t> Renumber(const SRenumbering& renumbering, bool stepByStep) {
    OpenActiveLayer(renumbering.Layer());
    const std::vector<HostHandle> controls = Controls();
    std::vector<Formwright::SNumberedObject> numbered;
    for (const auto& numbering : renumbering.numberings)
      numbered.push_back({controls.at(numbering.control), numbering.ID});
    const HostHandle layer = host_.Drawing().Content().ActiveLayer();
    bool settled = false;
    AsModuleCall([&] {
      settled = stepByStep ? Formwright::RegenerateNumberedStepByStep(layer, numbered)
                           : Formwright::RegenerateNumberedSettled(layer, numbered);
    });
    EXPECT_TRUE(settled) << renumbering;
    std::vector<int32_t> IDs;
    for (const HostHandle control : controls) IDs.push_back(IDOf(control));
    return IDs;
  }

  // The control's ID read from its record's bytes, without a module's call: what a
  // regenerator may look at while a module's call is under way.
  int32_t StoredID(HostHandle control) {
    const standin::DrawingContent& content = host_.Drawing().Content();
    for (const HostHandle item : content.Find(control)->aux) {
      const standin::DrawingObject* record = content.Find(item);
      if (record == nullptr || record->format == nullptr) continue;
      const standin::DrawingObject* format = content.Find(record->format);
      if (format == nullptr || format->name != kControlModule) continue;
      if (!controlFields_) {
        controlFields_ =
            standin::DecodeFormatBlock(standin::FormatKindOf(format->layoutVersion), content.BlockOf(format->handle));
        if (!controlFields_) break;
        for (std::size_t at = 0; at < controlFields_->fields.size(); ++at)
          if (controlFields_->fields[at].name == "ctrlID") IDField_ = static_cast<int>(at + 1);
      }
      const standin::FieldData value = standin::DecodeFieldValue(
          standin::RecordKindOf(record->layoutVersion), controlFields_->fields, content.BlockOf(item), IDField_);
      if (const auto* ID = std::get_if<int32_t>(&value)) return *ID;
    }
    ADD_FAILURE() << "a control without an ID";
    return 0;
  }

  std::optional<standin::FormatDecoded> controlFields_;
  int IDField_ = 0;
};

// What the sweep works on for the drawn renumbering: whether it answers, so that the
// layouts are seen to try both the sweep and the step-by-step path it falls back to.
bool SweepAnswers(const SRenumbering& renumbering) {
  std::vector<std::size_t> numberedControls;
  std::vector<std::pair<int32_t, std::size_t>> last;  // ID, control: each control at its last numbering
  for (const auto& numbering : renumbering.numberings) {
    std::erase_if(last, [&](const auto& entry) { return entry.second == numbering.control; });
    last.push_back({numbering.ID, numbering.control});
  }
  std::stable_sort(last.begin(), last.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int32_t> numberedIDs;
  for (const auto& [ID, control] : last) {
    numberedIDs.push_back(ID);
    numberedControls.push_back(control);
  }
  std::vector<int32_t> otherIDs;
  for (std::size_t at = 0; at < renumbering.IDs.size(); ++at)
    if (std::find(numberedControls.begin(), numberedControls.end(), at) == numberedControls.end())
      otherIDs.push_back(renumbering.IDs[at]);
  return Formwright::IDsAfterMakingWay(numberedIDs, otherIDs).has_value();
}

TEST_F(MakingWayTest, TheSweepLeavesTheIDsThatRegeneratingStepByStepLeaves) {
  int swept = 0;
  int stepped = 0;
  for (unsigned seed = 1; seed <= 120; ++seed) {
    const SRenumbering renumbering = DrawRenumbering(seed);
    (SweepAnswers(renumbering) ? swept : stepped) += 1;
    const std::vector<int32_t> stepByStep = Renumber(renumbering, true);
    const std::vector<int32_t> atOnce = Renumber(renumbering, false);
    ASSERT_EQ(atOnce, stepByStep) << renumbering;
  }
  // Both paths were taken, so that the comparison above compared something.
  EXPECT_GT(swept, 40);
  EXPECT_GT(stepped, 10);
}

// A chain of controls numbered from 4 over a control no chain reaches that holds 6: step
// by step it is moved by each control from 6 on, and every move moves the rest of the
// chain with it.
TEST_F(MakingWayTest, AChainRenumberedOverAControlItReachesMovesItOnce) {
  constexpr int32_t kChain = 100;
  std::string layer;
  for (int32_t at = 0; at < kChain; ++at)
    layer += ControlRecordText("C" + std::to_string(at), 1000 + at, 60.0 * at, 0,
                               at + 1 < kChain ? "{C" + std::to_string(at + 1) + "}" : "");
  layer += ControlRecordText("Apart", 6, 0, -100);
  OpenActiveLayer(layer);
  const std::vector<HostHandle> controls = Controls();

  // Every ID that changed between two regenerations, and before the first and after the last.
  std::vector<int32_t> seen;
  for (const HostHandle control : controls) seen.push_back(StoredID(control));
  int changes = 0;
  const auto countChanges = [&] {
    for (std::size_t at = 0; at < controls.size(); ++at) {
      const int32_t ID = StoredID(controls[at]);
      if (ID != seen[at]) ++changes;
      seen[at] = ID;
    }
  };
  host_.Drawing().SetRegenerator(
      [&](HostHandle object) {
        countChanges();
        host_.Modules().CallParametric(*host_.Modules().Find(kControlModule), standin::kParametricEventRegenerate,
                                       object, 0, host_.Callback());
      },
      [](HostHandle object) { return standin::ParametricKindOf(object) == kControlModule; });

  RenumberFrom(4);
  countChanges();

  for (int32_t at = 0; at < kChain; ++at) ASSERT_EQ(IDOf(controls[at]), 4 + at) << "C" << at;
  EXPECT_EQ(IDOf(controls.back()), 4 + kChain);
  EXPECT_THAT(Seen(Alerts()), ::testing::IsEmpty());
  // Each chain control's ID written once, and the other's: step by step, thousands.
  EXPECT_LE(changes, kChain + 1);
}

}  // namespace
