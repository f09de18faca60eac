/*
 * Formats doubles as fixed or shortest decimal text and parses decimal text back, all through
 * std::to_chars and std::from_chars, so no result depends on the process locale. The Serve
 * functions adapt these to the host's counted strings. CountedView reads a string whose first byte
 * is its length, and WriteCounted writes one. The length and angle services share the shortest
 * formatter and the same parser.
 */
#include "planora/standin/NumberServices.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <system_error>

#include "planora/contract/Services.h"
#include "planora/standin/HostService.h"

namespace standin {

namespace {

// Wide enough for the largest double in fixed notation with every decimal allowed.
constexpr std::size_t kFormatBufferSize = 400;
// A counted string keeps its length in one leading byte, so 255 characters is the most it can
// carry. The output buffer must hold 256 bytes.
constexpr std::size_t kCountedCapacity = 255;

// Only spaces and tabs are trimmed, so a newline around the number still makes ParseDecimal reject
// the text.
std::string_view TrimBlanks(std::string_view text) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A null output is ignored. A longer text is cut rather than refused: 300 characters write the
// length byte 255 followed by the first 255 characters.
void WriteCounted(const std::string& text, unsigned char* countedOut) {
  if (countedOut == nullptr) return;
  const std::size_t length = std::min(text.size(), kCountedCapacity);
  countedOut[0] = static_cast<unsigned char>(length);
  std::memcpy(countedOut + 1, text.data(), length);
}

std::string_view CountedView(const unsigned char* counted) {
  if (counted == nullptr) return {};
  // The characters start after the length byte and need no terminator; a null pointer reads as an
  // empty text, which the parser rejects.
  return {reinterpret_cast<const char*>(counted + 1), counted[0]};
}

}  // namespace

std::string FormatFixed(double value, int32_t decimals) {
  char buffer[kFormatBufferSize];
  // Out-of-range requests are clamped rather than refused: decimals -1 formats 2.567 as "3", and
  // decimals 40 gives 17 decimals.
  const int32_t precision = std::clamp(decimals, int32_t{0}, kMostNumberDecimals);
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
  // A failed conversion yields an empty string, which the service writes as a counted string of
  // length 0.
  return result.ec == std::errc{} ? std::string(buffer, result.ptr) : std::string();
}

std::string FormatShortest(double value) {
  char buffer[kFormatBufferSize];
  // With no format argument, to_chars picks the shortest text that reads back to the same double,
  // choosing fixed or scientific notation itself.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return result.ec == std::errc{} ? std::string(buffer, result.ptr) : std::string();
}

std::optional<double> ParseDecimal(std::string_view text) {
  text = TrimBlanks(text);
  // from_chars takes no plus sign of its own.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // Without this check, "+-5" would lose its plus sign and then parse as -5.
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  double value = 0.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole trimmed text must be consumed: "2.5x" stops at the x and is rejected. A value beyond
  // double range reports result_out_of_range and is rejected too.
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

namespace {

namespace Svc = Planora::Services;

int32_t ParseInto(const unsigned char* text, double* out) {
  const std::optional<double> value = ParseDecimal(CountedView(text));
  // The text is parsed even when out is null; either failure answers 0 and leaves *out unchanged.
  if (!value || out == nullptr) return 0;
  *out = *value;
  return 1;
}

// Only accuracy matters. It becomes the number of decimals, clamped in FormatFixed.
void PN_CDECL ServeFormatNumber(int32_t /*style*/, int32_t accuracy, int32_t /*option*/, double value,
                                unsigned char* countedOut) {
  WriteCounted(FormatFixed(value, accuracy), countedOut);
}

int32_t PN_CDECL ServeParseNumber(int32_t /*style*/, const unsigned char* text, double* out) {
  return ParseInto(text, out);
}

void PN_CDECL ServeFormatShortest(double value, unsigned char* countedOut) {
  WriteCounted(FormatShortest(value), countedOut);
}

int32_t PN_CDECL ServeParse(const unsigned char* text, double* out) { return ParseInto(text, out); }

}  // namespace

// The length and angle pairs register the same two functions, so lengths and angles are written
// and read identically.
void InstallNumberServices(Host& host) {
  InstallService<Svc::FormatNumber, &ServeFormatNumber>(host);
  InstallService<Svc::ParseNumber, &ServeParseNumber>(host);
  InstallService<Svc::FormatLength, &ServeFormatShortest>(host);
  InstallService<Svc::ParseLength, &ServeParse>(host);
  InstallService<Svc::FormatAngle, &ServeFormatShortest>(host);
  InstallService<Svc::ParseAngle, &ServeParse>(host);
}

}  // namespace standin
