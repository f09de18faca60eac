/*
 * Each read starts from a default, 1.0 for a double and 0 for the short, which is what comes back
 * when Planora writes nothing. Doubles can be read through IHostServices or through the callback
 * service.
 */
#include "PNFC/Records/FieldPreferences.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/Host/HostServicesOperation.h"

double PreferenceAsDoubleByInterface(int32_t preference) {
  double value = 1.0;
  PNFC::Host::CallHostServices(&Planora::IHostServicesOps::getPreferenceAsDouble, preference, &value);
  return value;
}

double PreferenceAsDouble(int32_t preference) {
  double value = 1.0;
  HostGetPreference(gHostCallback, preference, &value);
  return value;
}

int16_t PreferenceAsShort(int32_t preference) {
  int16_t value = 0;
  HostGetPreference(gHostCallback, preference, &value);
  return value;
}
