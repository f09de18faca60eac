#include "Source/TreeLayout.h"

#include <deque>
#include <vector>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/Controls/CFWControl.h"
#include "PNFC/Math/Scalars.h"
#include "Source/CLayerTraverser.h"
#include "Source/SElementNode.h"
#include "Source/TreeOrder.h"

namespace Formwright {

using PNFC::Math::PNRectangle2D;

namespace {

// Between neighbours, and from a container's corner to its first item.
constexpr double kGap = 10.0;
// Added to the extent of a container's contents: a margin of 10 on each side.
constexpr double kContainerMargin = 20.0;

bool HasControl(const SElementNode* node) { return CLayerTraverser::GetElementControl(node) != nullptr; }

}  // namespace

CControlData* ControlDataOf(const SElementNode* node) {
  CFWControl* control = CLayerTraverser::GetElementControl(node);
  return control != nullptr ? control->GetControlData() : nullptr;
}

// A chain's frame stays while the chains it starts (the container's contents, the
// neighbours to the right) are laid out, and takes up its work where it left off: a
// container's size comes from its contents, a right neighbour's place from that size,
// and the neighbour below is placed once the chain to the right is.
void LayOutTree(SElementNode* root, PNRectangle2D& extent, const OnControlPlaced& place) {
  enum class EStep { kPlace, kContainerSize, kRight, kBelow };
  struct SFrame {
    SElementNode* node;
    // What the chain takes up is added to: the caller's extent, or a container's contents.
    PNRectangle2D* extent;
    EStep step = EStep::kPlace;
    CControlData* data = nullptr;
    int32_t horzOffset = 0;
    int32_t vertOffset = 0;
    double x = 0.0;
    double y = 0.0;
    double rightGap = 0.0;
    CControlData* innerData = nullptr;
    PNRectangle2D contents{};
  };
  // A deque: a frame's contents stay where they are while the frames above come and go.
  std::deque<SFrame> chains;
  chains.push_back({root, &extent});
  while (!chains.empty()) {
    SFrame& frame = chains.back();
    switch (frame.step) {
      case EStep::kPlace: {
        frame.data = ControlDataOf(frame.node);
        if (frame.data == nullptr) {
          chains.pop_back();
          break;
        }
        // Applied after the control was given its place, so whatever is placed from it
        // moves with it.
        frame.horzOffset = frame.data->horzOffset.ToInteger();
        frame.vertOffset = frame.data->vertOffset.ToInteger();
        frame.x = frame.data->location.x + frame.horzOffset;
        frame.y = frame.data->location.y - frame.vertOffset;
        frame.data->location.Set(frame.x, frame.y);
        frame.step = EStep::kRight;

        SElementNode* inner = frame.node->firstInner;
        if (HasControl(inner)) {
          frame.innerData = ControlDataOf(inner);
          if (frame.innerData != nullptr) {
            frame.innerData->location.Set(frame.x + kGap, frame.y - kGap);
            place(inner->control);
          }
          frame.contents = PNRectangle2D();
          frame.step = EStep::kContainerSize;
          chains.push_back({inner, &frame.contents});
        }
        break;
      }
      case EStep::kContainerSize: {
        if (frame.innerData != nullptr) {
          CControlData& data = *frame.data;
          // Offsets as large as 32 bits allow can make an extent that no drawn size holds.
          data.drawWidth = PNFC::Math::TruncateToInt32(frame.contents.Width() + kContainerMargin);
          data.drawHeight = PNFC::Math::TruncateToInt32(frame.contents.Height() + kContainerMargin);
          data.groupSize.Set(static_cast<double>(data.drawWidth), -static_cast<double>(data.drawHeight));
        }
        frame.step = EStep::kRight;
        break;
      }
      case EStep::kRight: {
        frame.rightGap = frame.horzOffset;
        frame.step = EStep::kBelow;
        SElementNode* right = frame.node->right;
        if (HasControl(right)) {
          frame.rightGap = kGap;
          if (CControlData* rightData = ControlDataOf(right)) {
            rightData->location.Set(frame.x + frame.data->drawWidth + kGap, frame.y);
            place(right->control);
          }
          chains.push_back({right, frame.extent});
        }
        break;
      }
      case EStep::kBelow: {
        const CControlData& data = *frame.data;
        double lowerGap = frame.vertOffset;
        SElementNode* below = frame.node->below;
        const bool hasBelow = HasControl(below);
        if (hasBelow) {
          lowerGap = kGap;
          if (CControlData* belowData = ControlDataOf(below)) {
            belowData->location.Set(frame.x, frame.y - data.drawHeight - kGap);
            place(below->control);
          }
        }
        // y is turned round here so that the extent grows downwards.
        frame.extent->Unite(frame.x, -frame.y);
        frame.extent->Unite(frame.x + data.drawWidth + frame.rightGap, -frame.y + data.drawHeight + lowerGap);
        if (!hasBelow) {
          chains.pop_back();
          break;
        }
        // The chain below goes on in this frame, into the caller's extent.
        PNRectangle2D* chainExtent = frame.extent;
        frame = SFrame{below, chainExtent};
        break;
      }
    }
  }
}

// As LayOutTree, a frame per chain: a control's own link ends are set once its contents
// have theirs, the end below once the chain to its right has them.
void SetLinkEnds(SElementNode* root) {
  enum class EStep { kContents, kOwn, kBelow };
  struct SFrame {
    SElementNode* node;
    EStep step = EStep::kContents;
    CControlData* data = nullptr;
    double x = 0.0;
    double y = 0.0;
  };
  std::vector<SFrame> chains;
  chains.push_back({root});
  while (!chains.empty()) {
    // Not used after a push, which may move the frames.
    SFrame& frame = chains.back();
    switch (frame.step) {
      case EStep::kContents: {
        frame.data = ControlDataOf(frame.node);
        if (frame.data == nullptr) {
          chains.pop_back();
          break;
        }
        frame.step = EStep::kOwn;
        if (HasControl(frame.node->firstInner)) chains.push_back({frame.node->firstInner});
        break;
      }
      case EStep::kOwn: {
        CControlData& data = *frame.data;
        frame.x = data.location.x;
        frame.y = data.location.y;
        // Halves of whole sizes are whole: the links end on whole units.
        data.rightLinkEnd.Set(data.drawWidth, -(data.drawHeight / 2));
        data.bottomLinkEnd.Set(data.drawWidth / 2, -data.drawHeight);
        frame.step = EStep::kBelow;
        SElementNode* right = frame.node->right;
        if (HasControl(right)) {
          // The middle of the neighbour's left edge.
          if (const CControlData* rightData = ControlDataOf(right))
            data.rightLinkEnd.Set(rightData->location.x - frame.x,
                                  rightData->location.y - rightData->drawHeight / 2 - frame.y);
          chains.push_back({right});
        }
        break;
      }
      case EStep::kBelow: {
        SElementNode* below = frame.node->below;
        if (!HasControl(below)) {
          chains.pop_back();
          break;
        }
        // The middle of the neighbour's top edge.
        if (const CControlData* belowData = ControlDataOf(below))
          frame.data->bottomLinkEnd.Set(belowData->location.x + belowData->drawWidth / 2 - frame.x,
                                        belowData->location.y - frame.y);
        frame = SFrame{below};
        break;
      }
    }
  }
}

void NumberTree(SElementNode* root, int32_t& counter, const OnControlPlaced& place) {
  WalkTreeOrder(root, [&counter, &place](SElementNode* node) {
    CControlData* data = ControlDataOf(node);
    if (data == nullptr) return false;
    data->ID = static_cast<uint32_t>(counter);
    counter = static_cast<int32_t>(static_cast<uint32_t>(counter) + 1u);
    place(node->control);
    return true;
  });
}

std::size_t CountNumbered(SElementNode* root) {
  std::size_t count = 0;
  WalkTreeOrder(root, [&count](SElementNode* node) {
    if (ControlDataOf(node) == nullptr) return false;
    ++count;
    return true;
  });
  return count;
}

}  // namespace Formwright
