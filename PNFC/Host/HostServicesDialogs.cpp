// Wrappers of the dialog services: layouts, items, their values, choices and list browsers.
#include "PNFC/Host/HostServices.h"

namespace Svc = Planora::Services;
using PNFC::Host::BoolResult;
using PNFC::Host::CallService;
using PNFC::Host::ShortResult;

// ---- Dialogs: layouts and running ------------------------------------------------------

int32_t HostCreateLayout(HostCallback callback, const unsigned char* title, bool hasHelp, const unsigned char* okText,
                         const unsigned char* cancelText) {
  // Each wrapper in this file hands its arguments to CallService, in the order of its own
  // parameters, with the matching Svc service as the template argument. Here hasHelp is widened
  // with int32_t{...}, which yields exactly 0 or 1, so the service receives a 32-bit integer flag
  // instead of a bool.
  return CallService<Svc::CreateLayout>(callback, title, int32_t{hasHelp}, okText, cancelText);
}

// Takes the same first five parameters as HostCreateLayout plus two resize flags, and returns the
// service's int32_t unchanged, just as HostCreateLayout does.
int32_t HostCreateResizableLayout(HostCallback callback, const unsigned char* title, bool hasHelp,
                                  const unsigned char* okText, const unsigned char* cancelText, bool widthResizable,
                                  bool heightResizable) {
  // All three flags become int32_t 0 or 1 in the same way. widthResizable is forwarded before
  // heightResizable, matching the parameter order.
  return CallService<Svc::CreateResizableLayout>(callback, title, int32_t{hasHelp}, okText, cancelText,
                                                 int32_t{widthResizable}, int32_t{heightResizable});
}

int32_t HostCreateLayoutFromRsrc(HostCallback callback, int32_t resourceId) {
  // The resource id is forwarded as is. No check is made here, so an unknown id is left for the
  // service to handle.
  return CallService<Svc::CreateLayoutFromRsrc>(callback, resourceId);
}

bool HostVerifyLayout(HostCallback callback, int32_t dialog) {
  // The raw service result passes through BoolResult before it reaches the caller, as in every
  // bool-returning wrapper below. This file makes no other check on dialog.
  return BoolResult(CallService<Svc::VerifyLayout>(callback, dialog));
}

int32_t HostRunLayoutDialog(HostCallback callback, int32_t dialog, Planora::DialogEventFn eventFunction,
                            void* userData) {
  // eventFunction and userData are forwarded unchanged. This wrapper neither copies nor releases
  // userData. The returned int32_t is the service's value without conversion.
  return CallService<Svc::RunLayoutDialog>(callback, dialog, eventFunction, userData);
}

bool HostSetFirstLayoutItem(HostCallback callback, int32_t dialog, int32_t item) {
  return BoolResult(CallService<Svc::SetFirstLayoutItem>(callback, dialog, item));
}

bool HostSetFirstGroupItem(HostCallback callback, int32_t dialog, int32_t group, int32_t item) {
  // Differs from HostSetFirstLayoutItem only by the extra group argument, placed between dialog
  // and item.
  return BoolResult(CallService<Svc::SetFirstGroupItem>(callback, dialog, group, item));
}

bool HostSetRightItem(HostCallback callback, int32_t dialog, int32_t item, int32_t rightItem, int32_t horizontalOffset,
                      int32_t verticalOffset) {
  // Every argument here is int32_t, so the compiler cannot catch a swapped item and rightItem or
  // swapped offsets. They reach the service in the order item, rightItem, horizontalOffset,
  // verticalOffset.
  return BoolResult(
      CallService<Svc::SetRightItem>(callback, dialog, item, rightItem, horizontalOffset, verticalOffset));
}

bool HostSetBelowItem(HostCallback callback, int32_t dialog, int32_t item, int32_t belowItem, int32_t horizontalOffset,
                      int32_t verticalOffset) {
  // Same argument layout as HostSetRightItem, with belowItem in the place of rightItem.
  return BoolResult(
      CallService<Svc::SetBelowItem>(callback, dialog, item, belowItem, horizontalOffset, verticalOffset));
}

void HostSetHelpText(HostCallback callback, int32_t dialog, int32_t item, const unsigned char* text) {
  // Any value CallService produces is discarded, so this void wrapper gives the caller no way to
  // learn whether the call succeeded. The same holds for each void wrapper in this file.
  CallService<Svc::SetHelpText>(callback, dialog, item, text);
}

bool HostGetLayoutDialogRect(HostCallback callback, int32_t dialog, int32_t* left, int32_t* top, int32_t* right,
                             int32_t* bottom) {
  // left, top, right and bottom are out-pointers handed straight to the service. The wrapper does
  // not initialise them, so after a false result their contents depend only on the service.
  return BoolResult(CallService<Svc::GetLayoutDialogRect>(callback, dialog, left, top, right, bottom));
}

void HostGetLayoutDialogSize(HostCallback callback, int32_t dialog, int16_t* width, int16_t* height) {
  // Unlike HostGetLayoutDialogRect, the size comes back through int16_t pointers and no success
  // flag is returned, while HostSetLayoutDialogSize takes int32_t width and height.
  CallService<Svc::GetLayoutDialogSize>(callback, dialog, width, height);
}

bool HostSetLayoutDialogPosition(HostCallback callback, int32_t dialog, int32_t x, int32_t y) {
  // x and y are forwarded in that order after the dialog.
  return BoolResult(CallService<Svc::SetLayoutDialogPosition>(callback, dialog, x, y));
}

void HostSetLayoutDialogSize(HostCallback callback, int32_t dialog, int32_t width, int32_t height) {
  // No result is reported back. To confirm the size, a caller has to read it with
  // HostGetLayoutDialogSize, which reports 16-bit values.
  CallService<Svc::SetLayoutDialogSize>(callback, dialog, width, height);
}

// ---- Dialogs: creating items -----------------------------------------------------------

void HostCreateStaticText(HostCallback callback, int32_t dialog, int32_t item, const unsigned char* text,
                          int32_t width) {
  // Only a width is forwarded after the text, while HostCreateEditText also takes a height.
  CallService<Svc::CreateStaticText>(callback, dialog, item, text, width);
}

void HostCreateCheckBox(HostCallback callback, int32_t dialog, int32_t item, const unsigned char* text) {
  // HostCreateCheckBox and HostCreateRadioButton take identical arguments and differ only in the
  // service they call.
  CallService<Svc::CreateCheckBox>(callback, dialog, item, text);
}

void HostCreateRadioButton(HostCallback callback, int32_t dialog, int32_t item, const unsigned char* text) {
  CallService<Svc::CreateRadioButton>(callback, dialog, item, text);
}

void HostCreateCheckBoxGroupBox(HostCallback callback, int32_t dialog, int32_t item, const unsigned char* text,
                                bool hasFrame) {
  // hasFrame is turned into an int32_t 0 or 1 before forwarding, the same as the flags of the
  // layout wrappers.
  CallService<Svc::CreateCheckBoxGroupBox>(callback, dialog, item, text, int32_t{hasFrame});
}

void HostCreateRadioButtonGroupBox(HostCallback callback, int32_t dialog, int32_t item, const unsigned char* text,
                                   bool hasFrame) {
  // Same as HostCreateCheckBoxGroupBox except for the service called.
  CallService<Svc::CreateRadioButtonGroupBox>(callback, dialog, item, text, int32_t{hasFrame});
}

void HostCreateEditText(HostCallback callback, int32_t dialog, int32_t item, const unsigned char* text, int32_t width,
                        int32_t height) {
  // Both width and height are forwarded, after the initial text.
  CallService<Svc::CreateEditText>(callback, dialog, item, text, width, height);
}

void HostCreateEditInteger(HostCallback callback, int32_t dialog, int32_t item, int32_t value, int32_t width) {
  // The initial value is an int32_t, the same type that HostGetEditInteger reads and
  // HostSetEditInteger writes.
  CallService<Svc::CreateEditInteger>(callback, dialog, item, value, width);
}

void HostCreateEditReal(HostCallback callback, int32_t dialog, int32_t item, int32_t editType, double value,
                        int32_t width) {
  // editType comes before the double value. HostGetEditReal and HostSetEditReal take the same
  // parameter at the same position after item.
  CallService<Svc::CreateEditReal>(callback, dialog, item, editType, value, width);
}

void HostCreatePulldownMenu(HostCallback callback, int32_t dialog, int32_t item, int32_t width) {
  // Only a width is taken, with no height parameter, unlike HostCreateListBox.
  CallService<Svc::CreatePulldownMenu>(callback, dialog, item, width);
}

void HostCreateListBox(HostCallback callback, int32_t dialog, int32_t item, int32_t width, int32_t height) {
  CallService<Svc::CreateListBox>(callback, dialog, item, width, height);
}

void HostCreateListBrowser(HostCallback callback, int32_t dialog, int32_t item, int32_t width, int32_t height) {
  // Takes width and height like HostCreateListBox but calls a different service.
  CallService<Svc::CreateListBrowser>(callback, dialog, item, width, height);
}

void HostCreateColorPopup(HostCallback callback, int32_t dialog, int32_t item, int32_t width) {
  // Of the popup creators, only this one takes a width. The pattern, line style, line weight and
  // line attribute popups take just dialog and item.
  CallService<Svc::CreateColorPopup>(callback, dialog, item, width);
}

void HostCreatePatternPopup(HostCallback callback, int32_t dialog, int32_t item) {
  CallService<Svc::CreatePatternPopup>(callback, dialog, item);
}

void HostCreateLineStylePopup(HostCallback callback, int32_t dialog, int32_t item) {
  CallService<Svc::CreateLineStylePopup>(callback, dialog, item);
}

void HostCreateLineWeightPopup(HostCallback callback, int32_t dialog, int32_t item) {
  CallService<Svc::CreateLineWeightPopup>(callback, dialog, item);
}

void HostCreateLineAttributePopup(HostCallback callback, int32_t dialog, int32_t item) {
  CallService<Svc::CreateLineAttributePopup>(callback, dialog, item);
}

void HostCreateControl(HostCallback callback, int32_t dialog, int32_t item, int32_t kind, const unsigned char* text,
                       int32_t data) {
  // kind and data are int32_t values passed through unchanged, and text is forwarded as the raw
  // pointer.
  CallService<Svc::CreateControl>(callback, dialog, item, kind, text, data);
}

// ---- Dialogs: item values --------------------------------------------------------------

void HostGetItemText(HostCallback callback, int32_t dialog, int32_t item, unsigned char* countedOut) {
  // countedOut is a caller-supplied buffer handed straight to the service. No buffer size is
  // passed, so the caller must supply one large enough for whatever the service writes.
  CallService<Svc::GetItemText>(callback, dialog, item, countedOut);
}

void HostSetItemText(HostCallback callback, int32_t dialog, int32_t item, const unsigned char* text) {
  CallService<Svc::SetItemText>(callback, dialog, item, text);
}

Planora::HostMemoryHandle HostGetItemTextHandle(HostCallback callback, int32_t dialog, int32_t item) {
  // The HostMemoryHandle from the service is returned directly, without conversion in this
  // wrapper.
  return CallService<Svc::GetItemTextHandle>(callback, dialog, item);
}

void HostSetItemTextHandle(HostCallback callback, int32_t dialog, int32_t item, Planora::HostMemoryHandle text) {
  // The handle is forwarded as given. This wrapper does not release it before or after the call.
  CallService<Svc::SetItemTextHandle>(callback, dialog, item, text);
}

void HostGetBooleanItem(HostCallback callback, int32_t dialog, int32_t item, uint8_t* out) {
  // The state comes back through a uint8_t, while HostSetBooleanItem takes a bool that is sent as
  // an int32_t 0 or 1.
  CallService<Svc::GetBooleanItem>(callback, dialog, item, out);
}

void HostSetBooleanItem(HostCallback callback, int32_t dialog, int32_t item, bool value) {
  CallService<Svc::SetBooleanItem>(callback, dialog, item, int32_t{value});
}

bool HostGetEditInteger(HostCallback callback, int32_t dialog, int32_t item, int32_t* out) {
  // Unlike HostGetBooleanItem, this read returns a success flag through BoolResult alongside the
  // value written to out.
  return BoolResult(CallService<Svc::GetEditInteger>(callback, dialog, item, out));
}

void HostSetEditInteger(HostCallback callback, int32_t dialog, int32_t item, int32_t value) {
  CallService<Svc::SetEditInteger>(callback, dialog, item, value);
}

bool HostGetEditReal(HostCallback callback, int32_t dialog, int32_t item, int32_t editType, double* out) {
  // editType is forwarded between item and out.
  return BoolResult(CallService<Svc::GetEditReal>(callback, dialog, item, editType, out));
}

void HostSetEditReal(HostCallback callback, int32_t dialog, int32_t item, int32_t editType, double value) {
  CallService<Svc::SetEditReal>(callback, dialog, item, editType, value);
}

void HostGetSliderValue(HostCallback callback, int32_t dialog, int32_t item, int32_t* out) {
  // Slider reads and writes both use int32_t, unlike the 16-bit reads of the choice wrappers.
  CallService<Svc::GetSliderValue>(callback, dialog, item, out);
}

void HostSetSliderValue(HostCallback callback, int32_t dialog, int32_t item, int32_t value) {
  CallService<Svc::SetSliderValue>(callback, dialog, item, value);
}

void HostGetColorButton(HostCallback callback, int32_t dialog, int32_t item, Planora::HostRGBColor* out) {
  // out points to a HostRGBColor for the service to fill. The setter below takes a const pointer,
  // so the color travels by address in both directions.
  CallService<Svc::GetColorButton>(callback, dialog, item, out);
}

void HostSetColorButton(HostCallback callback, int32_t dialog, int32_t item, const Planora::HostRGBColor* color) {
  CallService<Svc::SetColorButton>(callback, dialog, item, color);
}

void HostEnableItem(HostCallback callback, int32_t dialog, int32_t item, bool enable) {
  // enable here, and show in HostShowItem, are sent as int32_t 0 or 1.
  CallService<Svc::EnableItem>(callback, dialog, item, int32_t{enable});
}

void HostShowItem(HostCallback callback, int32_t dialog, int32_t item, bool show) {
  CallService<Svc::ShowItem>(callback, dialog, item, int32_t{show});
}

// ---- Dialogs: choices and pop-ups ------------------------------------------------------

void HostAddChoice(HostCallback callback, int32_t dialog, int32_t item, const unsigned char* text, int32_t index) {
  // index follows text in the argument list, the reverse of HostInsertLBItem, where index comes
  // before text.
  CallService<Svc::AddChoice>(callback, dialog, item, text, index);
}

void HostRemoveChoice(HostCallback callback, int32_t dialog, int32_t item, int32_t index) {
  CallService<Svc::RemoveChoice>(callback, dialog, item, index);
}

void HostRemoveAllChoices(HostCallback callback, int32_t dialog, int32_t item) {
  CallService<Svc::RemoveAllChoices>(callback, dialog, item);
}

void HostGetChoiceCount(HostCallback callback, int32_t dialog, int32_t item, int16_t* out) {
  // The count comes back as int16_t through out, while HostAddChoice and HostRemoveChoice take
  // int32_t indexes.
  CallService<Svc::GetChoiceCount>(callback, dialog, item, out);
}

void HostGetSelectedChoice(HostCallback callback, int32_t dialog, int32_t item, int16_t* index) {
  // The selected index is written through an int16_t pointer, while HostSelectChoice takes the
  // index as int32_t plus a flag.
  CallService<Svc::GetSelectedChoice>(callback, dialog, item, index);
}

void HostSelectChoice(HostCallback callback, int32_t dialog, int32_t item, int32_t index, bool select) {
  // select is forwarded as int32_t 0 or 1, after index.
  CallService<Svc::SelectChoice>(callback, dialog, item, index, int32_t{select});
}

void HostGetColorPopupChoice(HostCallback callback, int32_t dialog, int32_t item, int16_t* colorIndex) {
  // Colour indexes are read as int16_t and written as int32_t. The pattern, line style and line
  // weight wrappers that follow use the same split.
  CallService<Svc::GetColorPopupChoice>(callback, dialog, item, colorIndex);
}

void HostSetColorPopupChoice(HostCallback callback, int32_t dialog, int32_t item, int32_t colorIndex) {
  CallService<Svc::SetColorPopupChoice>(callback, dialog, item, colorIndex);
}

void HostGetPatternPopupChoice(HostCallback callback, int32_t dialog, int32_t item, int16_t* pattern,
                               int16_t* foregroundColorIndex, int16_t* backgroundColorIndex) {
  // The three out-pointers come in the order pattern, foreground, background, the same order in
  // which HostSetPatternPopupChoice takes its values.
  CallService<Svc::GetPatternPopupChoice>(callback, dialog, item, pattern, foregroundColorIndex, backgroundColorIndex);
}

void HostSetPatternPopupChoice(HostCallback callback, int32_t dialog, int32_t item, int32_t pattern,
                               int32_t foregroundColorIndex, int32_t backgroundColorIndex) {
  CallService<Svc::SetPatternPopupChoice>(callback, dialog, item, pattern, foregroundColorIndex, backgroundColorIndex);
}

void HostGetLineStyleChoice(HostCallback callback, int32_t dialog, int32_t item, int16_t* style) {
  CallService<Svc::GetLineStyleChoice>(callback, dialog, item, style);
}

void HostSetLineStyleChoice(HostCallback callback, int32_t dialog, int32_t item, int32_t style) {
  CallService<Svc::SetLineStyleChoice>(callback, dialog, item, style);
}

void HostGetLineWeightChoice(HostCallback callback, int32_t dialog, int32_t item, int16_t* weight) {
  CallService<Svc::GetLineWeightChoice>(callback, dialog, item, weight);
}

void HostSetLineWeightChoice(HostCallback callback, int32_t dialog, int32_t item, int32_t weight) {
  CallService<Svc::SetLineWeightChoice>(callback, dialog, item, weight);
}

void HostGetLineAttributes(HostCallback callback, int32_t dialog, int32_t item, int16_t* style, int16_t* weight) {
  // Reads style and weight in one call, whereas HostGetLineStyleChoice and HostGetLineWeightChoice
  // each read one value through their own services.
  CallService<Svc::GetLineAttributes>(callback, dialog, item, style, weight);
}

void HostSetLineAttributes(HostCallback callback, int32_t dialog, int32_t item, int32_t style, int32_t weight) {
  CallService<Svc::SetLineAttributes>(callback, dialog, item, style, weight);
}

void HostGetMarkerPopupValue(HostCallback callback, int32_t dialog, int32_t item, int16_t* style, uint8_t* byteA,
                             double* realA, double* realB, uint8_t* byteB, double* realC) {
  // After dialog and item, six pointers follow in a fixed order: style, byteA, realA, realB,
  // byteB, realC. Pointers of the same type are interchangeable to the compiler, so swapping realA
  // and realB, or byteA and byteB, is not caught.
  CallService<Svc::GetMarkerPopupValue>(callback, dialog, item, style, byteA, realA, realB, byteB, realC);
}

void HostSetMarkerPopupValue(HostCallback callback, int32_t dialog, int32_t item, int32_t style, uint8_t byteA,
                             double realA, double realB, uint8_t byteB, double realC) {
  // Mirrors the getter's order. style is passed as int32_t, while byteA and byteB stay uint8_t and
  // the three reals stay double.
  CallService<Svc::SetMarkerPopupValue>(callback, dialog, item, style, byteA, realA, realB, byteB, realC);
}

// ---- Dialogs: list browsers ------------------------------------------------------------

int16_t HostInsertLBColumn(HostCallback callback, int32_t dialog, int32_t item, int32_t index,
                           const unsigned char* title, int32_t width) {
  // The service result is narrowed through ShortResult, so the caller receives an int16_t. index
  // precedes title and width.
  return ShortResult(CallService<Svc::InsertLBColumn>(callback, dialog, item, index, title, width));
}

bool HostSelectLBItems(HostCallback callback, int32_t dialog, int32_t item, int32_t firstRow, int32_t lastRow,
                       bool select) {
  // firstRow and lastRow are forwarded as given, followed by select as int32_t 0 or 1.
  return BoolResult(CallService<Svc::SelectLBItems>(callback, dialog, item, firstRow, lastRow, int32_t{select}));
}

int16_t HostGetLBColumnCount(HostCallback callback, int32_t dialog, int32_t item) {
  // As with the other list browser counts, the result goes through ShortResult to int16_t.
  return ShortResult(CallService<Svc::GetLBColumnCount>(callback, dialog, item));
}

int16_t HostInsertLBItem(HostCallback callback, int32_t dialog, int32_t item, int32_t index,
                         const unsigned char* text) {
  // index comes before text here, the reverse of HostAddChoice.
  return ShortResult(CallService<Svc::InsertLBItem>(callback, dialog, item, index, text));
}

int16_t HostGetLBItemCount(HostCallback callback, int32_t dialog, int32_t item) {
  return ShortResult(CallService<Svc::GetLBItemCount>(callback, dialog, item));
}

bool HostDeleteLBItem(HostCallback callback, int32_t dialog, int32_t item, int32_t row) {
  // row is the only extra argument, whereas HostDeleteAllLBItems needs no row.
  return BoolResult(CallService<Svc::DeleteLBItem>(callback, dialog, item, row));
}

bool HostDeleteAllLBItems(HostCallback callback, int32_t dialog, int32_t item) {
  return BoolResult(CallService<Svc::DeleteAllLBItems>(callback, dialog, item));
}

bool HostGetLBItemInfo(HostCallback callback, int32_t dialog, int32_t item, int32_t row, int32_t column,
                       unsigned char* countedOut, int32_t* imageIndex) {
  // countedOut and imageIndex are out-parameters filled for the one cell named by row and column.
  // As with HostGetItemText, no buffer size is passed.
  return BoolResult(CallService<Svc::GetLBItemInfo>(callback, dialog, item, row, column, countedOut, imageIndex));
}

bool HostSetLBItemInfo(HostCallback callback, int32_t dialog, int32_t item, int32_t row, int32_t column,
                       const unsigned char* text, int32_t imageIndex) {
  // imageIndex is passed by value here but read through a pointer in HostGetLBItemInfo.
  return BoolResult(CallService<Svc::SetLBItemInfo>(callback, dialog, item, row, column, text, imageIndex));
}

bool HostIsLBItemSelected(HostCallback callback, int32_t dialog, int32_t item, int32_t row) {
  // Takes a row but no column, so the query is made per row.
  return BoolResult(CallService<Svc::IsLBItemSelected>(callback, dialog, item, row));
}

bool HostGetLBEventInfo(HostCallback callback, int32_t dialog, int32_t item, int32_t* eventType, int32_t* row,
                        int32_t* column) {
  // eventType, row and column are out-pointers that the service fills. The wrapper does not
  // initialise them.
  return BoolResult(CallService<Svc::GetLBEventInfo>(callback, dialog, item, eventType, row, column));
}

bool HostRefreshLB(HostCallback callback, int32_t dialog, int32_t item) {
  return BoolResult(CallService<Svc::RefreshLB>(callback, dialog, item));
}

void HostSelector934(HostCallback callback, int32_t dialog, int32_t item, int32_t value) {
  // Passes dialog, item and value unchanged to Selector934 and discards any result.
  CallService<Svc::Selector934>(callback, dialog, item, value);
}

bool HostSelector1075(HostCallback callback, int32_t dialog, int32_t item, int32_t value) {
  // Same argument list as HostSelector934, but the result is returned through BoolResult.
  return BoolResult(CallService<Svc::Selector1075>(callback, dialog, item, value));
}

bool HostSelector931(HostCallback callback, int32_t dialog, int32_t item, int32_t column, int32_t value) {
  // column is forwarded before value.
  return BoolResult(CallService<Svc::Selector931>(callback, dialog, item, column, value));
}

void HostSelector997(HostCallback callback, int32_t dialog, int32_t item, int32_t column, int32_t value) {
  // Same arguments as HostSelector931 but returns void, so any service result is dropped.
  CallService<Svc::Selector997>(callback, dialog, item, column, value);
}

bool HostSelector1116(HostCallback callback, int32_t dialog, int32_t item, int32_t column) {
  // Takes only column after item and returns the service result through BoolResult.
  return BoolResult(CallService<Svc::Selector1116>(callback, dialog, item, column));
}
