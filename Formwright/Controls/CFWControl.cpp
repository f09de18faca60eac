#include "Formwright/Controls/CFWControl.h"

namespace Formwright {

CFWControl::CFWControl(HostObjectHandle object) : PNParametricObj(object) {}

CFWControl::~CFWControl() = default;

}  // namespace Formwright
