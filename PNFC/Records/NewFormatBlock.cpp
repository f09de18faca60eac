#include "PNFC/Records/NewFormatBlock.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/Records/BlockAccess.h"
#include "PNFC/Records/FormatLayout.h"
#include "PNFC/Records/HostVersion.h"

namespace {

// Planora marks every new format at byte 13, whatever the layout kind.
constexpr int32_t kNewFormatMarkerOffset = 13;

const FormatHeaderOffsets& CurrentOffsets() { return *FormatOffsetsOf(FormatKindForVersion(GetHostMajorVersion())); }

}  // namespace

int32_t NewFormatHeaderSize() { return CurrentOffsets().firstEntry; }

HostObjectHandle NewFormatBlock(int32_t size) {
  HostObjectHandle block = HostNewAuxData(gHostCallback, nullptr, 0, size);
  const FormatHeaderOffsets& offsets = CurrentOffsets();
  if (block == nullptr || size < offsets.firstEntry) return block;
  BlockView view(block);
  view.Write(kNewFormatMarkerOffset, static_cast<uint8_t>(kRecordFormatObjectType));
  HostSetObjectSelected(gHostCallback, block, true);
  HostSelector87(gHostCallback, block, 1);
  // Planora had the block in between: its address is taken afresh.
  view = BlockView(block);
  view.Write(offsets.fieldCount, int16_t{0});
  if (offsets.wordA >= 0) view.Write(offsets.wordA, int16_t{0});
  view.Write(offsets.wordB, int32_t{0});
  return block;
}
