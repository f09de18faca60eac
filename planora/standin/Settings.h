#pragma once
// Planora's version and preferences, as the stand-in reports them (services 280, 290
// and 291, and the IHostServices operation that reads a preference as a double).
//
// Every preference the modules use has one fixed width, and the services copy exactly
// that many bytes: a caller that passes the address of a short or a byte must never
// get eight bytes written over it. A preference outside the table is unknown: reads
// and writes of it answer false and touch nothing.
//
//   preference | width  | default | read by
//   16         | 1 byte | 0       | black/white exchange of colours
//   150        | double | 1.0     | number parsing, styles 5 and 10
//   151        | int16  | 0       | number parsing, styles 5 and 10 (2 divides by 12)
//   163        | 1 byte | 0       | set before layout data is loaded or read as XML
//   169, 170   | int32  | 0       | set before layout data is loaded
//   186, 187   | double | 1.0     | scale of record field types 21 and 22
//   250        | int32  | 0       | the tool's drawing provider
//   251        | int16  | 0       | the tool's drawing provider (a pen)

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "planora/contract/CallingConventions.h"
#include "planora/contract/Interfaces.h"

namespace standin {

class Host;

class SettingsStore {
 public:
  SettingsStore();

  // The six version bytes of service 280; the second is the major version (13 unless a test sets another).
  void SetMajorVersion(uint8_t major) { version_[1] = major; }
  uint8_t MajorVersion() const { return version_[1]; }
  const std::array<uint8_t, 6>& VersionBytes() const { return version_; }

  // The preference's width in bytes; 0 for a preference the stand-in does not know.
  int32_t PreferenceWidth(int32_t preference) const;
  // Copies exactly the preference's width; false (nothing copied) when it is unknown or an address is null.
  bool ReadPreference(int32_t preference, void* out) const;
  bool WritePreference(int32_t preference, const void* value);
  // Only the preferences that Planora keeps as doubles answer; out is left alone otherwise.
  bool ReadPreferenceAsDouble(int32_t preference, double* out) const;

  // For tests: set a preference from a value of its own width.
  template <class T>
  bool SetPreferenceValue(int32_t preference, T value) {
    return PreferenceWidth(preference) == static_cast<int32_t>(sizeof value) && WritePreference(preference, &value);
  }

 private:
  std::array<uint8_t, 6> version_;
  std::map<int32_t, std::vector<uint8_t>> preferences_;
};

// Installs services 280 (version), 290 (read a preference) and 291 (set one).
void InstallSettingsServices(Host& host);

// IHostServices operation 57: a double preference stored where out points; any other
// preference leaves out as it was.
void PN_STDCALL ServePreferenceAsDouble(Planora::IHostServices* self, int32_t preference, double* out);

// The SettingsStore of the host alive now (see Host.h): what this area's services work on.
SettingsStore& CurrentSettings();

}  // namespace standin
