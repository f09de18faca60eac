#pragma once
// The base of every modal dialog. A dialog class describes its layout (from a layout
// resource, or an empty layout filled in code), registers the bindings between its
// member variables and its controls, and reacts to events per control. Running it
// hands the layout to Planora, which shows it modally and calls back for every event;
// the dialog turns each callback into calls of its virtual operations in a fixed order:
//  - set-up: OnInizializeContent (saved placement, OnPrepareContent, OnDDXInitialize,
//    variables into controls), then OnUpdateUI;
//  - a control event: controls into variables, OnControlItemHit (for a registered
//    wrapper), OnPreDispatchEvent, DispatchEvent, then OnUpdateUI;
//  - OK: controls into variables, then OnOKPressed, which closes the dialog; when an
//    integer box does not read as a number, OnUnreadableNumbers instead, and the
//    dialog stays open;
//  - Cancel: OnCancelPressed, which closes it; nothing is read from the controls;
//  - set-down: OnDialogSetDown (saves the placement), while the layout still exists.
// An exception from any of them ends the dialog as cancelled; the user is told once.

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "PNFC/Objects/CRGBColor.h"
#include "PNFC/Strings/TXString.h"
#include "PNFC/UI/DialogDataExchange.h"
#include "PNFC/UI/PNAttributePopups.h"
#include "PNFC/UI/PNChooseClassPopupCtrl.h"
#include "PNFC/UI/PNControl.h"
#include "PNFC/UI/PNDialogEventArgs.h"
#include "PNFC/UI/PNListBrowserCtrl.h"
#include "PNFC/UI/PNListControls.h"
#include "PNFC/UI/PNStateControls.h"
#include "PNFC/UI/PNTextControls.h"
#include "PNFC/UI/PNValueControls.h"
#include "planora/contract/CallingConventions.h"

namespace PNFC::PNUI {

// Item hits that Planora passes to a dialog (besides the controls' IDs and their negatives).
inline constexpr long kDialogSetupEvent = -12605;
inline constexpr long kDialogSetDownEvent = -12607;
inline constexpr long kDialogHelpEvent = -12609;
// Written back by the dialog when it showed the help topic itself.
inline constexpr long kDialogHelpHandled = -12610;
inline constexpr long kOK = 1;
inline constexpr long kCancel = 2;

// A wrapper known to a dialog; an owned one was made by the dialog and dies with it.
struct SControlEntry {
  PNControl* control = nullptr;
  bool owned = false;
};

// A named value kept in Planora's saved settings with the dialog's placement.
struct SSavedValue {
  TXString name;
  TXString value;
};

// Top, left, bottom, right of an open dialog.
struct SDialogRect {
  short top = 0;
  short left = 0;
  short bottom = 0;
  short right = 0;
};

// The top-left corner of an open dialog: v = top, h = left.
struct SDialogPoint {
  short v = 0;
  short h = 0;
};

// Objects that take part in a dialog's events. Nothing attaches one in this system;
// the dispatch still serves the (empty) list at the points where handlers belong.
class IDialogHandler {
 public:
  virtual ~IDialogHandler() = default;
  virtual void OnHandlerSetup() = 0;
  virtual void OnHandlerSetDown() = 0;
  virtual void OnHandlerUpdateUI() = 0;
  virtual bool IsHandlerValid() = 0;
  virtual void OnHandlerDDXReady() = 0;
  virtual void OnHandlerControlEvent(long itemHit, PNDialogEventArgs& eventArgs) = 0;
};

class PNDialog : public PNControlsContainer {
 public:
  PNDialog();
  ~PNDialog() override;

  // The dialog ID that Planora returned for the layout; 0 while there is none.
  long GetControlID() override;
  void AddControl(PNControl* control) override;

  // The item that closed the dialog (kOK or kCancel), or 0 when no layout could be made.
  virtual long RunDialogLayout();
  virtual TXString GetTitle();
  virtual void SetTitle(const TXString& title);
  virtual void EnableOKButton(bool enable);
  virtual void EnableCancelButton(bool enable);
  virtual void EnableControl(long controlID, bool enable);
  virtual void ShowControl(long controlID, bool show);
  virtual void SetControlHelpText(long controlID, const TXString& text);
  virtual void AddControlBelow(PNControl* reference, PNControl* control, short horzOffset, short vertOffset);
  virtual void AddControlRight(PNControl* reference, PNControl* control, short horzOffset, short vertOffset);
  // true: variables into controls; false: controls into variables. An integer box
  // that does not read as a number leaves its variable as it was, and keeps what the
  // user typed through exchanges into the controls while its variable still holds
  // that value, so that OK can tell the user of it.
  virtual void ExchangeDDX(bool toControls);
  virtual SDialogRect GetDialogRect();
  virtual SDialogPoint GetDialogPosition();
  virtual void SetDialogPosition(short left, short top);
  virtual void GetDialogSize(short* width, short* height);
  virtual void SetDialogSize(short width, short height);
  virtual bool CreateDialogLayout() = 0;
  virtual TXString GetHelpTopic();
  virtual void OnPrepareContent();
  virtual void OnDDXInitialize() = 0;
  virtual void OnUpdateUI();
  virtual void OnInizializeContent();
  virtual void OnDialogSetDown();
  virtual void OnOKPressed();
  virtual void OnCancelPressed();
  // OK was pressed while these integer boxes did not read as numbers (their variables
  // kept their values); the dialog stays open. Tells the user so.
  virtual void OnUnreadableNumbers(const std::vector<long>& controlIDs);
  virtual void OnControlItemHit(PNControl* control);
  virtual void OnPreDispatchEvent(long controlID, PNDialogEventArgs& eventArgs);
  virtual void DispatchEvent(long controlID, PNDialogEventArgs& eventArgs);

  // Layout creation, called from a dialog class's CreateDialogLayout.
  bool CreateEmptyDialogLayout(const TXString& title, const TXString& okText, const TXString& cancelText, bool hasHelp,
                               bool widthResizable, bool heightResizable);
  bool CreateDialogLayoutFromRsrc(short resourceID);

  // The registry of wrappers: the first registration of an ID wins.
  void RegisterControl(PNControl* control, bool owned);
  PNControl* FindControl(long controlID);

  // The function handed to Planora with the dialog as its user data, and the dispatch it leads to.
  static void PN_CDECL DialogEventCallback(int32_t dialogID, int32_t* itemHit, intptr_t data, void* userData);
  void DispatchHostEvent(int32_t* itemHit, intptr_t data);

  // Typed getters: the registered wrapper of the ID when it is of the class (null when
  // it is of another), else a new wrapper of the class, owned by the dialog.
  PNCheckButtonCtrl* GetCheckButtonCtrlByID(long controlID);
  PNRadioButtonCtrl* GetRadioButtonCtrlByID(long controlID);
  PNCheckGroupBoxCtrl* GetCheckGroupBoxCtrlByID(long controlID);
  PNRadioGroupBoxCtrl* GetRadioGroupBoxCtrlByID(long controlID);
  PNStaticTextCtrl* GetStaticTextCtrlByID(long controlID);
  PNEditTextCtrl* GetEditTextCtrlByID(long controlID);
  PNEditIntegerCtrl* GetEditIntegerCtrlByID(long controlID);
  PNEditRealCtrl* GetEditRealCtrlByID(long controlID);
  PNSliderCtrl* GetSliderCtrlByID(long controlID);
  PNColorButtonCtrl* GetColorButtonCtrlByID(long controlID);
  PNColorPopupCtrl* GetColorPopupCtrlByID(long controlID);
  PNColorPopupCustomCtrl* GetColorPopupCustomCtrlByID(long controlID);
  PNPatternPopupCtrl* GetPatternPopupCtrlByID(long controlID);
  PNLineAttributePopupCtrl* GetLineAttributePopupCtrlByID(long controlID);
  PNLineStylePopupCtrl* GetLineStylePopupCtrlByID(long controlID);
  PNLineWeightPopupCtrl* GetLineWeightPopupCtrlByID(long controlID);
  PNMarkerPopupCtrl* GetMarkerPopupCtrlByID(long controlID);
  PNChooseClassPopupCtrl* GetChooseClassPopupCtrlByID(long controlID);
  PNPullDownMenuCtrl* GetPullDownMenuCtrlByID(long controlID);
  PNListBoxCtrl* GetListBoxCtrlByID(long controlID);
  PNListBrowserCtrl* GetListBrowserCtrlByID(long controlID);

  // Data-exchange registrations: each appends one binding, served in registration order.
  void AddDDX_CheckButton(long controlID, bool* value);
  void AddDDX_EditInteger(long controlID, long* value);
  void AddDDX_EditText(long controlID, TXString* text, bool multiLine);
  void AddDDX_RadioButton(long controlID, bool* value);
  void AddDDX_PulldownMenu(long controlID, short* selectedIndex);
  void AddDDX_EditReal(long controlID, double* value, PNEditRealCtrl::EEditControlType editType);
  void AddDDX_MarkerPopup(long controlID, SMarkerPopupValue* value);
  // One colour is the pattern's foreground; its background is kept by the dialog.
  void AddDDX_PatternPopup(long controlID, short* index, Tools::CRGBColor* color);
  void AddDDX_LineWeightPopup(long controlID, short* weight);
  void AddDDX_LineStylePopup(long controlID, short* style);
  void AddDDX_LineAttribsPopup(long controlID, short* lineStyle, short* lineWeight);
  void AddDDX_ColorPopup(long controlID, Tools::CRGBColor* color);
  void AddDDX_CheckGroupBox(long controlID, bool* value);
  void AddDDX_RadioGroupBox(long controlID, bool* value);
  // The class index is kept by the dialog and starts at -1, so the first exchange
  // into the pop-up selects by the name.
  void AddDDX_ChooseClassPopup(long controlID, TXString* className);
  // Any binding as it stands, for the kinds without a registration of their own.
  void AddDDXBinding(const SDDXBinding& binding);

  // Saved placement: both names set the key; without a settings name nothing is saved.
  void SetSavedSettingsName(const TXString& name, const TXString& subName = TXString());
  void AddSavedValue(const TXString& name, const TXString& value);
  TXString GetSavedValue(const TXString& name) const;
  // The key under which the placement is kept: letters, digits (not first) and "/".
  TXString SavedSettingsKey() const;
  bool IsSetUp() const { return setUp_; }

 protected:
  void LoadSaveSettings(bool load);
  // Writes through the item-hit target when there is one (OK, Cancel, a control event).
  void SetItemHit(int32_t value);

 private:
  template <class Wrapper>
  Wrapper* TypedControl(long controlID);
  void CloseWithUpdate();
  void Exchange(const SDDXBinding& binding, bool toControls);

  bool setUp_ = false;
  // An event of this dialog raised: every later one only closes it.
  bool failed_ = false;
  int32_t* itemHitTarget_ = nullptr;
  // The integer boxes that did not read as numbers at the latest exchange from the
  // controls, with the value their variables kept.
  struct SUnreadableNumber {
    long controlID;
    long keptValue;
  };
  std::vector<SUnreadableNumber> unreadableNumbers_;
  std::unique_ptr<std::vector<SControlEntry>> controls_;
  std::unique_ptr<std::vector<IDialogHandler*>> handlers_;
  std::unique_ptr<std::vector<SDDXBinding>> ddx_;
  TXString settingsName_;
  TXString settingsSubName_;
  std::unique_ptr<std::vector<SSavedValue>> savedValues_;
  SDialogRect savedRect_;
  // What the dialog keeps for bindings whose registrations name fewer variables than
  // their kinds use; list nodes, so their addresses stay put.
  std::list<short> keptIndices_;
  std::list<Tools::CRGBColor> keptColors_;
};

}  // namespace PNFC::PNUI

// The dispatch map of a dialog class: handlers (long controlID, PNDialogEventArgs&)
// connected to control IDs. Every entry whose ID matches is called, in map order.
#define DEFINE_EVENT_DISPATH_MAP void DispatchEvent(long controlID, PNFC::PNUI::PNDialogEventArgs& eventArgs) override
#define EVENT_DISPATCH_MAP_BEGIN(ClassName)                                                 \
  void ClassName::DispatchEvent(long controlID, PNFC::PNUI::PNDialogEventArgs& eventArgs) { \
    static_cast<void>(controlID);                                                           \
    static_cast<void>(eventArgs)
#define ADD_DISPATCH_EVENT(constant, handler) \
  if (controlID == static_cast<long>(constant)) this->handler(controlID, eventArgs)
#define EVENT_DISPATCH_MAP_END \
  }                            \
  static_assert(true, "")
