#pragma once
// Receives the controls of a layer one by one, from a walk of CLayerTraverser.

namespace Formwright {

class CFWControl;

class IElementsListener {
 public:
  virtual ~IElementsListener() = default;
  virtual void OnBegin() {}
  virtual void OnEnd() {}
  virtual void OnElement(CFWControl* control) = 0;
};

}  // namespace Formwright
