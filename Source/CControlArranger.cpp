#include "Source/CControlArranger.h"

#include <algorithm>
#include <cmath>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CFWControl.h"
#include "Formwright/Objects/RegenerationRun.h"
#include "PNFC/Host/ScopedUpdatesOff.h"
#include "PNFC/Math/PNPoint3D.h"
#include "PNFC/Math/PNTransformMatrix.h"
#include "PNFC/Math/Scalars.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "Source/LibraryTexts.h"
#include "Source/SElementNode.h"

namespace Formwright {

using PNFC::Math::PNPoint2D;
using PNFC::Math::PNPoint3D;
using PNFC::Math::PNRectangle2D;
using PNFC::Math::PNTransformMatrix;

namespace {

// Between neighbours, and from a container's corner to its first item.
constexpr double kGap = 10.0;
// Added to the extent of a container's contents: a margin of 10 on each side.
constexpr double kContainerMargin = 20.0;
// Between the arranged tree and the column of controls that no link reaches.
constexpr double kUnlinkedColumnGap = 50.0;
// How far left and up of the layout's corner the traverser measures from.
constexpr double kReferenceCornerOffset = 2.0;

CControlData* DataOf(const SElementNode* node) {
  CFWControl* control = CLayerTraverser::GetElementControl(node);
  return control != nullptr ? control->GetControlData() : nullptr;
}

}  // namespace

CControlArranger::CControlArranger(HostObjectHandle layer) : layer_(layer), traverser_(layer) {}

CControlArranger::~CControlArranger() = default;

void CControlArranger::Place(CFWControl* control) {
  placed_.push_back(control);
  placedSet_.insert(control);
}

bool CControlArranger::IsPlaced(const CFWControl* control) const { return placedSet_.count(control) != 0; }

void CControlArranger::Arrange() {
  placed_.clear();
  placedSet_.clear();
  SElementNode* root = traverser_.GetRootElement();
  if (root == nullptr) return;

  PNFC::Host::ScopedUpdatesOff updates;
  if (CControlData* data = DataOf(root)) {
    data->location.Set(0.0, 0.0);
    Place(root->control);
  }
  PNRectangle2D outermost;
  Layout(root, outermost);
  LinkPoints(root);
  PlaceUnlinked();
  Apply();
  updates.TurnBackOn();
  Finish(LibraryTexts::kArrangeUnsettled);
}

void CControlArranger::Layout(SElementNode* node, PNRectangle2D& extent) {
  // The chain below a control is followed in a loop: each one's place comes from the
  // one above, and the extent is a union, so the order of uniting does not matter.
  for (; node != nullptr;) {
    CControlData* data = DataOf(node);
    if (data == nullptr) return;

    // Applied after the caller gave the control its place, so whatever is placed from
    // it moves with it.
    const int32_t horzOffset = data->horzOffset.ToInteger();
    const int32_t vertOffset = data->vertOffset.ToInteger();
    const double x = data->location.x + horzOffset;
    const double y = data->location.y - vertOffset;
    data->location.Set(x, y);

    SElementNode* inner = node->firstInner;
    if (CLayerTraverser::GetElementControl(inner) != nullptr) {
      CControlData* innerData = DataOf(inner);
      if (innerData != nullptr) {
        innerData->location.Set(x + kGap, y - kGap);
        Place(inner->control);
      }
      PNRectangle2D contents;
      Layout(inner, contents);
      if (innerData != nullptr) {
        // Offsets as large as 32 bits allow can make an extent that no drawn size holds.
        data->drawWidth = PNFC::Math::TruncateToInt32(contents.Width() + kContainerMargin);
        data->drawHeight = PNFC::Math::TruncateToInt32(contents.Height() + kContainerMargin);
        data->groupSize.Set(static_cast<double>(data->drawWidth), -static_cast<double>(data->drawHeight));
      }
    }

    double rightGap = horzOffset;
    SElementNode* right = node->right;
    if (CLayerTraverser::GetElementControl(right) != nullptr) {
      rightGap = kGap;
      if (CControlData* rightData = DataOf(right)) {
        rightData->location.Set(x + data->drawWidth + kGap, y);
        Place(right->control);
      }
      Layout(right, extent);
    }

    double lowerGap = vertOffset;
    SElementNode* below = node->below;
    const bool hasBelow = CLayerTraverser::GetElementControl(below) != nullptr;
    if (hasBelow) {
      lowerGap = kGap;
      if (CControlData* belowData = DataOf(below)) {
        belowData->location.Set(x, y - data->drawHeight - kGap);
        Place(below->control);
      }
    }

    // y is turned round here so that the extent grows downwards.
    extent.Unite(x, -y);
    extent.Unite(x + data->drawWidth + rightGap, -y + data->drawHeight + lowerGap);

    node = hasBelow ? below : nullptr;
  }
}

void CControlArranger::LinkPoints(SElementNode* node) {
  for (; node != nullptr; node = node->below) {
    CControlData* data = DataOf(node);
    if (data == nullptr) return;
    if (CLayerTraverser::GetElementControl(node->firstInner) != nullptr) LinkPoints(node->firstInner);

    const double x = data->location.x;
    const double y = data->location.y;
    // Halves of whole sizes are whole: the links end on whole units.
    data->rightLinkEnd.Set(data->drawWidth, -(data->drawHeight / 2));
    data->bottomLinkEnd.Set(data->drawWidth / 2, -data->drawHeight);

    if (CLayerTraverser::GetElementControl(node->right) != nullptr) {
      // The middle of the neighbour's left edge.
      if (const CControlData* right = DataOf(node->right))
        data->rightLinkEnd.Set(right->location.x - x, right->location.y - right->drawHeight / 2 - y);
      LinkPoints(node->right);
    }
    if (CLayerTraverser::GetElementControl(node->below) == nullptr) return;
    // The middle of the neighbour's top edge.
    if (const CControlData* below = DataOf(node->below))
      data->bottomLinkEnd.Set(below->location.x + below->drawWidth / 2 - x, below->location.y - y);
  }
}

// Set aside below the tree, at its left edge: there neither the root nor any
// container's first item can change. The traverser takes as root the control nearest
// a point two units left of and above the layout's corner; a column that starts at the
// tree's left edge and lies wholly below it leaves that point where it is, and lies
// farther from it than the root, so the next traversal finds the same tree, and
// arranging again places every control where it stands.
void CControlArranger::PlaceUnlinked() {
  std::vector<CFWControl*> unlinked;
  for (int32_t index = 0; index < traverser_.GetElementCount(); ++index) {
    CFWControl* control = traverser_.GetControlAt(index);
    if (!IsPlaced(control)) unlinked.push_back(control);
  }
  if (unlinked.empty()) return;

  // The tree as placed: its left edge, its top, its bottom.
  double left = 0.0;
  double top = 0.0;
  double bottom = 0.0;
  bool first = true;
  for (const CFWControl* control : placed_) {
    const CControlData* data = control->GetControlData();
    if (data == nullptr) continue;
    const double x = data->location.x;
    const double y = data->location.y;
    const double lowest = y - std::max(data->drawHeight, 0);
    left = first ? x : std::min(left, x);
    top = first ? y : std::max(top, y);
    bottom = first ? lowest : std::min(bottom, lowest);
    first = false;
  }
  // The root's distance from the reference point: every set-aside corner lies farther.
  double rootDistance = 0.0;
  if (const CControlData* root = DataOf(traverser_.GetRootElement()))
    rootDistance = std::hypot(root->location.x - (left - kReferenceCornerOffset),
                              (top + kReferenceCornerOffset) - root->location.y);
  double y = std::min(bottom, top + kReferenceCornerOffset - rootDistance) - kUnlinkedColumnGap;

  for (CFWControl* control : unlinked) {
    CControlData* data = control->GetControlData();
    if (data == nullptr) continue;
    data->location.Set(left, y);
    y = y - data->drawHeight - kGap;
    Place(control);
  }
}

void CControlArranger::Apply() {
  for (CFWControl* control : placed_) {
    const CControlData* data = control->GetControlData();
    if (data == nullptr) continue;
    data->SaveLinkEnds(control->GetHandle());
    control->SetParameterReal(kParamGroupWidth, data->groupSize.x);
    control->SetParameterReal(kParamGroupHeight, data->groupSize.y);

    PNTransformMatrix placement;
    control->GetEntityMatrix(placement);
    placement.SetOffset(PNPoint3D(data->location.x, data->location.y, 0.0));
    control->SetEntityMatrix(placement);
  }
}

void CControlArranger::Renumber(int32_t firstID) {
  placed_.clear();
  placedSet_.clear();
  SElementNode* root = traverser_.GetRootElement();
  if (root == nullptr) return;

  PNFC::Host::ScopedUpdatesOff updates;
  const auto smallest = static_cast<int32_t>(kSmallestControlID);
  int32_t counter = firstID < smallest ? smallest : firstID;
  Number(root, counter);
  for (CFWControl* control : placed_)
    if (const CControlData* data = control->GetControlData())
      control->SetParameterLong(kParamCtrlID, static_cast<int32_t>(data->ID));
  updates.TurnBackOn();
  Finish(LibraryTexts::kRenumberUnsettled);
}

void CControlArranger::Number(SElementNode* node, int32_t& counter) {
  // The order of the traverser's walk: a control, its contents, its right neighbours,
  // then the next control below.
  for (; node != nullptr; node = node->below) {
    CControlData* data = DataOf(node);
    if (data == nullptr) return;
    data->ID = static_cast<uint32_t>(counter);
    counter = static_cast<int32_t>(static_cast<uint32_t>(counter) + 1u);
    Place(node->control);
    Number(node->firstInner, counter);
    Number(node->right, counter);
  }
}

void CControlArranger::Finish(const char* unsettled) {
  bool settled = false;
  {
    // One run: the control module reads the layer once for all of them.
    CRegenerationRun run(layer_);
    for (const CFWControl* control : placed_) run.Regenerate(control->GetHandle());
    settled = run.Settle();
  }
  PNFC::PNObjects::RedrawWholeDrawing();
  if (!settled) TellUnsettled(unsettled);
}

}  // namespace Formwright
