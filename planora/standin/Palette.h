#pragma once
// Planora's colour indices, as the stand-in numbers them: a fixed palette of 256
// colours, and services 322 (index to colour) and 323 (colour to the nearest index).
//
//   index     | colour
//   0 - 215   | the 6 x 6 x 6 cube: index = 36 r + 6 g + b, each step one of the byte
//             | levels 0, 51, 102, 153, 204, 255 (so 0 is black, 215 white, 180 red)
//   216 - 255 | greys of the byte levels 5, 10, ..., 200 (index 216 + k is level 5 (k + 1))
//
// Components are 16-bit: a byte level b is b * 257. A colour that is not in the
// palette gets the index of the nearest one (squared distance of the components; on a
// tie the lower index).

#include <cstdint>
#include <optional>

#include "planora/contract/Records.h"

namespace standin {

class Host;

inline constexpr int32_t kPaletteSize = 256;
inline constexpr uint16_t kPaletteBlack = 0;
inline constexpr uint16_t kPaletteWhite = 215;

// The colour of an index; nothing for an index outside the palette.
std::optional<Planora::HostRGBColor> PaletteColor(int32_t index);
int16_t NearestPaletteIndex(const Planora::HostRGBColor& color);

// Installs services 322 and 323.
void InstallPaletteServices(Host& host);

}  // namespace standin
