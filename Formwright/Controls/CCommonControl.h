#pragma once
// The behaviour of one control type, shared part: which of the object's parameters
// Planora shows, how the settings are corrected after a load, whether the control is
// a container, how a code generator sees it and how its preview is drawn. Each
// control class adds its own settings (one CControlData) and the rules of its types.
//
// A control behaviour belongs to the CFWControl it was made for; the control factory
// makes it from the primary memory manager and destroys it again (CControlFactory).
// It also holds the layout settings of the owner's layer, read once when it is made
// and written back only by SaveLayoutData.

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/LayoutData/CLayoutData.h"
#include "PNFC/Records/RecordTypes.h"

namespace Formwright {

class CFWControl;
class IControlVisitor;

// What the control object module may offer the user for a control.
struct SControlEditFlags {
  // Enables the item of the common settings dialog that leads to the control's own settings.
  bool enableControlSettings = false;
};

class CCommonControl {
 public:
  // Keeps the owner (not owned); its layer's layout settings are read when first asked
  // for. A layer without settings leaves them at their initial values.
  explicit CCommonControl(CFWControl* owner);
  CCommonControl(const CCommonControl&) = delete;
  CCommonControl& operator=(const CCommonControl&) = delete;
  virtual ~CCommonControl();

  virtual CControlData* GetControlData() = 0;
  // Corrects the settings after a load: the settings' own rules, then the class's.
  virtual void Normalize();
  // Hides the parameters that only some types show and clears the flag of `type`;
  // each class then shows and enables its own.
  virtual void SetParameterVisibility(CFWControl& object);
  virtual SControlEditFlags GetEditFlags() const;
  virtual bool IsGroup() const;
  // Calls the visitor operation of the control's type; a null visitor is ignored.
  virtual void Accept(IControlVisitor* visitor) = 0;
  // Draws the control's preview into the object being regenerated and stores the drawn
  // size (and a group's size) in the settings; the owner's UpdateLinks runs at its end.
  virtual void Draw() = 0;

  // A solid black pen; a solid grey fill when filled, otherwise none.
  void SetDrawAttributes(HostObjectHandle object, bool filled);
  // Draws the control's ID as a red text at the top left of the object being
  // regenerated, when the layout asks for IDs to be shown. The label is kept
  // (GetIDLabel) so that the class can order it against its own text.
  void DrawControlID();
  // Writes the held layout settings back to the owner's layer. False when they could
  // not be written, also when the layer carries stored settings that cannot be read:
  // those are left as they are.
  bool SaveLayoutData();

  CFWControl* GetOwner() const { return owner_; }
  CLayoutData& GetLayoutData();
  // The text drawn by the last DrawControlID; 0 when it drew none. Valid only during
  // the regeneration that drew it.
  HostObjectHandle GetIDLabel() const { return idLabel_; }

 private:
  CFWControl* owner_;
  CLayoutData layoutData_;
  bool layoutDataRead_ = false;
  HostObjectHandle idLabel_ = nullptr;
};

}  // namespace Formwright
