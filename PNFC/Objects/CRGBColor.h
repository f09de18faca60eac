#pragma once
// A colour in Planora's form, three 16-bit components, with its conversion to and
// from Planora's colour index. The components are Planora's own colour record, so
// the record part (not the whole object, which begins with its table pointer) is
// what goes to the colour services.

#include <cstdint>

#include "planora/contract/Records.h"

namespace PNFC::Tools {

class CRGBColor : public Planora::HostRGBColor {
 public:
  // Black: the colour members of dialogs start from it before a value is read.
  CRGBColor();
  // Each byte level scaled to 16 bits (× 257), so 255 is full intensity.
  CRGBColor(uint8_t red, uint8_t green, uint8_t blue);
  // The colour Planora gives the index; black when Planora lacks the service.
  explicit CRGBColor(int16_t colorIndex);
  CRGBColor(const CRGBColor& other) = default;
  CRGBColor& operator=(const CRGBColor& other) = default;
  virtual ~CRGBColor();

  // Planora's index of the colour. With exchangeBlackWhite, and when Planora's
  // preference 16 asks for it, black is looked up as white and white as black.
  int16_t GetColorIndex(bool exchangeBlackWhite) const;

  const Planora::HostRGBColor& Record() const { return *this; }
};

}  // namespace PNFC::Tools
