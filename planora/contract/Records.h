#pragma once
// Plain records that cross the boundary, in Planora's own layouts, packed to two bytes.

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Planora {

// A handle of a drawing object, layer, record, format or resource; null means none.
using HostHandle = void*;
// A memory handle points to the pointer of its block.
using HostMemoryHandle = void**;

// A four-character code, first character in the most significant byte ('LDOD', 'BIN ').
constexpr uint32_t FourCharCode(const char (&code)[5]) {
  return (uint32_t(uint8_t(code[0])) << 24) | (uint32_t(uint8_t(code[1])) << 16) | (uint32_t(uint8_t(code[2])) << 8) |
         uint32_t(uint8_t(code[3]));
}

#pragma pack(push, 2)

// A 2D point goes to Planora with y first.
struct HostPoint2D {
  double y;
  double x;
};

struct HostPoint3D {
  double x;
  double y;
  double z;
};

// Top, left, bottom, right, with y growing upwards.
struct HostRect {
  double top;
  double left;
  double bottom;
  double right;
};

// Rows u, v and w, then the offset.
struct HostMatrix {
  double u[3];
  double v[3];
  double w[3];
  double offset[3];
};

struct HostRGBColor {
  uint16_t red;
  uint16_t green;
  uint16_t blue;
};

struct HostTableCell {
  int16_t row;
  int16_t column;
};

// One cell of a routine library's parameter block: a kind, then 256 value bytes.
struct LibraryParameterCell {
  int16_t kind;
  uint8_t value[256];
};

// Ten argument cells and one result cell.
inline constexpr int kLibraryArgumentCount = 10;
struct LibraryParameterBlock {
  LibraryParameterCell arguments[kLibraryArgumentCount];
  LibraryParameterCell result;
};

// The input of service 326 with code 3463: a request number and an argument block in
// the cell layout of a routine library's parameter block. A link object is related to
// its control by request 20, then 19, with the control's handle in cell 0, the 16-bit
// number 4 in cell 1 and the link's handle in cell 2 (handles pointer-sized).
struct HostRelationRequest {
  int16_t requestNumber;
  LibraryParameterBlock* arguments;
};

#pragma pack(pop)

static_assert(sizeof(HostPoint2D) == 16);
static_assert(sizeof(HostPoint3D) == 24);
static_assert(sizeof(HostRect) == 32);
static_assert(sizeof(HostMatrix) == 96);
static_assert(sizeof(HostRGBColor) == 6);
static_assert(sizeof(HostTableCell) == 4);
static_assert(sizeof(LibraryParameterCell) == 258);
static_assert(sizeof(LibraryParameterBlock) == 2838);
// 6 bytes on 32-bit Windows.
static_assert(sizeof(HostRelationRequest) == 2 + sizeof(void*));

}  // namespace Planora
