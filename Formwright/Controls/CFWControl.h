#pragma once
// The program's view of one "FormwrightControl" object in the drawing: a parametric
// object wrapper that owns the control's behaviour (a CCommonControl, made by the
// control factory from the object's `type` parameter) and reaches its settings, the
// CControlData embedded in that behaviour.
//
// A wrapper serves one operation on one object and never owns the object itself.
// Without a behaviour (a type no class serves) it has no settings either: a load
// still succeeds, and a save only hides the link and group size parameters.

#include <cstdint>
#include <vector>

#include "PNFC/Math/PNRectangle2D.h"
#include "PNFC/Objects/PNParametricObj.h"

namespace Formwright {

class CCommonControl;
class CControlData;
class IControlVisitor;

class CFWControl : public PNFC::PNObjects::PNParametricObj {
 public:
  // The wrapper with neither behaviour nor settings until Load.
  explicit CFWControl(HostObjectHandle object);
  CFWControl(const CFWControl&) = delete;
  CFWControl& operator=(const CFWControl&) = delete;
  // Destroys the behaviour through the memory manager that made it.
  ~CFWControl() override;

  // Makes the behaviour for the object's type, reads the settings (which also snaps the
  // object's placement to whole units) and normalises them through the Normalize slot,
  // so a subclass's own rules run. Always true.
  virtual bool Load();
  // Writes the settings that changed, updates the parameter visibility, and stores the
  // layout settings held by the behaviour on the layer. The answer is that of the
  // layout save; false without a behaviour. The parameters Planora refused to store
  // are kept for GetUnstoredParameters.
  virtual bool Save();
  // Keeps the link objects of the control in step with its neighbours; nothing here.
  virtual void UpdateLinks();
  // The behaviour's own visibility rules, then hides the link end points and the group size.
  virtual void UpdateParameterVisibility();
  virtual void Normalize();

  bool IsGroup() const;
  // The rectangle the control was last drawn in: top-left at its location, the drawn
  // width to the right and the drawn height downwards. Untouched without settings.
  void GetBounds(PNFC::Math::PNRectangle2D& bounds) const;
  // Null without a behaviour.
  CControlData* GetControlData() const { return data_; }
  CCommonControl* GetControl() const { return control_; }
  // Hands the visitor to the behaviour; nothing when either is missing.
  void Accept(IControlVisitor* visitor);

  // The parameters (indices from 0) the last Save could not store; they kept what they
  // had. The dialogs that edit the settings live above the model (Formwright/UI).
  const std::vector<int32_t>& GetUnstoredParameters() const { return unstored_; }

 private:
  void DestroyControl();

  std::vector<int32_t> unstored_;

  CCommonControl* control_ = nullptr;
  CControlData* data_ = nullptr;
};

}  // namespace Formwright
