/*
 * Creates Planora's static text and edit boxes and moves their contents. Short text travels
 * through zeroed 256-byte counted buffers. Long text travels through a host memory handle that
 * each call gets, uses and disposes of before returning. Integer values are narrowed to 32 bits,
 * and real values travel with their edit-type code.
 */
#include "PNFC/UI/PNTextControls.h"

#include <cstring>

#include "PNFC/Host/HostServices.h"

namespace PNFC::PNUI {

bool PNStaticTextCtrl::CreateControl(PNDialog* dialog, const TXString& text, short width) {
  SetDialog(dialog);
  HostCreateStaticText(gHostCallback, DialogID(), ItemID(), text.GetCountedString(), width);
  return true;
}

bool PNEditTextCtrl::CreateControl(PNDialog* dialog, const TXString& text, short width, short height) {
  SetDialog(dialog);
  HostCreateEditText(gHostCallback, DialogID(), ItemID(), text.GetCountedString(), width, height);
  return true;
}

void PNEditTextCtrl::GetText(TXString& out) {
  unsigned char buffer[256] = {0};
  // The host's result is not checked; the zeroed buffer gives an empty text if nothing is written.
  HostGetItemText(gHostCallback, DialogID(), ItemID(), buffer);
  out = TXString(buffer);
}

void PNEditTextCtrl::SetText(const TXString& text) { SetControlText(text); }

void PNEditTextCtrl::SetLongText(const TXString& text) {
  // One byte over the length carries the terminating zero: a 1000-character text takes a 1001-byte
  // block.
  const int32_t size = text.GetLength() + 1;
  Planora::HostMemoryHandle handle = HostNewHandle(gHostCallback, size);
  // Without a block the text can still go the short way, cut to 255 characters.
  if (handle == nullptr || *handle == nullptr) {
    if (handle != nullptr) HostDisposeHandle(gHostCallback, handle);
    SetText(text);
    return;
  }
  // The block is locked only for the copy, and the handle is disposed of right after it is handed
  // to Planora.
  HostLockHandle(gHostCallback, handle);
  std::memcpy(*handle, text.GetText(), static_cast<size_t>(size));
  HostUnlockHandle(gHostCallback, handle);
  HostSetItemTextHandle(gHostCallback, DialogID(), ItemID(), handle);
  HostDisposeHandle(gHostCallback, handle);
}

void PNEditTextCtrl::GetLongText(TXString& out) {
  out = TXString();
  Planora::HostMemoryHandle handle = HostGetItemTextHandle(gHostCallback, DialogID(), ItemID());
  // Without a block the text can still come the short way; an empty answer would wipe
  // the field when the dialog stores it.
  if (handle == nullptr || *handle == nullptr) {
    if (handle != nullptr) HostDisposeHandle(gHostCallback, handle);
    GetText(out);
    return;
  }
  int32_t size = 0;
  HostGetHandleSize(gHostCallback, handle, &size);
  // The text runs to the first zero in the block or to its full size: a 12-byte block with a zero
  // at offset 5 gives 5 characters. A size of 0 leaves out empty.
  if (size > 0 && *handle != nullptr) {
    const char* block = static_cast<const char*>(*handle);
    const void* zero = std::memchr(block, 0, static_cast<size_t>(size));
    const int32_t length = zero == nullptr ? size : static_cast<int32_t>(static_cast<const char*>(zero) - block);
    out = TXString(block, length);
  }
  // Every handle Planora handed out goes back, an empty one too.
  HostDisposeHandle(gHostCallback, handle);
}

bool PNEditIntegerCtrl::CreateControl(PNDialog* dialog, long value, short width) {
  SetDialog(dialog);
  HostCreateEditInteger(gHostCallback, DialogID(), ItemID(), static_cast<int32_t>(value), width);
  return true;
}

long PNEditIntegerCtrl::GetValue() {
  long value = 0;
  ReadValue(value);
  return value;
}

// On failure value is not touched, which is why GetValue's default of 0 survives.
bool PNEditIntegerCtrl::ReadValue(long& value) {
  int32_t read = 0;
  if (!HostGetEditInteger(gHostCallback, DialogID(), ItemID(), &read)) return false;
  value = read;
  return true;
}

void PNEditIntegerCtrl::SetValue(long value) {
  HostSetEditInteger(gHostCallback, DialogID(), ItemID(), static_cast<int32_t>(value));
}

bool PNEditRealCtrl::CreateControl(PNDialog* dialog, double value, short width, EEditControlType editType) {
  SetDialog(dialog);
  // The edit type goes before the value in Planora's creation call.
  HostCreateEditReal(gHostCallback, DialogID(), ItemID(), editType, value, width);
  return true;
}

double PNEditRealCtrl::GetValue(EEditControlType editType) {
  double value = 0.0;
  // The answer is not checked; value keeps 0.0 if Planora does not write it.
  HostGetEditReal(gHostCallback, DialogID(), ItemID(), editType, &value);
  return value;
}

void PNEditRealCtrl::SetValue(double value, EEditControlType editType) {
  HostSetEditReal(gHostCallback, DialogID(), ItemID(), editType, value);
}

}  // namespace PNFC::PNUI
