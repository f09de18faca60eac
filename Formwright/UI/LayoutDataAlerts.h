#pragma once
// The layout settings' questions as the user meets them: alerts. The library's
// routines supply these to the model; the words live here and nowhere else.

#include "Formwright/LayoutData/ILayoutDataQuestions.h"

namespace Formwright::UI {

class CLayoutDataAlerts final : public ILayoutDataQuestions {
 public:
  // A critical alert: the stored settings could not be read, defaults are used, and
  // the stored block is kept as it is.
  void TellUnreadable() override;
  // A question whose default keeps the stored settings; true only when the user chose
  // to replace them.
  bool MayReplaceUnreadable() override;
};

// The one the routines share; it holds nothing.
ILayoutDataQuestions& LayoutDataAlerts();

}  // namespace Formwright::UI
