#pragma once
// Finds the width of the widest control name, so that generated code can line names
// up in columns.

#include <cstdint>

#include "PNFC/Strings/TXString.h"
#include "Source/IElementsListener.h"

namespace Formwright {

// A copy of text with blanks appended up to length characters; a text that long
// already comes back unchanged.
TXString PadWithBlanks(const TXString& text, int32_t length);

class CNameMaxLenListener : public IElementsListener {
 public:
  // width: the narrowest column (callers pass 20).
  explicit CNameMaxLenListener(int32_t width) : width_(width) {}

  void OnElement(CFWControl* control) override;

  int32_t GetWidth() const { return width_; }
  TXString PadName(const TXString& name) const { return PadWithBlanks(name, width_); }

 private:
  int32_t width_;
};

}  // namespace Formwright
