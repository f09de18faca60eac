#pragma once
// Receives the relations of the control tree, one call per relation, in tree order.
// Each call names the container the control lies in (null at the top level), the
// control and the other end of the relation.

namespace Formwright {

class CFWControl;

class IElementRelationsListener {
 public:
  virtual ~IElementRelationsListener() = default;
  virtual void OnBegin() {}
  virtual void OnEnd() {}
  // other is the first item inside control, a container.
  virtual void OnFirstGroupItem(CFWControl* parent, CFWControl* control, CFWControl* other) = 0;
  virtual void OnRightItem(CFWControl* parent, CFWControl* control, CFWControl* other) = 0;
  virtual void OnBelowItem(CFWControl* parent, CFWControl* control, CFWControl* other) = 0;
};

}  // namespace Formwright
