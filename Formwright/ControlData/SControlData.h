#pragma once
// One control's settings, as the control classes, the dialogs and the exporters read
// and write them. A plain record: copying it copies every field, the alignments one by
// one. A default-made record is the empty one (empty texts, zeros, false); the initial
// values of a new control are CControlData's.

#include <cstdint>

#include "Formwright/ControlData/ControlEnums.h"
#include "Formwright/ControlData/SAlignmentEntry.h"
#include "PNFC/Math/PNPoint2D.h"
#include "PNFC/Strings/TXString.h"

namespace Formwright {

struct SControlData {
  bool locked = false;                      // __locked
  TXString UUID;                            // __UUID, registry form
  TXString typeName;                        // type
  uint32_t ID = 0;                          // ctrlID
  TXString name;                            // ctrlName
  TXString label;                           // label
  TXString value;                           // value
  bool checkValue = false;                  // bValue
  TXString helpText;                        // helpText
  TXString horzOffset;                      // horzOffset, integer text
  TXString vertOffset;                      // vertOffset, integer text
  AlignmentList alignments;                 // alignGroup, alignEdge, alignMode, __arrAlignments
  bool visible = false;                     // visible
  bool enabled = false;                     // enabled
  EBindKind bindLeft = EBindKind::kNone;    // bindLeft
  EBindKind bindRight = EBindKind::kNone;   // bindRight
  EBindKind bindTop = EBindKind::kNone;     // bindTop
  EBindKind bindBottom = EBindKind::kNone;  // bindBottom
  TXString width;                           // ctrlWidth, number text
  TXString height;                          // ctrlHeight, number text
  TXString linesCount;                      // ctrlLinesCnt, number text
  ERealEditType realEditType = ERealEditType::kEditRealType_RealNumber;  // realEditType
  bool multiSelect = false;                                              // multiSelect
  bool sizeToText = false;                                               // sizeToText
  TXString margin;                                                       // margin, number text
  ERenderMode renderMode = ERenderMode::kWireframe;                      // renderMode
  EViewMode viewMode = EViewMode::kTopPlan;                              // viewMode
  bool hasFrame = false;                                                 // hasFrame
  bool isLeftCtrl = false;                                               // isLeftCtrl
  PNFC::Math::PNPoint2D location;                                        // the object's insertion point, whole units
  int32_t drawWidth = 0;                                                 // __drawWidth
  int32_t drawHeight = 0;                                                // __drawHeight
  PNFC::Math::PNPoint2D rightLinkEnd;                                    // __rightLinkX, __rightLinkY
  PNFC::Math::PNPoint2D bottomLinkEnd;                                   // __bottomLinkX, __bottomLinkY
  PNFC::Math::PNPoint2D groupSize;                                       // __groupWidth, __groupHeight
  TXString rightUUID;                                                    // __RightUUID
  TXString bottomUUID;                                                   // __BottomUUID
  PNFC::Math::PNPoint2D prevRightLinkEnd;                                // __prevRightLinkX, __prevRightLinkY
  PNFC::Math::PNPoint2D prevBottomLinkEnd;                               // __prevBottomLinkX, __prevBottomLinkY
};

}  // namespace Formwright
