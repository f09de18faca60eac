#pragma once
// Makes the control behaviour that serves a control object's type, and destroys it
// again. One factory per module, made on first use and kept for the module's life.

#include "Formwright/Controls/CCommonControl.h"

namespace Formwright {

class CFWControl;

class CControlFactory {
 public:
  virtual ~CControlFactory();

  // The module's factory, alive from its first use to the module's unload.
  static CControlFactory* Instance();

  // The behaviour of the class that serves the control's `type` parameter, made on
  // the control and taken from the primary memory manager. Null for a type that no
  // class serves, for a null control, and when no memory is to be had.
  CCommonControl* Create(CFWControl* control);

  // Destroys a behaviour made by Create and gives its memory back through the primary
  // memory manager, which returns it to the allocator that made it. Null is ignored.
  static void Destroy(CCommonControl* control);

 private:
  CControlFactory() = default;
};

}  // namespace Formwright
