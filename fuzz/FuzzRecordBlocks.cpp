// A record block of any bytes, read field by field through the framework, and every
// text field rewritten: nothing is read or written outside the block, a text that was
// written reads back as written, and every handle is unlocked again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "PNFC/Host/HostCallback.h"
#include "PNFC/Host/HostInterfaces.h"
#include "PNFC/Records/HostVersion.h"
#include "PNFC/Records/TFieldValue.h"
#include "PNFC/Records/TRecordHandler.h"
#include "fuzz/FuzzHost.h"
#include "planora/contract/Services.h"
#include "planora/standin/HostService.h"
#include "planora/standin/RecordBlocks.h"

namespace {

using Planora::HostHandle;

// One field of every type a record holds, text types among them.
const std::vector<standin::FieldEntry>& Fields() {
  // The first number of each entry is the field's type, as used below; IsTextType names the six
  // text types among them (4, 8, 9, 14, 18, 19), so the two lists must change together. The vector
  // is built once and shared by every input.
  static const std::vector<standin::FieldEntry> fields = standin::LayOutFields({
      {1, "Integer"},
      {2, "Boolean"},
      {3, "Real"},
      {4, "Text"},
      {5, "Pair"},
      {7, "Coordinate"},
      {8, "TextB"},
      {9, "TextC"},
      {10, "Angle"},
      {14, "TextD"},
      {18, "TextE"},
      {19, "TextF"},
  });
  return fields;
}

// Planora's major versions that give each record layout kind.
constexpr int32_t kMajorVersions[] = {6, 7, 8, 12, 13};

// The format block that every record-format request is answered with; it is set before the record
// is read and cleared at the end, so it belongs to the current input only.
HostHandle gFormat = nullptr;
// Ignores the handle it is asked about and always gives gFormat.
HostHandle PN_CDECL ServeRecordFormat(HostHandle) { return gFormat; }

bool IsTextType(int16_t type) { return type == 4 || type == 8 || type == 9 || type == 14 || type == 18 || type == 19; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::RememberInput(data, size);
  // The first two bytes choose the set-up, and the rest is the record, so a shorter input has
  // nothing to read and is skipped.
  if (size < 2) return 0;
  // data[0] picks a version by remainder: byte 7 gives 7 % 5 = 2, so major version 8.
  const int32_t major = kMajorVersions[data[0] % std::size(kMajorVersions)];
  // data[1] sets the length of every written text in steps of 4, from 0 up to 255 * 4 = 1020
  // bytes.
  const std::size_t newTextLength = data[1] * 4u;
  const std::vector<uint8_t> recordBytes(data + 2, data + size);

  standin::Host host;
  host.Settings().SetMajorVersion(static_cast<uint8_t>(major));
  // Cleared here so that the version just set is the one read, and cleared again at the end so
  // that it does not carry into the next input.
  ResetHostMajorVersionForTesting();
  SetHostCallback(host.Callback());
  HostFetchInterfaceEntry(gHostCallback);
  void* services = nullptr;
  // Missing services stop the run as a failure instead of skipping the input.
  if (QueryHostInterface(&Planora::IID_IHostServices, &services) != 0) fuzz::Fail("no IHostServices");
  gHostServices = static_cast<Planora::IHostServices*>(services);
  standin::InstallService<Planora::Services::GetRecordFormat, &ServeRecordFormat>(host);

  // The format lays out Fields() in the layout kind of the chosen version, and the input's bytes
  // are read as a record against it.
  gFormat =
      standin::MakeBlockHandle(host.Handles(), standin::BuildFormatBlock(standin::FormatKindOf(major), Fields(), true));
  const HostHandle record = standin::MakeBlockHandle(host.Handles(), recordBytes);
  {
    TRecordHandler handler(record);
    // Fields are numbered from 1, so index - 1 picks the entry. Every field is read, whatever its
    // type, before only the text fields are written.
    for (int16_t index = 1; index <= static_cast<int16_t>(Fields().size()); ++index) {
      const int16_t type = Fields()[static_cast<std::size_t>(index - 1)].type;
      TFieldValue value(type, 0, 0);
      handler.GetFieldValue(index, value);
      if (!IsTextType(type)) continue;
      // Each field gets its own letter: field 4 is filled with 'e' ('a' + 4), so a write that
      // lands in a neighbouring field shows up when that field is read back.
      const std::string text(newTextLength, static_cast<char>('a' + index));
      TFieldValue written(type, 0, 0);
      written.SetText(text.data(), static_cast<int32_t>(text.size()));
      // A write the handler refuses is allowed; only a write that it accepts must read back as
      // written.
      if (!handler.SetFieldValue(index, written)) continue;
      TFieldValue readBack(type, 0, 0);
      const char* bytes = nullptr;
      int32_t length = 0;
      if (!handler.GetFieldValue(index, readBack) || !readBack.GetText(bytes, length) ||
          std::string(bytes, static_cast<std::size_t>(length)) != text)
        fuzz::Fail("a text written into field " + std::to_string(index) + " does not read back");
    }
  }

  // Teardown undoes the set-up: the services are released and the globals are nulled before the
  // record is disposed and the ledgers are checked.
  ReleaseHostInterface(gHostServices);
  gHostServices = nullptr;
  gHostInterfaceEntry = nullptr;
  gHostCallback = nullptr;
  gFormat = nullptr;
  host.Handles().Dispose(static_cast<Planora::HostMemoryHandle>(record));
  fuzz::ExpectBalanced(host);
  ResetHostMajorVersionForTesting();
  return 0;
}
