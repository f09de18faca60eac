/*
 * Pads names to a common column and, as an element listener, widens that column to the longest
 * control name met, so the width is final only after a walk.
 */
#include "Source/CNameMaxLenListener.h"

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/Controls/CFWControl.h"

namespace Formwright {

TXString PadWithBlanks(const TXString& text, int32_t length) {
  TXString padded = text;
  while (padded.GetLength() < length) padded.Append(' ');
  return padded;
}

void CNameMaxLenListener::OnElement(CFWControl* control) {
  const CControlData* data = control != nullptr ? control->GetControlData() : nullptr;
  // The width only grows: names shorter than the starting width leave it as it is.
  if (data != nullptr && data->name.GetLength() > width_) width_ = data->name.GetLength();
}

}  // namespace Formwright
