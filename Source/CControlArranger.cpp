#include "Source/CControlArranger.h"

#include <algorithm>
#include <cmath>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/ControlData/ControlIDCeiling.h"
#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CFWControl.h"
#include "Formwright/Objects/NumberedRegeneration.h"
#include "Formwright/Objects/RegenerationRun.h"
#include "PNFC/Host/ScopedUpdatesOff.h"
#include "PNFC/Math/PNPoint3D.h"
#include "PNFC/Math/PNTransformMatrix.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "Source/LibraryTexts.h"
#include "Source/SElementNode.h"
#include "Source/TreeLayout.h"

namespace Formwright {

using PNFC::Math::PNPoint2D;
using PNFC::Math::PNPoint3D;
using PNFC::Math::PNRectangle2D;
using PNFC::Math::PNTransformMatrix;

namespace {

// Between the controls of the column of those no link reaches.
constexpr double kGap = 10.0;
// Between the arranged tree and the column of controls that no link reaches.
constexpr double kUnlinkedColumnGap = 50.0;
// How far left and up of the layout's corner the traverser measures from.
constexpr double kReferenceCornerOffset = 2.0;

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
  if (CControlData* data = ControlDataOf(root)) {
    data->location.Set(0.0, 0.0);
    Place(root->control);
  }
  PNRectangle2D outermost;
  LayOutTree(root, outermost, [this](CFWControl* control) { Place(control); });
  SetLinkEnds(root);
  PlaceUnlinked();
  Apply();
  updates.TurnBackOn();
  std::vector<HostObjectHandle> controls;
  controls.reserve(placed_.size());
  for (const CFWControl* control : placed_) controls.push_back(control->GetHandle());
  // One run: the control module reads the layer once for all of them.
  Finish(RegenerateSettled(layer_, controls), LibraryTexts::kArrangeUnsettled);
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
  if (const CControlData* root = ControlDataOf(traverser_.GetRootElement()))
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
  SElementNode* root = traverser_.GetRootElement();
  if (root == nullptr) return;

  const auto smallest = static_cast<int32_t>(kSmallestControlID);
  int32_t counter = firstID < smallest ? smallest : firstID;
  // No control is given an ID the exports refuse: with fewer IDs left than controls to
  // number, none is numbered, and the caller's user is told.
  const std::size_t count = CountNumbered(root);
  if (!ControlIDsLeftFor(counter, count)) {
    TellRenumberRefused(count, counter);
    return;
  }

  // Every control numbered ends with the ID given it, and the controls outside the tree
  // make way where they hold one (NumberedRegeneration.h).
  std::vector<SNumberedObject> numbered;
  numbered.reserve(count);
  NumberTree(root, counter, [&numbered](CFWControl* control) {
    numbered.push_back({control->GetHandle(), static_cast<int32_t>(control->GetControlData()->ID)});
  });
  Finish(RegenerateNumberedSettled(layer_, numbered), LibraryTexts::kRenumberUnsettled);
}

void CControlArranger::Finish(bool settled, const char* unsettled) {
  PNFC::PNObjects::RedrawWholeDrawing();
  if (!settled) TellUnsettled(unsettled);
}

}  // namespace Formwright
