#pragma once
// A run of regenerations: a routine has Planora regenerate controls of one layer, one
// after the other, and does nothing else to the drawing in between. Each regeneration
// of a control reads its whole layer (its siblings and links), which would make the
// routine quadratic in the number of controls; within a run the control module keeps
// the layer's index from one regeneration to the next instead, and each regeneration
// keeps it in step with what it writes.
//
// The modules share nothing but Planora, so the run is told through a saved setting:
// the routine writes the run's name and a step number, one higher before each
// regeneration it asks for, and empties the setting when the run ends. The control
// module keeps an index only while the setting names the run it was read in at a
// later step than the last it saw, and only after a regeneration that ended normally.
// Anything else that may have changed the layer (a regeneration outside a run, a run
// that ended or broke off and left its setting behind, a regeneration inside another,
// a control on another layer) makes it read the layer again.
//
// Every routine that regenerates controls (the import, the reset, arranging,
// renumbering, the conversion, the renumbering tool, the closing of a control's
// settings dialog with OK or Cancel) does so in runs: one each, but the conversion,
// which has two one after the other, and the renumbering tool, which has one per
// stretch of controls between clicked objects that are no control. The rule a run
// rests on, that nothing but the run's own regenerations writes the layer and that they
// write only through the index, is checked in debug and sanitizer builds: the end of
// every regeneration in a run compares the kept index with a fresh reading of the layer
// and stops the program on a difference. One write is allowed besides: a routine may
// write a control's own ID right before it has that control regenerated (the
// renumbering tool gives a clicked control its ID again). Before the run's first
// regeneration no index is read yet: what a routine writes then is changed since the run
// began, for the run to settle ("FW_AutomaticRenumber" writes there the IDs of the
// controls that make way, NumberedRegeneration.h). A regeneration asks the index
// only about the other controls, never its own, and reads its own control into the
// index again at its end.
//
// A regeneration writes other controls than its own (it moves their IDs up, snaps
// their places) without regenerating them, and a control's link ends follow where its
// neighbours were when it was regenerated. So a run ends by settling the layer: it
// regenerates, in rounds, the controls that one more regeneration would change
// (StaleControls.h), until none would, or until the rounds run out; then the routine
// tells the user that the layout did not settle.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "Formwright/Objects/LayerIndex.h"
#include "Formwright/Objects/StaleControls.h"
#include "PNFC/Records/RecordTypes.h"

namespace Formwright {

// The routine's side: one run from construction to destruction, on the controls of one
// layer.
class CRegenerationRun {
 public:
  // Notes the layer's controls as they stand: what the run finds unsettled later is
  // what changed since.
  explicit CRegenerationRun(HostObjectHandle layer);
  ~CRegenerationRun();
  CRegenerationRun(const CRegenerationRun&) = delete;
  CRegenerationRun& operator=(const CRegenerationRun&) = delete;

  // Before each regeneration the run asks of Planora.
  void Announce();
  // Announces the regeneration and has Planora regenerate the object.
  void Regenerate(HostObjectHandle object);
  // Regenerates, round by round, every control of the layer that one more regeneration
  // would change, until none would; false when some still would after the last round
  // (controls that go on changing each other), which the routine tells once the run
  // has ended.
  bool Settle();
  // The layer's controls in its order, as the run found them when it began: what a
  // routine asks instead of walking the layer once more.
  HandleList GetControls() const { return stale_.GetControls(); }

 private:
  std::string name_;
  uint64_t step_ = 0;
  CStaleControls stale_;
};

// A whole run, for the routines whose run holds nothing else: one run on the layer
// regenerates the objects in their order (none for a null one) and settles the layer.
// Whether the layer settled; the run has ended by the return, so the routine's alert
// about it can pass for none of its steps. A routine that needs its run open across
// other work (the layer noted before it loads a control, an object reset outside the
// run between two of its regenerations) keeps a CRegenerationRun of its own.
bool RegenerateSettled(HostObjectHandle layer, std::span<const HostObjectHandle> objects);

// Whether this build checks the kept index at the end of every regeneration in a run.
bool IsRegenerationRunChecked();

// The control module's side: the index kept from one regeneration of a run to the next.
class CRegenerationRunIndex {
 public:
  // One regeneration of a control, from its start to its end.
  class Regeneration {
   public:
    Regeneration(CRegenerationRunIndex& run, HostObjectHandle control);
    // Without Finish (the regeneration raised), the run's index is given up.
    ~Regeneration();
    Regeneration(const Regeneration&) = delete;
    Regeneration& operator=(const Regeneration&) = delete;

    // The run's index for this regeneration: null outside a run, and for a regeneration
    // inside another (the control then reads its layer itself).
    const std::shared_ptr<CLayerIndex>& GetIndex() const { return index_; }
    // The regeneration ended normally: its control is read into the index again.
    void Finish();

   private:
    CRegenerationRunIndex& run_;
    HostObjectHandle control_;
    std::shared_ptr<CLayerIndex> index_;
    bool finished_ = false;
  };

 private:
  std::shared_ptr<CLayerIndex> Begin(HostObjectHandle control);
  void End(HostObjectHandle control, bool normally);

  std::string run_;
  uint64_t step_ = 0;
  std::shared_ptr<CLayerIndex> index_;
  // Regenerations begun and not ended: more than one is one inside another.
  int depth_ = 0;
};

}  // namespace Formwright
