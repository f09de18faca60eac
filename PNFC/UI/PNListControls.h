#pragma once
// Items that hold a list of texts: the pull-down menu and the one-column list box.
// Items count from 0; -1 means "none" (no selection) or "at the end" (AddItem).

#include "PNFC/UI/PNControl.h"

namespace PNFC::PNUI {

class PNPullDownMenuCtrl : public PNControl {
 public:
  using PNControl::PNControl;
  virtual bool CreateControl(PNDialog* dialog, short width);
  // Hands its two values to Planora's further pull-down service; nothing calls it.
  virtual void InvokeHostPulldownService(long first, long second);

  void AddItem(const TXString& text, short index = -1);
  void SelectItem(short index);
  // -1 when nothing is selected.
  short GetSelectedItem();
};

class PNListBoxCtrl : public PNControl {
 public:
  using PNControl::PNControl;
  virtual bool CreateControl(PNDialog* dialog, short width, short height);

  void AddItem(const TXString& text, short index = -1);
  void DeleteItem(short index);
  void DeleteAllItems();
  // 0 when Planora gives no count.
  short GetItemCount();
  // Replaces the item's text; a selected item stays selected.
  void SetItemText(short index, const TXString& text);
  void SelectItem(short index);
  short GetSelectedItem();
};

}  // namespace PNFC::PNUI
