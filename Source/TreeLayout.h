#pragma once
// The arranger's passes over the control tree: places and container sizes from the
// links, the link ends that follow from them, and IDs in tree order. Each walks the
// tree in the traverser's order with a stack of its own (Source/TreeOrder.h), so the
// longest chain takes no more of the thread's stack than the shortest.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "PNFC/Math/PNRectangle2D.h"

namespace Formwright {

class CControlData;
class CFWControl;
struct SElementNode;

// Told of each control as it is given its place (or its ID), in that order.
using OnControlPlaced = std::function<void(CFWControl*)>;

// The settings of the node's control; null for a null node or a control without them.
CControlData* ControlDataOf(const SElementNode* node);

// Places the tree from root on, root where its location already stands: a container's
// first item 10 units in and down from its corner, a right neighbour 10 units right of
// a control and a neighbour below 10 units under it, each control then shifted by its
// own offsets with everything placed from it. Containers grow to hold their contents
// with a margin of 10. Every control placed is told to place, root left out (its
// caller placed it); extent grows to hold what root's chains take up, y turned round
// so that it grows downwards.
void LayOutTree(SElementNode* root, PNFC::Math::PNRectangle2D& extent, const OnControlPlaced& place);

// Sets each control's link ends from where the controls stand: the middle of the right
// neighbour's left edge and of the lower neighbour's top edge, relative to the control;
// without a neighbour, the middle of the control's own right or bottom edge.
void SetLinkEnds(SElementNode* root);

// Gives the controls consecutive IDs from counter on, in tree order, telling place of
// each; counter ends one past the last ID given.
void NumberTree(SElementNode* root, int32_t& counter, const OnControlPlaced& place);
// How many controls NumberTree gives IDs to.
std::size_t CountNumbered(SElementNode* root);

}  // namespace Formwright
