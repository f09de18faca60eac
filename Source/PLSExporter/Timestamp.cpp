/*
 * Formats one clock reading as the banner stamp, with zero-padded fields to the minute and the
 * seconds fixed at 00.
 */
#include "Source/PLSExporter/Timestamp.h"

#include "PNFC/Tools/Clock.h"

namespace PLSExporter {

TXString MakeTimestampText() {
  const PNFC::Tools::SClockTime now = PNFC::Tools::ReadClock();
  TXString stamp;
  stamp.Format("%.4d:%.2d:%.2dT%.2d:%.2d:00", now.year, now.month, now.day, now.hour, now.minute);
  return stamp;
}

}  // namespace PLSExporter
