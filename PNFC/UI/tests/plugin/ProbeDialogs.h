#pragma once
// The dialogs of the dialog probe: each keeps a short trace of what the framework
// called, which the probe shows in an information alert once the dialog closed.

#include <vector>

#include "PNFC/UI/PNDialog.h"

namespace dialogprobe {

using PNFC::PNUI::PNDialog;
using PNFC::PNUI::PNDialogEventArgs;

// Layout resources of the probe (resources/DialogProbe/dialog-<id>.txt).
inline constexpr short kProtocolLayout = 100;
inline constexpr short kMissingLayout = 101;
inline constexpr short kMalformedLayout = 102;
inline constexpr short kListsLayout = 103;
inline constexpr short kExchangeLayout = 104;

// A dialog from a layout resource that writes down the order of its virtual calls.
class TracedDialog : public PNDialog {
 public:
  explicit TracedDialog(short layout) : layout_(layout) {}
  const TXString& Trace() const { return trace_; }
  // The layout resource the dialog is made from; a test may point it elsewhere.
  short layout_;

  bool CreateDialogLayout() override { return CreateDialogLayoutFromRsrc(layout_); }
  void OnInizializeContent() override;
  void OnPrepareContent() override { Note("prepare"); }
  void OnUpdateUI() override { Note("update"); }
  void ExchangeDDX(bool toControls) override;
  void OnControlItemHit(PNFC::PNUI::PNControl* control) override;
  void OnPreDispatchEvent(long controlID, PNDialogEventArgs& eventArgs) override;
  void OnOKPressed() override;
  void OnCancelPressed() override;
  void OnDialogSetDown() override;
  TXString GetHelpTopic() override { return "probe-help"; }

 protected:
  void Note(const char* what);
  // OK closes the dialog unless this answers false.
  virtual bool CanClose() { return true; }

 private:
  TXString trace_;
};

class ProtocolDialog : public TracedDialog {
 public:
  ProtocolDialog() : TracedDialog(kProtocolLayout) {}
  void OnDDXInitialize() override;
  DEFINE_EVENT_DISPATH_MAP;
  void OnAskName(long controlID, PNDialogEventArgs& eventArgs);
  void OnAskQuestion(long controlID, PNDialogEventArgs& eventArgs);
  void OnNameTyped(long controlID, PNDialogEventArgs& eventArgs);

  TXString name_ = "Ada";
  bool enabled_ = true;
  long count_ = 3;

 protected:
  bool CanClose() override;
};

// The protocol layout whose "Name..." button raises, as running out of memory would.
class RaisingDialog : public TracedDialog {
 public:
  RaisingDialog() : TracedDialog(kProtocolLayout) {}
  void OnDDXInitialize() override {}
  void DispatchEvent(long controlID, PNDialogEventArgs& eventArgs) override;
};

class ListsDialog : public TracedDialog {
 public:
  ListsDialog() : TracedDialog(kListsLayout) {}
  void OnInizializeContent() override;
  void OnDDXInitialize() override;
  DEFINE_EVENT_DISPATH_MAP;
  void OnBrowserEvent(long controlID, PNDialogEventArgs& eventArgs);
  void OnAdd(long controlID, PNDialogEventArgs& eventArgs);
  void OnDelete(long controlID, PNDialogEventArgs& eventArgs);
  void OnMoveUp(long controlID, PNDialogEventArgs& eventArgs);

  short size_ = 1;
  short pick_ = -1;

 private:
  int added_ = 0;
  // The list box's texts, which Planora does not hand back.
  std::vector<TXString> pickTexts_;
};

// One binding of every kind of the data exchange.
class ExchangeDialog : public TracedDialog {
 public:
  ExchangeDialog();
  void OnInizializeContent() override;
  void OnDDXInitialize() override;
  // The variables as one line of text, in item order.
  TXString Values() const;

  TXString label_ = "Label";
  bool check_ = true;
  uint8_t checkByte_ = 7;
  bool checkGroup_ = false;
  PNFC::Tools::CRGBColor buttonColor_;
  long integer_ = 42;
  double real_ = 2.5;
  TXString text_ = "short";
  TXString longText_;
  long slider_ = 12;
  bool radio_ = false;
  uint8_t radioByte_ = 1;
  bool radioGroup_ = true;
  short pulldown_ = 1;
  short listBox_ = 2;
  PNFC::Tools::CRGBColor popupColor_;
  short customColor_ = 9;
  short pattern_ = 3;
  PNFC::Tools::CRGBColor patternColor_;
  short attributeStyle_ = 2;
  short attributeWeight_ = 7;
  short lineStyle_ = 4;
  short lineWeight_ = 5;
  PNFC::PNUI::SMarkerPopupValue marker_;
  TXString className_ = "Walls";
};

}  // namespace dialogprobe
