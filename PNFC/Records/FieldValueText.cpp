// A field value to and from the text Planora shows for it. Numbers, lengths and
// angles go through Planora's own formatters and parsers, so the text follows the
// user's units and number settings.

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "PNFC/Host/HostServices.h"
#include "PNFC/Math/Scalars.h"
#include "PNFC/Records/FieldPreferences.h"
#include "PNFC/Records/RecordTypes.h"
#include "PNFC/Records/TFieldValue.h"

namespace {

constexpr int32_t kCountedCapacity = 255;
// Number styles whose values are lengths scaled by Planora's unit preferences.
constexpr uint8_t kStyleLengthA = 5;
constexpr uint8_t kStyleLengthB = 10;
constexpr uint8_t kStyleScaledBy186 = 11;
constexpr uint8_t kStyleScaledBy187 = 12;
constexpr int16_t kUnitInTwelfths = 2;

void SetCounted(unsigned char* countedOut, std::string_view text) {
  const std::size_t length = text.size() < kCountedCapacity ? text.size() : kCountedCapacity;
  countedOut[0] = static_cast<unsigned char>(length);
  if (length > 0) std::memcpy(countedOut + 1, text.data(), length);
}

void SetCountedDecimal(unsigned char* countedOut, int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%" PRId32, value);
  SetCounted(countedOut, text);
}

std::string_view CountedView(const unsigned char* counted) {
  return {reinterpret_cast<const char*>(counted + 1), counted[0]};
}

// The characters read as a decimal integer: leading blanks, an optional sign, then the
// digits up to the first other character; 0 without digits. A number beyond 32 bits
// stops at the nearest limit rather than wrapping.
int32_t DecimalPrefix(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  int64_t magnitude = 0;
  constexpr int64_t kMagnitudeLimit = int64_t{INT32_MAX} + 1;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    magnitude = magnitude * 10 + (text[at] - '0');
    if (magnitude > kMagnitudeLimit) magnitude = kMagnitudeLimit;
  }
  const int64_t value = negative ? -magnitude : magnitude;
  return static_cast<int32_t>(value > INT32_MAX ? INT32_MAX : value);
}

// Characters first to last (1-based, inclusive) as far as the text reaches.
std::string_view Characters(std::string_view text, std::size_t first, std::size_t last) {
  if (text.size() < first) return {};
  return text.substr(first - 1, (last < text.size() ? last : text.size()) - first + 1);
}

bool MeansTrue(const unsigned char* countedText) {
  char text[kCountedCapacity + 1];
  const std::string_view view = CountedView(countedText);
  std::memcpy(text, view.data(), view.size());
  text[view.size()] = '\0';
  for (const char* word : {"TRUE", "T", "Yes", "1"})
    if (HostEqualStrings(gHostCallback, text, word, kHostEqualStringsIgnoringCase)) return true;
  return false;
}

// A number typed in a style that Planora scales: brought back to the stored unit.
double UnscaledNumber(double number, uint8_t style) {
  switch (style) {
    case kStyleLengthA:
    case kStyleLengthB:
      if (PreferenceAsShort(kPreferenceLengthUnit) == kUnitInTwelfths) number /= 12.0;
      return number / PreferenceAsDouble(kPreferenceLengthScale);
    case kStyleScaledBy186:
      return number / PreferenceAsDouble(kPreferenceScaleOfType21);
    case kStyleScaledBy187:
      return number / PreferenceAsDouble(kPreferenceScaleOfType22);
    default:
      return number;
  }
}

}  // namespace

bool TFieldValue::GetAsText(unsigned char* countedOut) const {
  if (countedOut == nullptr) return false;
  countedOut[0] = 0;
  if (HoldsText()) {
    SetCounted(countedOut, std::string_view(text_.get(), static_cast<std::size_t>(textLength_)));
    return true;
  }
  if (FieldGroupOf(type_) == FieldGroup::kReal && !std::isfinite(value_.real)) {
    // A value that no formatter can show; only the lengths and plain numbers call it a failure.
    SetCounted(countedOut, "0");
    return type_ == kAngleFieldType || type_ == 21 || type_ == 22;
  }
  switch (type_) {
    case 1:
      HostFormatNumber(gHostCallback, style_, accuracy_, 0, static_cast<double>(value_.integer), countedOut);
      return true;
    case 2:
      SetCounted(countedOut, value_.byte != 0 ? "true" : "false");
      return true;
    case 3:
      HostFormatNumber(gHostCallback, style_, accuracy_, 0, value_.real, countedOut);
      return true;
    case 7:
    case 10:
    case 11:
      HostFormatLength(gHostCallback, value_.real, countedOut);
      return true;
    case 16:
      SetCountedDecimal(countedOut, value_.integer);
      return true;
    case 17: {
      char text[32];
      std::snprintf(text, sizeof text, "%" PRId32 ", %" PRId32, value_.pair[1], value_.pair[0]);
      SetCounted(countedOut, text);
      return true;
    }
    case kAngleFieldType:
      HostFormatAngle(gHostCallback, value_.real, countedOut);
      return true;
    case 21:
      HostFormatNumber(gHostCallback, kStyleScaledBy186, 1, 1,
                       value_.real / PreferenceAsDoubleByInterface(kPreferenceScaleOfType21), countedOut);
      return true;
    case 22:
      HostFormatNumber(gHostCallback, kStyleScaledBy187, 1, 1,
                       value_.real / PreferenceAsDoubleByInterface(kPreferenceScaleOfType22), countedOut);
      return true;
    default:
      SetCounted(countedOut, "#Unknown field type");
      return false;
  }
}

bool TFieldValue::SetFromText(const unsigned char* countedText) {
  static const unsigned char kEmpty[1] = {0};
  const unsigned char* text = countedText != nullptr ? countedText : kEmpty;
  if (HoldsText()) {
    const std::string_view view = CountedView(text);
    return SetText(view.data(), static_cast<int32_t>(view.size()));
  }

  // Whatever the parse makes of the text replaces the value, a failed parse included.
  Value result{};
  bool answer = false;
  double number = 0.0;
  switch (type_) {
    case 1:
      answer = HostParseNumber(gHostCallback, style_, text, &number) && !std::isnan(number);
      // The nearest integer, halves away from zero, within what the field holds: the
      // smallest integer included, so that every value the field shows reads back.
      result.integer = answer ? PNFC::Math::TruncateToInt32(std::round(number)) : 0;
      break;
    case 2:
      result.byte = MeansTrue(text) ? 1 : 0;
      answer = true;
      break;
    case 3:
      // Only a finite number is a plain real: no formatter shows the others, so they
      // could not be read back.
      answer = HostParseNumber(gHostCallback, style_, text, &number) && std::isfinite(number);
      result.real = answer ? UnscaledNumber(number, style_) : 0.0;
      break;
    case 7:
    case 10:
    case 11:
      answer = HostParseLength(gHostCallback, text, &number);
      result.real = number;
      break;
    case 16:
      result.integer = DecimalPrefix(CountedView(text));
      answer = true;
      break;
    case 17:
      // Character 8 is read by both numbers.
      result.pair[1] = DecimalPrefix(Characters(CountedView(text), 1, 8));
      result.pair[0] = DecimalPrefix(Characters(CountedView(text), 8, 15));
      answer = true;
      break;
    case kAngleFieldType:
      answer = HostParseAngle(gHostCallback, text, &number);
      result.real = number;
      break;
    case 21:
      answer = HostParseNumber(gHostCallback, kStyleScaledBy186, text, &number);
      result.real = number;
      break;
    case 22:
      answer = HostParseNumber(gHostCallback, kStyleScaledBy187, text, &number);
      result.real = number;
      break;
    default:
      break;
  }
  value_ = result;
  return answer;
}
