#pragma once
// The Planora preferences by which field values are scaled in and out of text.
// A preference that Planora cannot report leaves the value unscaled: the doubles
// read as 1 and the unit switch as 0.

#include <cstdint>

inline constexpr int32_t kPreferenceLengthScale = 150;  // a double
inline constexpr int32_t kPreferenceLengthUnit = 151;   // a short; 2 means the scale counts in twelfths
inline constexpr int32_t kPreferenceScaleOfType21 = 186;
inline constexpr int32_t kPreferenceScaleOfType22 = 187;

// Through IHostServices operation 57.
double PreferenceAsDoubleByInterface(int32_t preference);
// Through service 290, with the preference's own width.
double PreferenceAsDouble(int32_t preference);
int16_t PreferenceAsShort(int32_t preference);
