#pragma once
// The numbered services that only a tool module calls: its mode bar, its message
// line, the object under the pointer, the feedback it draws while the user works,
// and Planora's status and properties queries for tools. Conventions as in
// Services.h. Services known to the system only by number keep their number as name.
//
// Rectangles of the drawing services (44, 129, 187) cross by address, as every other
// rectangle of the contract does: the four doubles top, left, bottom and right in
// Planora's order.

#include <cstdint>

#include "CallingConventions.h"
#include "Records.h"

namespace Planora::Services {

// ---- Mode bar -----------------------------------------------------------------
// Items and groups count from 1 in the order they were added.

struct ModeBarAddButton {
  static constexpr int32_t kNumber = 35;
  using Fn = int32_t(PN_CDECL*)(int32_t resourceId);
};

struct Selector36 {
  static constexpr int32_t kNumber = 36;
  using Fn = int32_t(PN_CDECL*)(int32_t flag, int32_t value);
};

// A group of modes, one icon resource per mode; the six icon words are the icons of
// the modes in order, then zeros.
struct ModeBarAddModeGroup {
  static constexpr int32_t kNumber = 37;
  using Fn = int32_t(PN_CDECL*)(int32_t group, int32_t modeCount, int32_t icon1, int32_t icon2, int32_t icon3,
                                int32_t icon4, int32_t icon5, int32_t icon6);
};

struct Selector38 {
  static constexpr int32_t kNumber = 38;
  using Fn = int32_t(PN_CDECL*)(const unsigned char* text);
};

// State 0 disables the item, 1 enables it.
struct ModeBarSetItemState {
  static constexpr int32_t kNumber = 39;
  using Fn = int32_t(PN_CDECL*)(int32_t item, int32_t state);
};

// Answers a short: the mode chosen in the group, from 1.
struct GetModeGroupValue {
  static constexpr int32_t kNumber = 40;
  using Fn = int32_t(PN_CDECL*)(int32_t group);
};

struct SetModeGroupValue {
  static constexpr int32_t kNumber = 41;
  using Fn = int32_t(PN_CDECL*)(int32_t group, int32_t mode);
};

// The tool's message line.
struct SetToolMessage {
  static constexpr int32_t kNumber = 61;
  using Fn = int32_t(PN_CDECL*)(const unsigned char* text);
};

struct Selector1251 {
  static constexpr int32_t kNumber = 1251;
  using Fn = int32_t(PN_CDECL*)(const unsigned char* text);
};

struct Selector1252 {
  static constexpr int32_t kNumber = 1252;
  using Fn = int32_t(PN_CDECL*)(int32_t item, const unsigned char* text);
};

struct Selector1253 {
  static constexpr int32_t kNumber = 1253;
  using Fn = int32_t(PN_CDECL*)(int32_t item, int32_t value);
};

// ---- The pointer ----------------------------------------------------------------

// The object under the pointer where object points (null for none). The two further
// outputs are Planora's; no caller reads them, and they are 32-bit cells.
struct GetObjectUnderCursor {
  static constexpr int32_t kNumber = 46;
  using Fn = int32_t(PN_CDECL*)(HostHandle* object, int32_t* further1, int32_t* further2);
};

// Answers a bool; sent when a click hit nothing the tool could use.
struct Selector629 {
  static constexpr int32_t kNumber = 629;
  using Fn = int32_t(PN_CDECL*)();
};

// ---- Feedback drawing -----------------------------------------------------------

struct DrawLine {
  static constexpr int32_t kNumber = 42;
  using Fn = int32_t(PN_CDECL*)(const HostPoint2D* start, const HostPoint2D* end);
};

struct Selector43 {
  static constexpr int32_t kNumber = 43;
  using Fn = int32_t(PN_CDECL*)(int32_t a, int32_t b);
};

struct DrawRect {
  static constexpr int32_t kNumber = 44;
  using Fn = int32_t(PN_CDECL*)(const HostRect* rect);
};

// The bounds of the arc's circle, then its start and sweep angles in degrees.
struct DrawArc {
  static constexpr int32_t kNumber = 129;
  using Fn = int32_t(PN_CDECL*)(const HostRect* bounds, double startAngle, double sweepAngle);
};

struct DrawOval {
  static constexpr int32_t kNumber = 187;
  using Fn = int32_t(PN_CDECL*)(const HostRect* rect);
};

struct DrawLine3D {
  static constexpr int32_t kNumber = 875;
  using Fn = int32_t(PN_CDECL*)(const HostPoint3D* start, const HostPoint3D* end, int32_t alwaysOne);
};

struct Selector216 {
  static constexpr int32_t kNumber = 216;
  using Fn = int32_t(PN_CDECL*)(int32_t value);
};

struct Selector833 {
  static constexpr int32_t kNumber = 833;
  using Fn = int32_t(PN_CDECL*)(int32_t value);
};

struct Selector650 {
  static constexpr int32_t kNumber = 650;
  using Fn = int32_t(PN_CDECL*)();
};

struct Selector651 {
  static constexpr int32_t kNumber = 651;
  using Fn = int32_t(PN_CDECL*)();
};

struct Selector652 {
  static constexpr int32_t kNumber = 652;
  using Fn = int32_t(PN_CDECL*)();
};

// The default pen of feedback drawing: a context (98), whether it has a pen of its
// own (408, a bool) and that pen (403, a short), else the document's pen (94, a short).
struct Selector94 {
  static constexpr int32_t kNumber = 94;
  using Fn = int32_t(PN_CDECL*)();
};

struct Selector98 {
  static constexpr int32_t kNumber = 98;
  using Fn = int32_t(PN_CDECL*)();
};

struct Selector403 {
  static constexpr int32_t kNumber = 403;
  using Fn = int32_t(PN_CDECL*)(int32_t context);
};

struct Selector408 {
  static constexpr int32_t kNumber = 408;
  using Fn = int32_t(PN_CDECL*)(int32_t context);
};

// ---- Status and properties --------------------------------------------------------

struct Selector644 {
  static constexpr int32_t kNumber = 644;
  using Fn = int32_t(PN_CDECL*)();
};

struct Selector645 {
  static constexpr int32_t kNumber = 645;
  using Fn = int32_t(PN_CDECL*)();
};

struct Selector647 {
  static constexpr int32_t kNumber = 647;
  using Fn = int32_t(PN_CDECL*)();
};

struct Selector648 {
  static constexpr int32_t kNumber = 648;
  using Fn = int32_t(PN_CDECL*)();
};

struct Selector649 {
  static constexpr int32_t kNumber = 649;
  using Fn = int32_t(PN_CDECL*)();
};

// The context is the argument of the tool's properties message; both answer a bool.
struct Selector870 {
  static constexpr int32_t kNumber = 870;
  using Fn = int32_t(PN_CDECL*)(int32_t context, int32_t a, int32_t b);
};

struct Selector871 {
  static constexpr int32_t kNumber = 871;
  using Fn = int32_t(PN_CDECL*)(int32_t context, int32_t a, int32_t b);
};

}  // namespace Planora::Services

namespace Planora {

// The tool messages Planora sends a tool module's plugin_main.
namespace ToolMessage {
inline constexpr int32_t kInitialise = 1;
inline constexpr int32_t kTerminate = 2;
inline constexpr int32_t kSetUpModeBar = 3;
inline constexpr int32_t kSaveModeBar = 4;
inline constexpr int32_t kCursor = 5;
inline constexpr int32_t kModeBarEvent = 7;
inline constexpr int32_t kMouseDown = 100;
inline constexpr int32_t kDraw = 103;
inline constexpr int32_t kComplete = 104;
inline constexpr int32_t kStatus = 105;
inline constexpr int32_t kUndo = 106;
inline constexpr int32_t kProperties = 108;
inline constexpr int32_t kRecord = 113;
inline constexpr int32_t kHelp = 115;
}  // namespace ToolMessage

#pragma pack(push, 2)

// The record that message 113 points to: a kind, then a word that is a value (kind 5)
// or the address of a short followed at once by a counted string (kind 4). The second
// word carries an address, so it is pointer-sized.
struct HostToolRecord {
  int32_t kind;
  intptr_t second;
};

#pragma pack(pop)

static_assert(sizeof(HostToolRecord) == 4 + sizeof(intptr_t));

}  // namespace Planora
