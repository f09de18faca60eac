// Wrappers of the preference, memory, number, string, alert and library-routine services.
#include "PNFC/Host/HostServices.h"

namespace Svc = Planora::Services;
using PNFC::Host::BoolResult;
using PNFC::Host::CallService;
using PNFC::Host::ShortResult;

namespace {

// Planora's alerts take three further texts that the framework always leaves empty.
constexpr unsigned char kEmptyCountedString[1] = {0};

// The library routine answers one byte.
uint8_t ByteResult(int32_t result) { return static_cast<uint8_t>(result & 0xFF); }

}  // namespace

// ---- Preferences and settings ----------------------------------------------------

bool HostGetPreference(HostCallback callback, int32_t preference, void* out) {
  // The wrapper supplies the trailing 1, and the answer is read by its low byte: 0x100 gives false
  // and 0x101 gives true.
  return BoolResult(CallService<Svc::GetPreference>(callback, preference, out, int32_t{1}));
}

bool HostSetPreference(HostCallback callback, int32_t preference, const void* value) {
  // The same trailing 1 as HostGetPreference; the value goes to Planora by address.
  return BoolResult(CallService<Svc::SetPreference>(callback, preference, value, int32_t{1}));
}

bool HostGetSavedSetting(HostCallback callback, const unsigned char* category, const unsigned char* key,
                         unsigned char* countedOut) {
  // True only when the low byte of the answer is nonzero; the setting comes back as a counted
  // string in countedOut.
  return BoolResult(CallService<Svc::GetSavedSetting>(callback, category, key, countedOut));
}

void HostSetSavedSetting(HostCallback callback, const unsigned char* category, const unsigned char* key,
                         const unsigned char* value) {
  // Returns nothing, so a caller cannot tell a stored setting from a missing service.
  CallService<Svc::SetSavedSetting>(callback, category, key, value);
}

void HostGetVersion(HostCallback callback, uint8_t* first, uint8_t* major, uint8_t* minor, uint8_t* maintenance,
                    uint8_t* fifth, uint8_t* sixth) {
  // Six byte outputs, written only by Planora.
  CallService<Svc::GetVersion>(callback, first, major, minor, maintenance, fifth, sixth);
}

// ---- Memory, handles and resources -------------------------------------------------

void* HostAllocateMemory(HostCallback callback, uint32_t size) {
  // A null block when the service is missing, so callers must check it before writing to it.
  return CallService<Svc::AllocateMemory>(callback, size);
}

// With no service the block is not freed, and nothing reports it.
void HostFreeMemory(HostCallback callback, void* block) { CallService<Svc::FreeMemory>(callback, block); }

Planora::HostMemoryHandle HostNewHandle(HostCallback callback, int32_t size) {
  // A zero handle when the service is missing.
  return CallService<Svc::NewHandle>(callback, size);
}

void HostDisposeHandle(HostCallback callback, Planora::HostMemoryHandle handle) {
  CallService<Svc::DisposeHandle>(callback, handle);
}

void HostGetHandleSize(HostCallback callback, Planora::HostMemoryHandle handle, int32_t* size) {
  CallService<Svc::GetHandleSize>(callback, handle, size);
}

bool HostSetHandleSize(HostCallback callback, Planora::HostMemoryHandle handle, int32_t size) {
  // The low byte of the answer tells whether the size was set, unlike HostResizeHandle, which
  // answers nothing.
  return BoolResult(CallService<Svc::SetHandleSize>(callback, handle, size));
}

void HostResizeHandle(HostCallback callback, Planora::HostMemoryHandle handle, int32_t size) {
  CallService<Svc::ResizeHandle>(callback, handle, size);
}

void HostLockHandle(HostCallback callback, Planora::HostMemoryHandle handle) {
  // Lock and unlock share one service and differ only in the trailing word: 1 here and 0 in
  // HostUnlockHandle.
  CallService<Svc::LockOrUnlockHandle>(callback, handle, int32_t{1});
}

void HostUnlockHandle(HostCallback callback, Planora::HostMemoryHandle handle) {
  CallService<Svc::LockOrUnlockHandle>(callback, handle, int32_t{0});
}

Planora::HostMemoryHandle HostGetResource(HostCallback callback, uint32_t type, int32_t resourceId, int32_t flag) {
  // type, resourceId and flag go to Planora unchanged.
  return CallService<Svc::GetResource>(callback, type, resourceId, flag);
}

void HostReleaseResource(HostCallback callback, Planora::HostMemoryHandle handle) {
  CallService<Svc::ReleaseResource>(callback, handle);
}

void HostGetResourceString(HostCallback callback, int32_t listId, int32_t index, unsigned char* countedOut, int32_t one,
                           int32_t flag) {
  // one and flag are passed as given; the wrapper appends nothing here.
  CallService<Svc::GetResourceString>(callback, listId, index, countedOut, one, flag);
}

// ---- Numbers, strings and colours ----------------------------------------------------

void HostFormatLength(HostCallback callback, double value, unsigned char* countedOut) {
  // countedOut is not cleared first, so it keeps its preset bytes when nothing is written.
  CallService<Svc::FormatLength>(callback, value, countedOut);
}

bool HostParseLength(HostCallback callback, const unsigned char* text, double* out) {
  // True when the answer's low byte is nonzero; the parsed value comes back through out.
  return BoolResult(CallService<Svc::ParseLength>(callback, text, out));
}

void HostFormatAngle(HostCallback callback, double value, unsigned char* countedOut) {
  CallService<Svc::FormatAngle>(callback, value, countedOut);
}

bool HostParseAngle(HostCallback callback, const unsigned char* text, double* out) {
  return BoolResult(CallService<Svc::ParseAngle>(callback, text, out));
}

void HostFormatNumber(HostCallback callback, int32_t style, int32_t accuracy, int32_t option, double value,
                      unsigned char* countedOut) {
  // style, accuracy and option go to Planora unchanged, ahead of the value.
  CallService<Svc::FormatNumber>(callback, style, accuracy, option, value, countedOut);
}

bool HostParseNumber(HostCallback callback, int32_t style, const unsigned char* text, double* out) {
  return BoolResult(CallService<Svc::ParseNumber>(callback, style, text, out));
}

bool HostEqualStrings(HostCallback callback, const char* zeroTerminatedA, const char* zeroTerminatedB, int32_t mode) {
  // The strings are zero-terminated, not counted; mode is the caller's, such as
  // kHostEqualStringsIgnoringCase.
  return BoolResult(CallService<Svc::EqualStrings>(callback, zeroTerminatedA, zeroTerminatedB, mode));
}

void HostColorIndexToRGB(HostCallback callback, int32_t colorIndex, Planora::HostRGBColor* out) {
  CallService<Svc::ColorIndexToRGB>(callback, colorIndex, out);
}

void HostRGBToColorIndex(HostCallback callback, const Planora::HostRGBColor* color, int16_t* colorIndex) {
  // The index comes back as 16 bits, although HostColorIndexToRGB takes it as 32 bits.
  CallService<Svc::RGBToColorIndex>(callback, color, colorIndex);
}

bool HostShowHelp(HostCallback callback, const char* zeroTerminatedTopic) {
  // The topic is zero-terminated; the answer is read by its low byte.
  return BoolResult(CallService<Svc::ShowHelp>(callback, zeroTerminatedTopic));
}

// ---- Alerts ----------------------------------------------------------------------------

void HostAlertCritical(HostCallback callback, const unsigned char* text, const unsigned char* advice) {
  // Only text and advice go to Planora: no flag and no empty texts are appended, unlike
  // HostAlertInform.
  CallService<Svc::AlertCritical>(callback, text, advice);
}

void HostAlertInform(HostCallback callback, const unsigned char* text, const unsigned char* advice, int32_t flag) {
  // All three trailing texts point at the same one-byte array, a counted string of length 0.
  CallService<Svc::AlertInform>(callback, text, advice, flag, kEmptyCountedString, kEmptyCountedString,
                                kEmptyCountedString);
}

int16_t HostAlertQuestion(HostCallback callback, const unsigned char* text, const unsigned char* advice,
                          int32_t defaultButton, const unsigned char* okText, const unsigned char* cancelText,
                          const unsigned char* customTextA, const unsigned char* customTextB) {
  // Three empty counted strings follow the two custom texts; ShortResult keeps the low 16 bits, so
  // an answer of 0x00010002 gives 2.
  return ShortResult(CallService<Svc::AlertQuestion>(callback, text, advice, defaultButton, okText, cancelText,
                                                     customTextA, customTextB, kEmptyCountedString, kEmptyCountedString,
                                                     kEmptyCountedString));
}

// ---- Routines of routine libraries -----------------------------------------------------

uint8_t HostCallLibraryRoutine(HostCallback callback, const unsigned char* routineName,
                               Planora::LibraryParameterBlock* parameters, int32_t minusOne) {
  // ByteResult keeps the low byte, so an answer of 0x0101 gives 1; minusOne is passed as given.
  return ByteResult(CallService<Svc::CallLibraryRoutine>(callback, routineName, parameters, minusOne));
}
