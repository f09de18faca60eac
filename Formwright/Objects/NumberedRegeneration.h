#pragma once
// How a routine that gives controls new IDs has them regenerated, so that every control
// it numbers ends with the ID it gave and the controls it does not number make way. The
// library's renumbering and the renumbering tool's completion both follow this rule.
//
// A control regenerated with an ID another control holds keeps it and moves up every
// other control from that ID on (the unique-ID rule, CFWControlObj.h), numbered controls
// not yet regenerated among them. So the routine first writes every new ID, so that no
// ID as it stood before the numbering moves another; then has the controls regenerated
// by ascending ID, so that each regeneration moves only IDs above its own and those
// regenerated before it keep theirs; and right before each regeneration gives the
// control its ID again when an earlier regeneration moved it. A control not numbered
// that holds a numbered ID is moved on by each numbered control that meets it, and ends
// past them.
//
// Step by step, a control not numbered that lies among the IDs of a long chain is moved
// by each of its controls, and each move moves the rest of the chain with it, every one
// of them written: writes that grow with the square of the chain. So the whole rule
// below, for a routine that does nothing else between, first works out where every
// control not numbered ends (MakingWay.h), the IDs the steps would give, and writes them
// with the new IDs; no regeneration then meets an ID held. Where the sweep is not sure
// to give the same (an ID given twice, a move that comes to the ceiling), and in a
// routine whose runs hold more (the renumbering tool's clicks), the controls make way
// step by step.
//
// An object numbered more than once (a control clicked twice) is regenerated once, at its
// last numbering, whose ID it ends with. Where two objects were given one ID (the tool's
// next ID stepped back onto a taken one), the one numbered later keeps it and the other
// makes way.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "PNFC/Records/RecordTypes.h"

namespace Formwright {

class CRegenerationRun;

// An object and the ID a routine gives it; not always a control (the tool's clicks may
// land on anything), and null for a click on nothing.
struct SNumberedObject {
  HostObjectHandle object = nullptr;
  int32_t ID = 0;
};

// The places of the numbered objects in the order to regenerate them: by ascending ID,
// those of one ID in their order; an object at its last place only; nulls left out.
std::vector<std::size_t> InRegenerationOrder(std::span<const SNumberedObject> numbered);

// Gives the control its ID again when an earlier regeneration of the run moved it (the
// one write a run allows besides its regenerations, RegenerationRun.h), then has the
// run regenerate it.
void RegenerateNumbered(CRegenerationRun& run, const SNumberedObject& control);

// The whole rule, for a routine that does nothing else between: one run on the layer,
// once it noted the layer every new ID written with Planora's updates off, and with them
// where the controls that make way end, when the sweep answers; then the controls
// regenerated in the run in the order above, and the layer settled. Whether it settled.
bool RegenerateNumberedSettled(HostObjectHandle layer, std::span<const SNumberedObject> controls);

// The rule step by step, as it stood before the sweep: every new ID written before the
// run, and the controls not numbered moved by the regenerations themselves. What the
// sweep is held to: the checks compare the two on the same layouts.
bool RegenerateNumberedStepByStep(HostObjectHandle layer, std::span<const SNumberedObject> controls);

}  // namespace Formwright
