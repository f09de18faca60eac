#pragma once
// The control object kinds of the previous generation of the designer, and how each
// old object's parameters become a current control's settings.

#include "PNFC/Strings/TXString.h"

namespace PNFC::PNObjects {
class PNParametricObj;
}

namespace Formwright {

class CControlData;

struct OldControlKind {
  const char* oldName;
  // The new type; a kind that picks it from one of its parameters starts from this one.
  const char* typeName;
  // Sliders keep their own label; parameter 2 is their value instead.
  bool takesLabel;
  // The first of the two reals (x, y) of each link point.
  int32_t rightLinkIndex;
  int32_t bottomLinkIndex;
  // The settings only this kind has; may change the type.
  void (*fillFurther)(const PNFC::PNObjects::PNParametricObj& old, CControlData& data);
};

// The kind of that name, ignoring letter case; null for any other name.
const OldControlKind* FindOldControlKind(const TXString& kindName);

// The old control's name, as its new control takes it.
TXString OldControlName(const PNFC::PNObjects::PNParametricObj& old);

// Sets the type and every setting the old object gives; the others keep data's values.
void FillControlData(const PNFC::PNObjects::PNParametricObj& old, const OldControlKind& kind, CControlData& data);

}  // namespace Formwright
