#pragma once
// What the layout settings' loader needs to say or ask about stored settings that
// cannot be read. The model decides when; whoever runs it (a library routine, a
// control's regeneration) supplies how, so the model itself shows nothing.

namespace Formwright {

class ILayoutDataQuestions {
 public:
  virtual ~ILayoutDataQuestions() = default;

  // The stored layout settings could not be read: defaults are used, and the stored
  // block is kept as it is.
  virtual void TellUnreadable() = 0;
  // May unreadable stored layout settings be replaced by the current ones? True only
  // when they may.
  virtual bool MayReplaceUnreadable() = 0;
};

}  // namespace Formwright
