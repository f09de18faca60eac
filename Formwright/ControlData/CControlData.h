#pragma once
// One control's settings, read from its "FormwrightControl" object and written back.
// The current values are the SControlData this class is; a second record holds the
// values as loaded, so that a save writes only the parameters that changed. Texts that
// differ in letter case alone count as unchanged: a change of case is never written.
//
// A control class object embeds one CControlData and keeps it as long as it lives.

#include "Formwright/ControlData/ControlEnums.h"
#include "Formwright/ControlData/ControlIDCeiling.h"
#include "Formwright/ControlData/SControlData.h"
#include "PNFC/Math/PNPoint2D.h"
#include "PNFC/Records/RecordTypes.h"
#include "PNFC/Strings/TXString.h"

namespace Formwright {

class CControlData : public SControlData {
 public:
  // The initial values of a new control; the loaded part stays empty until the first load.
  CControlData();
  CControlData(const CControlData&) = default;
  CControlData& operator=(const CControlData&) = default;
  virtual ~CControlData();

  // Cleans the name, raises the ID to at least 4, and fills an empty name and UUID.
  virtual void Normalize();

  // Reads every parameter of the object into the current values and snaps the object:
  // unrotated, at whole-unit x and y, at z 0. The alignments read are added to those
  // held. A neighbour UUID equal to the control's own is emptied after the values are
  // taken as loaded, so the next save clears it on the object too.
  void LoadFromObject(HostObjectHandle object);
  // Writes, in a fixed order, every parameter whose current value differs from the
  // loaded one. The loaded values stay as they were: a second save writes the same again.
  // Answers the parameters (indices from 0) whose value Planora refused, which keep what
  // they had (PNParametricObj: the texts of one record share 32767 bytes); empty when
  // every value was written.
  std::vector<int32_t> SaveToObject(HostObjectHandle object) const;
  // Writes the link end points, and the same again as the previous ones: the next move
  // of a neighbour is measured from where the links end now.
  void SaveLinkEnds(HostObjectHandle object) const;

  const SControlData& GetLoadedData() const { return loaded_; }

  // The alignments as "group|edge|mode;" per entry; groups are written as they are.
  TXString FormatAlignments() const;
  // Appends the entries of such a text; pieces without exactly three fields are skipped.
  void ParseAlignments(const TXString& text);

  // Where every link from this control starts: on its right edge at half its drawn
  // height, relative to its location (y grows upwards, so the half height is negative).
  PNFC::Math::PNPoint2D GetRightAnchor() const;

  static ERealEditType ParseRealEditType(const TXString& text);
  static TXString RealEditTypeToString(ERealEditType value);

 private:
  SControlData loaded_;
};

}  // namespace Formwright
