/*
 * Converts between byte levels, Planora colour indices and the 16-bit colour record the class
 * inherits, calling Planora's colour services through gHostCallback. Lookups pass Record(), so
 * only the three components reach Planora and never the object's table pointer.
 */
#include "PNFC/Objects/CRGBColor.h"

#include "PNFC/Host/HostServices.h"

namespace PNFC::Tools {

namespace {

constexpr int32_t kExchangeBlackWhitePreference = 16;
constexpr uint16_t kFullComponent = 65535;
// A byte b becomes b*256+b, so 0 stays 0 and 255 becomes exactly 65535; 128, for example, becomes
// 32896.
constexpr uint16_t kByteToComponent = 257;

// True when all three components equal level; called only with 0 for black and 65535 for white.
bool HasComponents(const Planora::HostRGBColor& color, uint16_t level) {
  return color.red == level && color.green == level && color.blue == level;
}

}  // namespace

CRGBColor::CRGBColor() : Planora::HostRGBColor{0, 0, 0} {}

CRGBColor::CRGBColor(uint8_t red, uint8_t green, uint8_t blue)
    : Planora::HostRGBColor{static_cast<uint16_t>(red * kByteToComponent),
                            static_cast<uint16_t>(green * kByteToComponent),
                            static_cast<uint16_t>(blue * kByteToComponent)} {}

CRGBColor::CRGBColor(int16_t colorIndex) : CRGBColor() { HostColorIndexToRGB(gHostCallback, colorIndex, this); }

CRGBColor::~CRGBColor() = default;

int16_t CRGBColor::GetColorIndex(bool exchangeBlackWhite) const {
  // A copy, so the exchange below changes only what is looked up and never this colour.
  Planora::HostRGBColor lookedUp = Record();
  if (exchangeBlackWhite) {
    uint8_t exchange = 0;  // a one-byte Boolean
    HostGetPreference(gHostCallback, kExchangeBlackWhitePreference, &exchange);
    // Only pure black and pure white are swapped; any other colour, greys included, is looked up
    // unchanged.
    if (exchange != 0) {
      if (HasComponents(lookedUp, 0))
        lookedUp = {kFullComponent, kFullComponent, kFullComponent};
      else if (HasComponents(lookedUp, kFullComponent))
        lookedUp = {0, 0, 0};
    }
  }
  int16_t index = 0;
  HostRGBToColorIndex(gHostCallback, &lookedUp, &index);
  return index;
}

}  // namespace PNFC::Tools
