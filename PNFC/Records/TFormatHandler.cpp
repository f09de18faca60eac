/*
 * Looks up a field by name, tells whether the format is parametric, and asks the host for the
 * format's name. FindField takes one view of the format block and scans entries 1 to count. It
 * compares each stored name, cut to the field-name limit, with the wanted name cut to 20
 * characters, ignoring case.
 */
#include "PNFC/Records/TFormatHandler.h"

#include <cstring>

#include "PNFC/Host/HostServices.h"
#include "PNFC/Records/BlockAccess.h"

namespace {

// Names are compared on their first 20 characters only.
constexpr int32_t kFindFieldNameLength = 20;

// The counted string's characters, terminated, at most `limit` of them.
void Terminated(const unsigned char* counted, int32_t limit, char* out) {
  // The count byte is clamped to limit. For example, a count of 200 with limit 20 copies 20 bytes,
  // so out needs limit + 1 bytes.
  const int32_t length = counted[0] < limit ? counted[0] : limit;
  std::memcpy(out, counted + 1, static_cast<std::size_t>(length));
  out[length] = '\0';
}

}  // namespace

int16_t TFormatHandler::FindField(const unsigned char* countedName) const {
  if (countedName == nullptr) return 0;
  char wanted[kFindFieldNameLength + 1];
  Terminated(countedName, kFindFieldNameLength, wanted);
  const BlockView format = FormatView();
  const int16_t count = NumFieldsIn(format);
  for (int16_t index = 1; index <= count; ++index) {
    FieldEntry entry;
    // An unreadable entry is skipped rather than ending the search, so a later field can still
    // match.
    if (!ReadFieldEntry(format, index, entry)) continue;
    char name[kFieldNameBytes];
    Terminated(entry.name, kFieldNameMaxLength, name);
    if (HostEqualStrings(gHostCallback, name, wanted, kHostEqualStringsIgnoringCase)) return index;
  }
  return 0;
}

bool TFormatHandler::IsParametricFormat() const {
  if (!layout_->valid) return false;
  const int32_t flagOffset = FormatOffsetsOf(layout_->kind)->parametricFlag;
  uint8_t flag = 0;
  // A negative offset means the layout kind has no parametric flag, so that format is reported as
  // not parametric.
  return flagOffset >= 0 && BlockView(format_).Read(flagOffset, flag) && flag != 0;
}

void TFormatHandler::GetFormatName(unsigned char* countedOut) const {
  HostGetObjectName(gHostCallback, format_, countedOut);
}
