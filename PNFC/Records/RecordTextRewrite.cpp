#include "PNFC/Records/RecordTextRewrite.h"

#include <utility>

#include "PNFC/Host/HostServices.h"
#include "PNFC/Records/BlockAccess.h"
#include "PNFC/Records/RecordTypes.h"
#include "planora/contract/RecordTexts.h"

namespace {

constexpr int32_t kSlotSize = 4;
constexpr int32_t kSlotLength = 0;
constexpr int32_t kSlotOffset = 2;

void DisposeAll(std::vector<Planora::HostMemoryHandle>& handles) {
  for (Planora::HostMemoryHandle& handle : handles) {
    if (handle != nullptr) HostDisposeHandle(gHostCallback, handle);
    handle = nullptr;
  }
}

}  // namespace

RecordTextRewrite::RecordTextRewrite(Planora::HostHandle record, Planora::HostHandle format, int32_t valueAreaStart,
                                     std::vector<RecordTextField> fields)
    : record_(record), format_(format), valueAreaStart_(valueAreaStart), fields_(std::move(fields)) {}

int32_t RecordTextRewrite::FixedAreaEnd() const {
  const RecordTextField* last = nullptr;
  for (const RecordTextField& field : fields_)
    if (last == nullptr || field.valueOffset > last->valueOffset) last = &field;
  return last == nullptr ? 0 : last->valueOffset + ReservedBytesOf(last->type);
}

void RecordTextRewrite::Lock() const {
  HostLockHandle(gHostCallback, AsMemoryHandle(record_));
  HostLockHandle(gHostCallback, AsMemoryHandle(format_));
}

void RecordTextRewrite::Unlock() const {
  HostUnlockHandle(gHostCallback, AsMemoryHandle(record_));
  HostUnlockHandle(gHostCallback, AsMemoryHandle(format_));
}

bool RecordTextRewrite::CollectTexts(std::vector<TextInRecord>& texts) const {
  const BlockView record(record_);
  const int32_t fixedEnd = FixedAreaEnd();
  if (valueAreaStart_ < 0 || fixedEnd < 0 || !record.Contains(valueAreaStart_, fixedEnd)) return false;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const RecordTextField& field = fields_[i];
    // A field without a place in the record has no slot to keep.
    if (FieldGroupOf(field.type) != FieldGroup::kText || field.valueOffset < 0) continue;
    // The record is cut back to its fixed area, so every slot must lie inside it.
    if (field.valueOffset + kSlotSize > fixedEnd) return false;
    TextInRecord text{static_cast<int32_t>(i), 0, 0, false};
    const int64_t slotAt = int64_t{valueAreaStart_} + field.valueOffset;
    record.Read(slotAt + kSlotLength, text.length);
    record.Read(slotAt + kSlotOffset, text.offset);
    text.readable = text.offset > 0 && text.length >= 0 && record.Contains(valueAreaStart_ + text.offset, text.length);
    texts.push_back(text);
  }
  return true;
}

bool RecordTextRewrite::FitsSlots(const std::vector<TextInRecord>& texts, int32_t target, int32_t newLength) const {
  // Where the last text ends, not only where each begins: a record whose last text ends
  // beyond what a slot addresses could be written, but not read back from a saved drawing.
  int64_t end = FixedAreaEnd();
  for (const TextInRecord& text : texts)
    end += Planora::PaddedTextLength(text.field == target ? newLength : (text.readable ? text.length : 0));
  return Planora::RecordTextsFit(end);
}

bool RecordTextRewrite::Unpack(const std::vector<TextInRecord>& texts,
                               std::vector<Planora::HostMemoryHandle>& handles) const {
  handles.assign(texts.size(), nullptr);
  // The record is locked and keeps its size here: one view serves every text. Each new
  // handle is a block of its own and gets its own view.
  const BlockView record(record_);
  for (std::size_t k = 0; k < texts.size(); ++k) {
    const TextInRecord& text = texts[k];
    if (text.offset == 0) continue;  // no text at all: no handle
    // A slot that points outside the record is taken as an empty text.
    const int32_t length = text.readable ? text.length : 0;
    Planora::HostMemoryHandle handle = HostNewHandle(gHostCallback, length);
    if (handle == nullptr) return false;
    handles[k] = handle;
    if (length == 0) continue;
    const uint8_t* source = record.BytesAt(valueAreaStart_ + text.offset, length);
    if (source == nullptr || !BlockView(handle).WriteBytes(0, source, length)) return false;
  }
  return true;
}

bool RecordTextRewrite::Pack(const std::vector<TextInRecord>& texts, std::vector<Planora::HostMemoryHandle>& handles) {
  bool allStored = true;
  int32_t position = FixedAreaEnd();
  // Taken afresh after each growth of the record, which may move it.
  BlockView record(record_);
  for (std::size_t k = 0; k < texts.size(); ++k) {
    const Planora::HostMemoryHandle handle = handles[k];
    const int32_t length = handle == nullptr ? 0 : HandleSizeOf(handle);
    const int64_t slotAt = int64_t{valueAreaStart_} + fields_[texts[k].field].valueOffset;
    record.Write(slotAt + kSlotLength, static_cast<int16_t>(length));
    record.Write(slotAt + kSlotOffset, static_cast<int16_t>(position));
    if (handle == nullptr) continue;

    const auto padded = static_cast<int32_t>(Planora::PaddedTextLength(length));
    const int64_t textAt = int64_t{valueAreaStart_} + position;
    HostUnlockHandle(gHostCallback, AsMemoryHandle(record_));
    const bool grown = HostSetHandleSize(gHostCallback, AsMemoryHandle(record_), static_cast<int32_t>(textAt + padded));
    HostLockHandle(gHostCallback, AsMemoryHandle(record_));
    record = BlockView(record_);
    const BlockView text(handle);
    if (grown && record.Contains(textAt, padded) && record.WriteBytes(textAt, text.BytesAt(0, length), length)) {
      if (padded > length) record.Write(textAt + length, uint8_t{0});
      position += padded;
    } else {
      // The text is lost; its slot must not claim bytes that are not there.
      record.Write(slotAt + kSlotLength, int16_t{0});
      allStored = false;
    }
    HostDisposeHandle(gHostCallback, handle);
    handles[k] = nullptr;
  }
  return allStored;
}

bool RecordTextRewrite::Replace(int32_t target, const char* bytes, int32_t length) {
  if (target < 0 || target >= static_cast<int32_t>(fields_.size()) ||
      FieldGroupOf(fields_[target].type) != FieldGroup::kText || fields_[target].valueOffset < 0 || length < 0 ||
      (bytes == nullptr && length > 0))
    return false;

  std::vector<TextInRecord> texts;
  if (!CollectTexts(texts) || !FitsSlots(texts, target, length)) return false;
  std::size_t targetText = 0;
  while (targetText < texts.size() && texts[targetText].field != target) ++targetText;
  if (targetText == texts.size()) return false;

  Lock();
  std::vector<Planora::HostMemoryHandle> handles;
  bool prepared = Unpack(texts, handles);
  if (prepared) {
    Planora::HostMemoryHandle& replaced = handles[targetText];
    // A field that had no text at all gets a handle of its own, so the new text is kept.
    if (replaced == nullptr)
      replaced = HostNewHandle(gHostCallback, length);
    else if (!HostSetHandleSize(gHostCallback, replaced, length))
      prepared = false;
    prepared = prepared && replaced != nullptr && BlockView(replaced).WriteBytes(0, bytes, length);
  }
  if (!prepared) {
    DisposeAll(handles);
    Unlock();
    return false;
  }

  HostUnlockHandle(gHostCallback, AsMemoryHandle(record_));
  HostResizeHandle(gHostCallback, AsMemoryHandle(record_), valueAreaStart_ + FixedAreaEnd());
  HostLockHandle(gHostCallback, AsMemoryHandle(record_));
  const bool stored = Pack(texts, handles);
  Unlock();
  return stored;
}
