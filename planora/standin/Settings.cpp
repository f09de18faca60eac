
/*
 * Holds Planora's six version bytes and a fixed table of preferences, each stored as raw bytes
 * whose count is the preference's width, and serves them through services 280, 290 and 291 and
 * operation 57. The constructor alone decides which preferences exist and how wide each one is.
 * Writes copy into existing storage and never add or resize an entry, so a width stays fixed for
 * the store's whole life. The services look up the current host's store on every call.
 */
#include "planora/standin/Settings.h"
#include <cstring>
#include "planora/contract/Services.h"
#include "planora/standin/HostService.h"
#include "planora/standin/Interfaces.h"

namespace standin {

namespace {

// Returns the object representation of value, so the vector's size becomes the preference's width:
// BytesOf(int16_t{0}) gives 2 bytes and BytesOf(1.0) gives 8.
template <class T>
std::vector<uint8_t> BytesOf(T value) {
  std::vector<uint8_t> bytes(sizeof value);
  std::memcpy(bytes.data(), &value, sizeof value);
  return bytes;
}

}  // namespace

// The second byte, 13, is the major version that MajorVersion reports; the other five bytes start
// at 0.
SettingsStore::SettingsStore() : version_{0, 13, 0, 0, 0, 0} {
  preferences_[16] = BytesOf(uint8_t{0});
  preferences_[150] = BytesOf(1.0);
  preferences_[151] = BytesOf(int16_t{0});
  preferences_[163] = BytesOf(uint8_t{0});
  preferences_[169] = BytesOf(int32_t{0});
  preferences_[170] = BytesOf(int32_t{0});
  preferences_[186] = BytesOf(1.0);
  preferences_[187] = BytesOf(1.0);
  preferences_[250] = BytesOf(int32_t{0});
  preferences_[251] = BytesOf(int16_t{0});
}

int32_t SettingsStore::PreferenceWidth(int32_t preference) const {
  const auto found = preferences_.find(preference);
  // The stored vector's size is the width, so for example 2 for preference 151 and 8 for
  // preference 150.
  return found == preferences_.end() ? 0 : static_cast<int32_t>(found->second.size());
}

bool SettingsStore::ReadPreference(int32_t preference, void* out) const {
  const auto found = preferences_.find(preference);
  if (found == preferences_.end() || out == nullptr) return false;
  // Exactly width bytes are copied, so out must point to at least that many.
  std::memcpy(out, found->second.data(), found->second.size());
  return true;
}

bool SettingsStore::WritePreference(int32_t preference, const void* value) {
  const auto found = preferences_.find(preference);
  if (found == preferences_.end() || value == nullptr) return false;
  // Exactly width bytes overwrite the stored ones; the entry's size never changes.
  std::memcpy(found->second.data(), value, found->second.size());
  return true;
}

bool SettingsStore::ReadPreferenceAsDouble(int32_t preference, double* out) const {
  // The width is checked first, so a 4-byte preference such as 169 never gets 8 bytes written into
  // out. Only preferences 150, 186 and 187 pass.
  return PreferenceWidth(preference) == static_cast<int32_t>(sizeof(double)) && ReadPreference(preference, out);
}

namespace {

namespace Svc = Planora::Services;

SettingsStore& Settings() { return CurrentSettings(); }

void PN_CDECL ServeGetVersion(uint8_t* first, uint8_t* major, uint8_t* minor, uint8_t* maintenance, uint8_t* fifth,
                              uint8_t* sixth) {
  // A null pointer is skipped, so a caller can ask for just some of the six bytes.
  uint8_t* const outs[6] = {first, major, minor, maintenance, fifth, sixth};
  const std::array<uint8_t, 6>& version = Settings().VersionBytes();
  for (int i = 0; i < 6; ++i)
    if (outs[i] != nullptr) *outs[i] = version[i];
}

int32_t PN_CDECL ServeGetPreference(int32_t preference, void* out, int32_t /*alwaysOne*/) {
  // The third argument is ignored. An unknown preference or a null out gives 0.
  return Settings().ReadPreference(preference, out) ? 1 : 0;
}

int32_t PN_CDECL ServeSetPreference(int32_t preference, const void* value, int32_t /*alwaysOne*/) {
  return Settings().WritePreference(preference, value) ? 1 : 0;
}

}  // namespace

void PN_STDCALL ServePreferenceAsDouble(Planora::IHostServices* self, int32_t preference, double* out) {
  // Checked through CheckHeld with operation number 57 before reading. The result of the read is
  // dropped, so a preference that is not a double leaves *out as it was.
  CurrentInterfaces().CheckHeld(ObjectOf(self).counted, 57);
  CurrentSettings().ReadPreferenceAsDouble(preference, out);
}

void InstallSettingsServices(Host& host) {
  InstallService<Svc::GetVersion, &ServeGetVersion>(host);
  InstallService<Svc::GetPreference, &ServeGetPreference>(host);
  InstallService<Svc::SetPreference, &ServeSetPreference>(host);
}

}  // namespace standin
