// Writing a control's changed settings back to its object, in Planora's fixed order.

#include <span>
#include <utility>
#include <vector>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/ControlData/ControlParameterFields.h"
#include "Formwright/ControlData/ControlParameters.h"
#include "PNFC/Objects/PNParametricObj.h"

namespace Formwright {

using PNFC::PNObjects::PNParametricObj;

namespace {

// Writes each parameter whose current value differs from the loaded one, and keeps the
// parameters whose value Planora refused.
class ChangedParameterWriter {
 public:
  ChangedParameterWriter(HostObjectHandle object, const SControlData& current, const SControlData& loaded)
      : object_(object), current_(current), loaded_(loaded) {}

  void ChangedFields(std::span<const SParameterField> fields) {
    for (const SParameterField& field : fields)
      if (field.saved && field.differs(current_, loaded_))
        Note(field.parameter, field.write(object_, field.parameter, current_));
  }
  void String(int32_t index, const TXString& value) { Note(index, object_.SetParameterString(index, value)); }

  std::vector<int32_t>& Refused() { return refused_; }

 private:
  void Note(int32_t index, bool written) {
    if (!written) refused_.push_back(index);
  }

  PNParametricObj object_;
  const SControlData& current_;
  const SControlData& loaded_;
  std::vector<int32_t> refused_;
};

// Entry by entry, the groups byte for byte: a group the user changed in letter case
// only is stored as typed.
bool SameAlignments(const AlignmentList& a, const AlignmentList& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!SameBytes(a[i].group, b[i].group) || a[i].edge != b[i].edge || a[i].mode != b[i].mode) return false;
  return true;
}

}  // namespace

std::vector<int32_t> CControlData::SaveToObject(HostObjectHandle object) const {
  ChangedParameterWriter write(object, *this, loaded_);
  write.ChangedFields(IdentityAndTextFields());

  // The list is one text; its first entry has three parameters of its own, which hold
  // "none" when the list is empty.
  if (!SameAlignments(alignments, loaded_.alignments)) {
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

  write.ChangedFields(GeometryFields());
  write.ChangedFields(PresentationFields());
  return std::move(write.Refused());
}

void CControlData::SaveLinkEnds(HostObjectHandle object) const {
  PNParametricObj parametric(object);
  parametric.SetParameterReal(kParamRightLinkX, rightLinkEnd.x);
  parametric.SetParameterReal(kParamRightLinkY, rightLinkEnd.y);
  parametric.SetParameterReal(kParamPrevRightLinkX, rightLinkEnd.x);
  parametric.SetParameterReal(kParamPrevRightLinkY, rightLinkEnd.y);
  parametric.SetParameterReal(kParamBottomLinkX, bottomLinkEnd.x);
  parametric.SetParameterReal(kParamBottomLinkY, bottomLinkEnd.y);
  parametric.SetParameterReal(kParamPrevBottomLinkX, bottomLinkEnd.x);
  parametric.SetParameterReal(kParamPrevBottomLinkY, bottomLinkEnd.y);
}

}  // namespace Formwright
