#pragma once
// One control of a layer in the control tree: its place in the tree and the control
// it stands for. Nodes are made by CLayerTraverser from the primary memory manager
// and live as long as the traverser.

#include <cstdint>

#include "PNFC/Math/PNRectangle2D.h"

namespace Formwright {

class CFWControl;
class CControlData;

struct SElementNode {
  int32_t id = 0;                      // the control's ctrlID when collected
  SElementNode* parent = nullptr;      // the container whose inner chain holds this node; null at the top
  SElementNode* right = nullptr;       // the control named by `__RightUUID`
  SElementNode* below = nullptr;       // the control named by `__BottomUUID`
  SElementNode* firstInner = nullptr;  // a container's first inner control
  CFWControl* control = nullptr;       // owned by the node
  CControlData* data = nullptr;        // the control's settings, owned by the control
  PNFC::Math::PNRectangle2D bounds;    // the control's bounds when collected
  bool visited = false;                // set when the node is linked into the tree
};

}  // namespace Formwright
