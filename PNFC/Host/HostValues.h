#pragma once
// Helpers on the values that cross to and from Planora.

#include <cstdint>

// The category of a double, either sign.
enum RealCategory : int32_t {
  kRealSignallingNaN = 0,
  kRealQuietNaN = 1,
  kRealInfinite = 2,
  kRealZero = 3,
  kRealNormal = 4,
  kRealDenormal = 5,
};

// Reads the bits of the value, so a signalling NaN is told from a quiet one.
RealCategory ClassifyReal(double value);

// True for NaNs and infinities: values that a stored record field must not take.
bool IsNotFinite(double value);

// Reverses the order of the eight bytes at value, in place; they need not be aligned.
void SwapBytes8(void* value);
