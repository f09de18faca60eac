/*
 * Asks HostGetVersion once and keeps the second of its six numbers as the major version, until the
 * test reset clears the asked flag.
 */
#include "PNFC/Records/HostVersion.h"

#include "PNFC/Host/HostServices.h"

namespace {

bool gMajorVersionAsked = false;
uint8_t gMajorVersion = 0;

}  // namespace

uint8_t GetHostMajorVersion() {
  if (!gMajorVersionAsked) {
    uint8_t first = 0, major = 0, minor = 0, maintenance = 0, fifth = 0, sixth = 0;
    HostGetVersion(gHostCallback, &first, &major, &minor, &maintenance, &fifth, &sixth);
    gMajorVersion = major;
    gMajorVersionAsked = true;
  }
  return gMajorVersion;
}

void ResetHostMajorVersionForTesting() {
  gMajorVersionAsked = false;
  gMajorVersion = 0;
}
