#pragma once
// Lays out the controls of one layer from their links, and numbers them in tree order.
//
// Arranging places the root at the origin, a container's first item 10 units in and
// down from its corner, a right neighbour 10 units right of a control and a neighbour
// below 10 units under it; each control's own offsets then shift it and everything
// placed from it. Containers grow to hold their contents with a margin, and controls no
// link reaches stand in a column below the tree, where none of them can become the root
// or a container's first item: arranging never changes the tree, and arranging again
// changes nothing. The results reach the drawing as link points, group sizes and
// placements, and Planora regenerates every control moved.
//
// Lives for one routine call; the traverser owns the controls, the placed list only
// points at them.

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "PNFC/Math/PNRectangle2D.h"
#include "PNFC/Records/RecordTypes.h"
#include "Source/CLayerTraverser.h"

namespace Formwright {

class CFWControl;
struct SElementNode;

class CControlArranger {
 public:
  explicit CControlArranger(HostObjectHandle layer);
  CControlArranger(const CControlArranger&) = delete;
  CControlArranger& operator=(const CControlArranger&) = delete;
  virtual ~CControlArranger();

  // Nothing at all happens on a layer without controls.
  void Arrange();
  // Gives the controls of the tree consecutive IDs from firstID, in the tree's walking
  // order, and each keeps its ID; controls outside the tree keep theirs unless one of the
  // new IDs is theirs: then they make way. A firstID below the first ID a control
  // may take counts from that ID: the regeneration would raise the low IDs one by one
  // and move the others up, scrambling the order.
  void Renumber(int32_t firstID);

 private:
  void Place(CFWControl* control);
  bool IsPlaced(const CFWControl* control) const;

  void PlaceUnlinked();
  void Apply();
  // Redraws everything once the controls are regenerated and their layer settled (or
  // not); tells the user, in the words given, when it did not settle.
  void Finish(bool settled, const char* unsettled);

  HostObjectHandle layer_;
  CLayerTraverser traverser_;
  // In the order placed, which is the order regenerated; and as a set, for the question
  // whether a control is placed, asked of every control.
  std::vector<CFWControl*> placed_;
  std::unordered_set<const CFWControl*> placedSet_;
};

}  // namespace Formwright
