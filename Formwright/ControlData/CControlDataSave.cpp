// Writing a control's changed settings back to its object, in Planora's fixed order.

#include <utility>
#include <vector>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/ControlData/ControlParameters.h"
#include "PNFC/Objects/PNParametricObj.h"

namespace Formwright {

using PNFC::PNObjects::PNParametricObj;

namespace {

// Writes each parameter whose current value differs from the loaded one, and keeps the
// parameters whose value Planora refused.
class ChangedParameterWriter {
 public:
  explicit ChangedParameterWriter(HostObjectHandle object) : object_(object) {}

  void Text(int32_t index, const TXString& current, const TXString& loaded) {
    if (current.CompareNoCase(loaded.GetText()) != 0) String(index, current);
  }
  void Flag(int32_t index, bool current, bool loaded) {
    if (current != loaded) Note(index, object_.SetParameterBool(index, current));
  }
  void Real(int32_t index, double current, double loaded) {
    if (current != loaded) Note(index, object_.SetParameterReal(index, current));
  }
  template <class Enum>
  void Name(int32_t index, Enum current, Enum loaded, TXString (*toName)(Enum)) {
    if (current != loaded) String(index, toName(current));
  }
  void Long(int32_t index, int32_t value) { Note(index, object_.SetParameterLong(index, value)); }
  void String(int32_t index, const TXString& value) { Note(index, object_.SetParameterString(index, value)); }

  std::vector<int32_t>& Refused() { return refused_; }

 private:
  void Note(int32_t index, bool written) {
    if (!written) refused_.push_back(index);
  }

  PNParametricObj object_;
  std::vector<int32_t> refused_;
};

bool SameAlignments(const AlignmentList& a, const AlignmentList& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!(a[i] == b[i])) return false;
  return true;
}

}  // namespace

std::vector<int32_t> CControlData::SaveToObject(HostObjectHandle object) const {
  ChangedParameterWriter write(object);
  const SControlData& was = loaded_;

  write.Text(kParamUUID, UUID, was.UUID);
  if (ID != was.ID) write.Long(kParamCtrlID, static_cast<int32_t>(ID));
  write.Text(kParamCtrlName, name, was.name);
  write.Text(kParamLabel, label, was.label);
  write.Text(kParamValue, value, was.value);
  write.Flag(kParamBValue, checkValue, was.checkValue);
  write.Text(kParamHelpText, helpText, was.helpText);
  write.Text(kParamHorzOffset, horzOffset, was.horzOffset);
  write.Text(kParamVertOffset, vertOffset, was.vertOffset);
  write.Flag(kParamVisible, visible, was.visible);
  write.Flag(kParamEnabled, enabled, was.enabled);
  write.Name(kParamBindLeft, bindLeft, was.bindLeft, &BindKindToString);
  write.Name(kParamBindRight, bindRight, was.bindRight, &BindKindToString);
  write.Name(kParamBindTop, bindTop, was.bindTop, &BindKindToString);
  write.Name(kParamBindBottom, bindBottom, was.bindBottom, &BindKindToString);
  write.Text(kParamCtrlWidth, width, was.width);
  write.Text(kParamCtrlHeight, height, was.height);
  write.Text(kParamCtrlLinesCnt, linesCount, was.linesCount);
  write.Text(kParamRightUUID, rightUUID, was.rightUUID);
  write.Text(kParamBottomUUID, bottomUUID, was.bottomUUID);

  if (!SameAlignments(alignments, was.alignments)) {
    write.String(kParamArrAlignments, FormatAlignments());
    if (alignments.empty()) {
      write.String(kParamAlignGroup, "0");
      write.String(kParamAlignEdge, AlignEdgeToString(EAlignEdge::kRight));
      write.String(kParamAlignMode, AlignModeToString(EAlignMode::kResize));
    } else {
      const SAlignmentEntry& first = alignments.front();
      write.String(kParamAlignGroup, first.group);
      write.String(kParamAlignEdge, AlignEdgeToString(first.edge));
      write.String(kParamAlignMode, AlignModeToString(first.mode));
    }
  }

  write.Real(kParamRightLinkX, rightLinkEnd.x, was.rightLinkEnd.x);
  write.Real(kParamRightLinkY, rightLinkEnd.y, was.rightLinkEnd.y);
  write.Real(kParamBottomLinkX, bottomLinkEnd.x, was.bottomLinkEnd.x);
  write.Real(kParamBottomLinkY, bottomLinkEnd.y, was.bottomLinkEnd.y);
  write.Real(kParamGroupWidth, groupSize.x, was.groupSize.x);
  write.Real(kParamGroupHeight, groupSize.y, was.groupSize.y);
  write.Real(kParamPrevRightLinkX, prevRightLinkEnd.x, was.prevRightLinkEnd.x);
  write.Real(kParamPrevRightLinkY, prevRightLinkEnd.y, was.prevRightLinkEnd.y);
  write.Real(kParamPrevBottomLinkX, prevBottomLinkEnd.x, was.prevBottomLinkEnd.x);
  write.Real(kParamPrevBottomLinkY, prevBottomLinkEnd.y, was.prevBottomLinkEnd.y);
  write.Name(kParamRealEditType, realEditType, was.realEditType, &RealEditTypeToString);
  write.Flag(kParamMultiSelect, multiSelect, was.multiSelect);
  write.Flag(kParamSizeToText, sizeToText, was.sizeToText);
  // The drawn size is held in whole units and compared so; Planora stores it as a real.
  write.Real(kParamDrawWidth, drawWidth, was.drawWidth);
  write.Real(kParamDrawHeight, drawHeight, was.drawHeight);
  write.Text(kParamMargin, margin, was.margin);
  write.Name(kParamRenderMode, renderMode, was.renderMode, &RenderModeToString);
  write.Name(kParamViewMode, viewMode, was.viewMode, &ViewModeToString);
  write.Flag(kParamHasFrame, hasFrame, was.hasFrame);
  write.Flag(kParamIsLeftCtrl, isLeftCtrl, was.isLeftCtrl);
  return std::move(write.Refused());
}

}  // namespace Formwright
