/*
 * Reads a handle's size from Planora and gives a BlockView that address and size; a null handle, a
 * negative size or a block without an address gives an empty view.
 */
#include "PNFC/Records/BlockAccess.h"

#include "PNFC/Host/HostServices.h"

int32_t HandleSizeOf(Planora::HostMemoryHandle handle) {
  if (handle == nullptr) return 0;
  int32_t size = 0;
  HostGetHandleSize(gHostCallback, handle, &size);
  return size < 0 ? 0 : size;
}

BlockView::BlockView(Planora::HostHandle handle) {
  if (handle == nullptr) return;
  Planora::HostMemoryHandle memory = AsMemoryHandle(handle);
  size_ = HandleSizeOf(memory);
  bytes_ = static_cast<uint8_t*>(*memory);
  if (bytes_ == nullptr) size_ = 0;
}
