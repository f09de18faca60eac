#pragma once
// Planora's number, length and angle formatters and parsers: services 308 and 367
// (numbers), 57 and 58 (lengths), 125 and 124 (angles).
//
// Planora's own notations (units, styles, separators) are its business; the stand-in
// fixes plain ones that do not depend on the process locale, so that tests can
// predict every text:
//  - a number is written in fixed notation with `accuracy` decimals (0 to 17; the
//    style and the option word change nothing): FormatNumber(any, 2, 0, 2.5) = "2.50";
//  - a length or an angle is written as the shortest text that reads back as the
//    same double: 2.5 -> "2.5", 1e21 -> "1e+21", infinity -> "inf";
//  - a parse reads the whole text as one decimal number ("." as the point, an
//    optional sign, an optional exponent; blanks around it are allowed). It answers
//    false, and leaves the output alone, for an empty text, trailing characters or a
//    number beyond the range of a double.
// Outputs are counted strings of at most 255 characters.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

class Host;

inline constexpr int32_t kMostNumberDecimals = 17;

std::string FormatFixed(double value, int32_t decimals);
std::string FormatShortest(double value);
std::optional<double> ParseDecimal(std::string_view text);

// Installs services 57, 58, 124, 125, 308 and 367.
void InstallNumberServices(Host& host);

}  // namespace standin
