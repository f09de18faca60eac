/*
 * Maps colour indices to colours and back over a fixed 256-entry palette. PaletteColor computes
 * each colour arithmetically from its index, with no table. NearestPaletteIndex scans every index
 * for the least squared distance. Two host services wrap these functions, and the colour-to-index
 * service keeps its last answer.
 */
#include "planora/standin/Palette.h"

#include "planora/contract/Services.h"
#include "planora/standin/HostService.h"

namespace standin {

namespace {

constexpr int32_t kCubeSize = 216;
constexpr uint16_t kCubeLevels[6] = {0, 51, 102, 153, 204, 255};

// Widens a byte level to 16 bits so that 255 becomes 65535 and 51 becomes 13107.
uint16_t Wide(int32_t byteLevel) { return static_cast<uint16_t>(byteLevel * 257); }

int64_t Distance(const Planora::HostRGBColor& a, const Planora::HostRGBColor& b) {
  const int64_t red = int64_t{a.red} - b.red;
  const int64_t green = int64_t{a.green} - b.green;
  const int64_t blue = int64_t{a.blue} - b.blue;
  // Each component difference can reach 65535, so the sum of squares, about 1.3e10, needs 64 bits.
  return red * red + green * green + blue * blue;
}

void PN_CDECL ServeColorIndexToRGB(int32_t colorIndex, Planora::HostRGBColor* out) {
  const std::optional<Planora::HostRGBColor> color = PaletteColor(colorIndex);
  if (color && out != nullptr) *out = *color;
}

// A preview asks for the same few colours over and over: the last answer is kept.
void PN_CDECL ServeRGBToColorIndex(const Planora::HostRGBColor* color, int16_t* colorIndex) {
  if (color == nullptr || colorIndex == nullptr) return;
  static Planora::HostRGBColor lastColor{0, 0, 0};
  // Initialised once, on the first call, to the index for black; later calls recompute only when
  // the colour changes.
  static int16_t lastIndex = NearestPaletteIndex(lastColor);
  if (color->red != lastColor.red || color->green != lastColor.green || color->blue != lastColor.blue) {
    lastColor = *color;
    lastIndex = NearestPaletteIndex(lastColor);
  }
  *colorIndex = lastIndex;
}

}  // namespace

std::optional<Planora::HostRGBColor> PaletteColor(int32_t index) {
  if (index < 0 || index >= kPaletteSize) return std::nullopt;
  // Index 180 gives 180/36 = 5, 180/6%6 = 0 and 180%6 = 0, so the levels are 255, 0 and 0: red.
  if (index < kCubeSize)
    return Planora::HostRGBColor{Wide(kCubeLevels[index / 36]), Wide(kCubeLevels[index / 6 % 6]),
                                 Wide(kCubeLevels[index % 6])};
  // Index 216 gives level 5 and index 255 gives level 200.
  const uint16_t grey = Wide(5 * (index - kCubeSize + 1));
  return Planora::HostRGBColor{grey, grey, grey};
}

int16_t NearestPaletteIndex(const Planora::HostRGBColor& color) {
  int16_t nearest = 0;
  int64_t best = Distance(color, *PaletteColor(0));
  for (int16_t index = 1; index < kPaletteSize; ++index) {
    const int64_t distance = Distance(color, *PaletteColor(index));
    // The strict comparison keeps the lower index when two distances tie.
    if (distance < best) {
      best = distance;
      nearest = index;
    }
  }
  return nearest;
}

void InstallPaletteServices(Host& host) {
  InstallService<Planora::Services::ColorIndexToRGB, &ServeColorIndexToRGB>(host);
  InstallService<Planora::Services::RGBToColorIndex, &ServeRGBToColorIndex>(host);
}

}  // namespace standin
