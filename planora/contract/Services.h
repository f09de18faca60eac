#pragma once
// Planora's numbered services: for each, its number and the exact prototype of its
// function, arguments in order and with their widths, trailing constants included.
// A module reaches them through the callback's lookup; the stand-in host implements
// them. Conventions of this header:
//  - a service whose result callers read as a bool or a short returns int32_t, read
//    from its low byte or its low 16 bits;
//  - handles and pointers are pointer-sized; Planora's 'long' is int32_t;
//  - strings are counted (length byte first, at most 255 characters) unless the
//    argument is named "zeroTerminated"; a counted output is a 256-byte buffer;
//  - every integer passed by value is a 32-bit word, also where callers hold the
//    value as a short or a bool (0 or 1); only the marker description's two byte
//    fields cross as bytes;
//  - an output keeps the exact width that Planora writes: int16_t* where callers
//    read a short, uint8_t* for a one-byte Boolean or byte, int32_t* otherwise;
//  - a dialog is the 32-bit ID that Planora returned for a layout, an item a 32-bit
//    item number of that dialog;
//  - drawing handles (objects, layers, records, formats, auxiliary blocks) are
//    HostHandle; the memory services take and give HostMemoryHandle. A drawing handle
//    that is also a block of memory goes to them through a static_cast.
//  - arguments named alwaysOne, zero or minusOne carry that fixed value.

#include <cstdint>

#include "CallingConventions.h"
#include "Records.h"

namespace Planora {

// The function that a dialog's owner hands to RunLayoutDialog; Planora calls it for
// every event of the running dialog. The item hit is a 32-bit word that the function
// may rewrite (1 closes the dialog with OK, 2 with Cancel). The data word can carry
// the address of the event's data, so it is pointer-sized.
using DialogEventFn = void(PN_CDECL*)(int32_t dialogId, int32_t* itemHit, intptr_t data, void* userData);

}  // namespace Planora

namespace Planora::Services {

// ---- Preferences and settings -------------------------------------------------

// A preference's value has the width of that preference (a byte, a short, a 32-bit int or a double).
struct GetPreference {
  static constexpr int32_t kNumber = 290;
  using Fn = int32_t(PN_CDECL*)(int32_t preference, void* out, int32_t alwaysOne);
};

struct SetPreference {
  static constexpr int32_t kNumber = 291;
  using Fn = int32_t(PN_CDECL*)(int32_t preference, const void* value, int32_t alwaysOne);
};

struct GetSavedSetting {
  static constexpr int32_t kNumber = 1010;
  using Fn = int32_t(PN_CDECL*)(const unsigned char* category, const unsigned char* key, unsigned char* countedOut);
};

struct SetSavedSetting {
  static constexpr int32_t kNumber = 1009;
  using Fn = void(PN_CDECL*)(const unsigned char* category, const unsigned char* key, const unsigned char* value);
};

// Six one-byte outputs; the second to fourth are the major, minor and maintenance numbers.
struct GetVersion {
  static constexpr int32_t kNumber = 280;
  using Fn = void(PN_CDECL*)(uint8_t* first, uint8_t* major, uint8_t* minor, uint8_t* maintenance, uint8_t* fifth,
                             uint8_t* sixth);
};

// ---- Objects, geometry and layers ---------------------------------------------

struct GetObjectBounds {
  static constexpr int32_t kNumber = 0;
  using Fn = int32_t(PN_CDECL*)(HostHandle object, HostRect* out);
};

struct SetObjectBounds {
  static constexpr int32_t kNumber = 8;
  using Fn = void(PN_CDECL*)(HostHandle object, const HostRect* bounds);
};

struct GetEntityMatrix {
  static constexpr int32_t kNumber = 297;
  using Fn = void(PN_CDECL*)(HostHandle object, HostMatrix* out, int32_t alwaysOne);
};

struct SetEntityMatrix {
  static constexpr int32_t kNumber = 298;
  using Fn = void(PN_CDECL*)(HostHandle object, const HostMatrix* matrix, int32_t alwaysOne);
};

struct MoveObject {
  static constexpr int32_t kNumber = 151;
  using Fn = void(PN_CDECL*)(HostHandle object, double dx, double dy);
};

struct MoveObject3D {
  static constexpr int32_t kNumber = 152;
  using Fn = void(PN_CDECL*)(HostHandle object, double dx, double dy, double dz);
};

// Planora may replace the object, so its handle goes in and comes back through the pointer.
struct RotateObject {
  static constexpr int32_t kNumber = 156;
  using Fn = void(PN_CDECL*)(HostHandle* object, const HostPoint2D* centre, double angle);
};

// Vertex kinds: 0 corner, 1 and 2 curve kinds, 3 arc with a radius.
struct AddVertex {
  static constexpr int32_t kNumber = 12;
  using Fn = void(PN_CDECL*)(HostHandle polygon, const HostPoint2D* point, int32_t kind, double radius, int32_t flag);
};

struct GetVertexCount {
  static constexpr int32_t kNumber = 72;
  using Fn = int32_t(PN_CDECL*)(HostHandle polygon);
};

// Vertex indices count from 1.
struct GetVertex {
  static constexpr int32_t kNumber = 68;
  using Fn = void(PN_CDECL*)(HostHandle polygon, int32_t index, HostPoint2D* point, int32_t* kind, double* radius);
};

struct SetVertex {
  static constexpr int32_t kNumber = 85;
  using Fn = void(PN_CDECL*)(HostHandle polygon, int32_t index, const HostPoint2D* point, int32_t kind, double radius,
                             int32_t flag);
};

struct SetPolygonClosed {
  static constexpr int32_t kNumber = 190;
  using Fn = void(PN_CDECL*)(HostHandle polygon, int32_t closed);
};

// Five outputs: start angle, sweep, centre, then the arc's horizontal and vertical
// radius (a circular arc reports its one radius in both).
struct GetArcData {
  static constexpr int32_t kNumber = 224;
  using Fn = void(PN_CDECL*)(HostHandle arc, double* start, double* sweep, HostPoint2D* centre,
                             double* horizontalRadius, double* verticalRadius);
};

struct SetArcAngles {
  static constexpr int32_t kNumber = 225;
  using Fn = void(PN_CDECL*)(HostHandle arc, double start, double sweep);
};

struct GetLineEndpoints {
  static constexpr int32_t kNumber = 120;
  using Fn = void(PN_CDECL*)(HostHandle line, HostPoint2D* start, HostPoint2D* end);
};

struct SetLineEndpoints {
  static constexpr int32_t kNumber = 121;
  using Fn = void(PN_CDECL*)(HostHandle object, const HostPoint2D* start, const HostPoint2D* end);
};

struct GetLocusPoint {
  static constexpr int32_t kNumber = 315;
  using Fn = void(PN_CDECL*)(HostHandle locus, HostPoint2D* out);
};

struct SetLocusPoint {
  static constexpr int32_t kNumber = 318;
  using Fn = void(PN_CDECL*)(HostHandle locus, const HostPoint2D* point);
};

struct GetLocus3DPoint {
  static constexpr int32_t kNumber = 316;
  using Fn = void(PN_CDECL*)(HostHandle locus, HostPoint3D* out, int32_t alwaysOne);
};

struct SetLocus3DPoint {
  static constexpr int32_t kNumber = 317;
  using Fn = void(PN_CDECL*)(HostHandle locus, const HostPoint3D* point, int32_t alwaysOne);
};

struct CreateArc {
  static constexpr int32_t kNumber = 15;
  using Fn = HostHandle(PN_CDECL*)(const HostRect* bounds, double start, double sweep);
};

struct CreateLine {
  static constexpr int32_t kNumber = 17;
  using Fn = HostHandle(PN_CDECL*)(const HostPoint2D* start, const HostPoint2D* end);
};

struct CreatePolygon {
  static constexpr int32_t kNumber = 20;
  using Fn = HostHandle(PN_CDECL*)();
};

// The two values after the location cross as a 32-bit integer and then a double;
// every caller passes 0 and 0.0. Declared once here so that both sides agree on
// where the double lies.
struct CreateText {
  static constexpr int32_t kNumber = 265;
  using Fn = HostHandle(PN_CDECL*)(const unsigned char* text, const HostPoint2D* location, int32_t integerZero,
                                   double realZero);
};

struct CreateParametric {
  static constexpr int32_t kNumber = 371;
  using Fn = HostHandle(PN_CDECL*)(const unsigned char* kindName, const HostPoint2D* location, double angle,
                                   int32_t alwaysOne);
};

// Sent with the kind name just before CreateParametric; nothing reads its answer.
struct Selector372 {
  static constexpr int32_t kNumber = 372;
  using Fn = void(PN_CDECL*)(const unsigned char* kindName, int32_t zero);
};

struct GetObjectName {
  static constexpr int32_t kNumber = 108;
  using Fn = void(PN_CDECL*)(HostHandle object, unsigned char* countedOut);
};

struct SetObjectName {
  static constexpr int32_t kNumber = 109;
  using Fn = void(PN_CDECL*)(HostHandle object, const unsigned char* name);
};

struct GetObjectByName {
  static constexpr int32_t kNumber = 201;
  using Fn = HostHandle(PN_CDECL*)(const unsigned char* name);
};

struct SetObjectSelected {
  static constexpr int32_t kNumber = 7;
  using Fn = void(PN_CDECL*)(HostHandle object, int32_t selected);
};

struct DeselectAll {
  static constexpr int32_t kNumber = 29;
  using Fn = void(PN_CDECL*)();
};

struct IsObjectSelected {
  static constexpr int32_t kNumber = 5;
  using Fn = int32_t(PN_CDECL*)(HostHandle object);
};

// The first selected object of the drawing, or null.
struct FirstSelectedObject {
  static constexpr int32_t kNumber = 206;
  using Fn = HostHandle(PN_CDECL*)();
};

// Sent once with 1 on a freshly built record-format block; nothing reads an answer.
struct Selector87 {
  static constexpr int32_t kNumber = 87;
  using Fn = void(PN_CDECL*)(HostHandle object, int32_t flag);
};

struct DeleteObject {
  static constexpr int32_t kNumber = 81;
  using Fn = void(PN_CDECL*)(HostHandle object, int32_t flag);
};

struct MoveObjectToLayer {
  static constexpr int32_t kNumber = 113;
  using Fn = void(PN_CDECL*)(HostHandle object, HostHandle layer);
};

// Changes the drawing order of the object relative to the reference object.
struct ReorderObject {
  static constexpr int32_t kNumber = 111;
  using Fn = void(PN_CDECL*)(HostHandle object, HostHandle reference);
};

struct FirstMemberObject {
  static constexpr int32_t kNumber = 79;
  using Fn = HostHandle(PN_CDECL*)(HostHandle container);
};

struct NextObject {
  static constexpr int32_t kNumber = 77;
  using Fn = HostHandle(PN_CDECL*)(HostHandle object);
};

struct GetParent {
  static constexpr int32_t kNumber = 112;
  using Fn = HostHandle(PN_CDECL*)(HostHandle object);
};

struct GetAuxOwner {
  static constexpr int32_t kNumber = 835;
  using Fn = HostHandle(PN_CDECL*)(HostHandle object);
};

struct FindObjectOfType {
  static constexpr int32_t kNumber = 137;
  using Fn = HostHandle(PN_CDECL*)(HostHandle start, int32_t type);
};

struct GetActiveLayer {
  static constexpr int32_t kNumber = 203;
  using Fn = HostHandle(PN_CDECL*)();
};

struct ResetObject {
  static constexpr int32_t kNumber = 153;
  using Fn = void(PN_CDECL*)(HostHandle object);
};

// Parameter indices count from 1.
struct SetParameterVisible {
  static constexpr int32_t kNumber = 771;
  using Fn = void(PN_CDECL*)(HostHandle object, int32_t parameterIndex, int32_t visible);
};

struct SetParameterEnabled {
  static constexpr int32_t kNumber = 772;
  using Fn = void(PN_CDECL*)(HostHandle object, int32_t parameterIndex, int32_t enabled);
};

struct SetParameterFlag {
  static constexpr int32_t kNumber = 1097;
  using Fn = int32_t(PN_CDECL*)(HostHandle object, int32_t parameterIndex, int32_t flag);
};

// ---- Properties of a parametric kind, and object variables ------------------------

// The object ID these take is the one Planora hands a parametric module when it sets up
// the property display of the module's kind. The bool results are read from the low byte.
struct SetObjectProperty {
  static constexpr int32_t kNumber = 873;
  using Fn = int32_t(PN_CDECL*)(int32_t objectId, int32_t property, int32_t value);
};

struct Selector872 {
  static constexpr int32_t kNumber = 872;
  using Fn = int32_t(PN_CDECL*)(int32_t objectId, int32_t property, int32_t value);
};

struct Selector896 {
  static constexpr int32_t kNumber = 896;
  using Fn = int32_t(PN_CDECL*)(int32_t objectId);
};

struct SetObjectPropertyString {
  static constexpr int32_t kNumber = 908;
  using Fn = int32_t(PN_CDECL*)(int32_t objectId, int32_t property, int32_t entryIndex, const unsigned char* text,
                                int32_t flag);
};

// The value block: byte 0 and up hold the value (one byte for a boolean), bytes 256
// to 259 a 32-bit kind (0 for a boolean).
struct HostVariableBlock {
  uint8_t value[256];
  int32_t kind;
};
static_assert(sizeof(HostVariableBlock) == 260);

struct SetObjectVariable {
  static constexpr int32_t kNumber = 360;
  using Fn = int32_t(PN_CDECL*)(HostHandle object, int32_t variable, HostVariableBlock* value, int32_t alwaysOne);
};

// Answers a short; 0 lets the matrix path go on with the inner object of Selector344.
struct Selector305 {
  static constexpr int32_t kNumber = 305;
  using Fn = int32_t(PN_CDECL*)(HostHandle object);
};

struct Selector344 {
  static constexpr int32_t kNumber = 344;
  using Fn = HostHandle(PN_CDECL*)(HostHandle object, int32_t zero);
};

// The general door to services chosen by a code (499: the interface entry).
struct CallService {
  static constexpr int32_t kNumber = 326;
  using Fn = int32_t(PN_CDECL*)(int32_t code, void* input, void* output, int32_t alwaysOne);
};

struct EnableUpdates {
  static constexpr int32_t kNumber = 174;
  using Fn = void(PN_CDECL*)(int32_t enable);
};

struct InvalidateRect {
  static constexpr int32_t kNumber = 171;
  using Fn = void(PN_CDECL*)(HostRect* area);
};

struct RedrawRect {
  static constexpr int32_t kNumber = 176;
  using Fn = void(PN_CDECL*)(HostRect* area);
};

// The third step of a redraw, after InvalidateRect and RedrawRect.
struct UpdateRect {
  static constexpr int32_t kNumber = 170;
  using Fn = void(PN_CDECL*)(HostRect* area, int32_t flag);
};

// ---- Records and auxiliary data -----------------------------------------------

struct GetRecordFormat {
  static constexpr int32_t kNumber = 127;
  using Fn = HostHandle(PN_CDECL*)(HostHandle record);
};

struct FindAuxObject {
  static constexpr int32_t kNumber = 136;
  using Fn = HostHandle(PN_CDECL*)(HostHandle object, int32_t type);
};

// Tags are four-character codes (FourCharCode).
struct FindAuxData {
  static constexpr int32_t kNumber = 133;
  using Fn = HostHandle(PN_CDECL*)(HostHandle object, uint32_t tag);
};

// A null owner and tag 0 make a free-standing block.
struct NewAuxData {
  static constexpr int32_t kNumber = 128;
  using Fn = HostHandle(PN_CDECL*)(HostHandle owner, uint32_t tag, int32_t size);
};

struct DeleteAuxData {
  static constexpr int32_t kNumber = 131;
  using Fn = void(PN_CDECL*)(HostHandle data, HostHandle owner);
};

struct GetTableSize {
  static constexpr int32_t kNumber = 717;
  using Fn = void(PN_CDECL*)(HostHandle table, int16_t* rows, int16_t* columns);
};

struct GetTableCellText {
  static constexpr int32_t kNumber = 722;
  using Fn = void(PN_CDECL*)(HostHandle table, const HostTableCell* cell, unsigned char* countedOut);
};

// ---- Memory, handles and resources --------------------------------------------

struct AllocateMemory {
  static constexpr int32_t kNumber = 503;
  using Fn = void*(PN_CDECL*)(uint32_t size);
};

struct FreeMemory {
  static constexpr int32_t kNumber = 504;
  using Fn = void(PN_CDECL*)(void* block);
};

struct NewHandle {
  static constexpr int32_t kNumber = 375;
  using Fn = HostMemoryHandle(PN_CDECL*)(int32_t size);
};

struct DisposeHandle {
  static constexpr int32_t kNumber = 376;
  using Fn = void(PN_CDECL*)(HostMemoryHandle handle);
};

struct GetHandleSize {
  static constexpr int32_t kNumber = 383;
  using Fn = void(PN_CDECL*)(HostMemoryHandle handle, int32_t* size);
};

struct SetHandleSize {
  static constexpr int32_t kNumber = 379;
  using Fn = int32_t(PN_CDECL*)(HostMemoryHandle handle, int32_t size);
};

struct ResizeHandle {
  static constexpr int32_t kNumber = 380;
  using Fn = void(PN_CDECL*)(HostMemoryHandle handle, int32_t size);
};

// Lock and unlock are one service, told apart by the last word: 1 locks, 0 unlocks.
struct LockOrUnlockHandle {
  static constexpr int32_t kNumber = 382;
  using Fn = void(PN_CDECL*)(HostMemoryHandle handle, int32_t lock);
};

struct GetResource {
  static constexpr int32_t kNumber = 385;
  using Fn = HostMemoryHandle(PN_CDECL*)(uint32_t type, int32_t resourceId, int32_t flag);
};

struct ReleaseResource {
  static constexpr int32_t kNumber = 386;
  using Fn = void(PN_CDECL*)(HostMemoryHandle handle);
};

struct GetResourceString {
  static constexpr int32_t kNumber = 387;
  using Fn = void(PN_CDECL*)(int32_t listId, int32_t index, unsigned char* countedOut, int32_t one, int32_t flag);
};

// ---- Numbers, strings and colours ---------------------------------------------

struct FormatLength {
  static constexpr int32_t kNumber = 57;
  using Fn = void(PN_CDECL*)(double value, unsigned char* countedOut);
};

struct ParseLength {
  static constexpr int32_t kNumber = 58;
  using Fn = int32_t(PN_CDECL*)(const unsigned char* text, double* out);
};

struct FormatAngle {
  static constexpr int32_t kNumber = 125;
  using Fn = void(PN_CDECL*)(double value, unsigned char* countedOut);
};

struct ParseAngle {
  static constexpr int32_t kNumber = 124;
  using Fn = int32_t(PN_CDECL*)(const unsigned char* text, double* out);
};

// The option is the caller's: 0 for plain numbers, 1 for values already divided by a unit preference.
struct FormatNumber {
  static constexpr int32_t kNumber = 308;
  using Fn = void(PN_CDECL*)(int32_t style, int32_t accuracy, int32_t option, double value, unsigned char* countedOut);
};

struct ParseNumber {
  static constexpr int32_t kNumber = 367;
  using Fn = int32_t(PN_CDECL*)(int32_t style, const unsigned char* text, double* out);
};

struct EqualStrings {
  static constexpr int32_t kNumber = 969;
  using Fn = int32_t(PN_CDECL*)(const char* zeroTerminatedA, const char* zeroTerminatedB, int32_t mode);
};

struct ColorIndexToRGB {
  static constexpr int32_t kNumber = 322;
  using Fn = void(PN_CDECL*)(int32_t colorIndex, HostRGBColor* out);
};

struct RGBToColorIndex {
  static constexpr int32_t kNumber = 323;
  using Fn = void(PN_CDECL*)(const HostRGBColor* color, int16_t* colorIndex);
};

struct ShowHelp {
  static constexpr int32_t kNumber = 1376;
  using Fn = int32_t(PN_CDECL*)(const char* zeroTerminatedTopic);
};

// ---- Dialogs: layouts and running ---------------------------------------------

// Answers the new dialog's ID.
struct CreateLayout {
  static constexpr int32_t kNumber = 579;
  using Fn = int32_t(PN_CDECL*)(const unsigned char* title, int32_t hasHelp, const unsigned char* okText,
                                const unsigned char* cancelText);
};

struct CreateResizableLayout {
  static constexpr int32_t kNumber = 986;
  using Fn = int32_t(PN_CDECL*)(const unsigned char* title, int32_t hasHelp, const unsigned char* okText,
                                const unsigned char* cancelText, int32_t widthResizable, int32_t heightResizable);
};

struct CreateLayoutFromRsrc {
  static constexpr int32_t kNumber = 611;
  using Fn = int32_t(PN_CDECL*)(int32_t resourceId);
};

struct VerifyLayout {
  static constexpr int32_t kNumber = 589;
  using Fn = int32_t(PN_CDECL*)(int32_t dialog);
};

// Runs the dialog modally; answers the item that closed it.
struct RunLayoutDialog {
  static constexpr int32_t kNumber = 620;
  using Fn = int32_t(PN_CDECL*)(int32_t dialog, DialogEventFn eventFunction, void* userData);
};

struct SetFirstLayoutItem {
  static constexpr int32_t kNumber = 590;
  using Fn = int32_t(PN_CDECL*)(int32_t dialog, int32_t item);
};

struct SetFirstGroupItem {
  static constexpr int32_t kNumber = 591;
  using Fn = int32_t(PN_CDECL*)(int32_t dialog, int32_t group, int32_t item);
};

struct SetRightItem {
  static constexpr int32_t kNumber = 592;
  using Fn = int32_t(PN_CDECL*)(int32_t dialog, int32_t item, int32_t rightItem, int32_t horizontalOffset,
                                int32_t verticalOffset);
};

struct SetBelowItem {
  static constexpr int32_t kNumber = 593;
  using Fn = int32_t(PN_CDECL*)(int32_t dialog, int32_t item, int32_t belowItem, int32_t horizontalOffset,
                                int32_t verticalOffset);
};

struct SetHelpText {
  static constexpr int32_t kNumber = 588;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, const unsigned char* text);
};

// Four 32-bit cells; the dialog code reads each as a short.
struct GetLayoutDialogRect {
  static constexpr int32_t kNumber = 960;
  using Fn = int32_t(PN_CDECL*)(int32_t dialog, int32_t* left, int32_t* top, int32_t* right, int32_t* bottom);
};

struct GetLayoutDialogSize {
  static constexpr int32_t kNumber = 989;
  using Fn = void(PN_CDECL*)(int32_t dialog, int16_t* width, int16_t* height);
};

struct SetLayoutDialogPosition {
  static constexpr int32_t kNumber = 959;
  using Fn = int32_t(PN_CDECL*)(int32_t dialog, int32_t x, int32_t y);
};

struct SetLayoutDialogSize {
  static constexpr int32_t kNumber = 990;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t width, int32_t height);
};

// ---- Dialogs: creating items --------------------------------------------------

struct CreateStaticText {
  static constexpr int32_t kNumber = 587;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, const unsigned char* text, int32_t width);
};

struct CreateCheckBox {
  static constexpr int32_t kNumber = 580;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, const unsigned char* text);
};

struct CreateRadioButton {
  static constexpr int32_t kNumber = 586;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, const unsigned char* text);
};

struct CreateCheckBoxGroupBox {
  static constexpr int32_t kNumber = 889;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, const unsigned char* text, int32_t hasFrame);
};

struct CreateRadioButtonGroupBox {
  static constexpr int32_t kNumber = 890;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, const unsigned char* text, int32_t hasFrame);
};

struct CreateEditText {
  static constexpr int32_t kNumber = 581;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, const unsigned char* text, int32_t width, int32_t height);
};

struct CreateEditInteger {
  static constexpr int32_t kNumber = 702;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int32_t value, int32_t width);
};

struct CreateEditReal {
  static constexpr int32_t kNumber = 703;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int32_t editType, double value, int32_t width);
};

struct CreatePulldownMenu {
  static constexpr int32_t kNumber = 584;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int32_t width);
};

struct CreateListBox {
  static constexpr int32_t kNumber = 583;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int32_t width, int32_t height);
};

struct CreateListBrowser {
  static constexpr int32_t kNumber = 912;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int32_t width, int32_t height);
};

struct CreateColorPopup {
  static constexpr int32_t kNumber = 1069;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int32_t width);
};

struct CreatePatternPopup {
  static constexpr int32_t kNumber = 1066;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item);
};

struct CreateLineStylePopup {
  static constexpr int32_t kNumber = 1058;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item);
};

struct CreateLineWeightPopup {
  static constexpr int32_t kNumber = 1061;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item);
};

struct CreateLineAttributePopup {
  static constexpr int32_t kNumber = 1063;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item);
};

// Kinds: 2 colour button, 3 slider (data: its value), 8 marker pop-up.
struct CreateControl {
  static constexpr int32_t kNumber = 597;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int32_t kind, const unsigned char* text, int32_t data);
};

// ---- Dialogs: item values -----------------------------------------------------

// The item may be the dialog's own ID: the text is then its title.
struct GetItemText {
  static constexpr int32_t kNumber = 599;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, unsigned char* countedOut);
};

struct SetItemText {
  static constexpr int32_t kNumber = 598;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, const unsigned char* text);
};

// Texts longer than 255 characters, zero-terminated in a memory block.
struct GetItemTextHandle {
  static constexpr int32_t kNumber = 840;
  using Fn = HostMemoryHandle(PN_CDECL*)(int32_t dialog, int32_t item);
};

// Planora copies the text: the caller disposes of its handle afterwards.
struct SetItemTextHandle {
  static constexpr int32_t kNumber = 845;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, HostMemoryHandle text);
};

struct GetBooleanItem {
  static constexpr int32_t kNumber = 602;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, uint8_t* out);
};

struct SetBooleanItem {
  static constexpr int32_t kNumber = 600;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int32_t value);
};

struct GetEditInteger {
  static constexpr int32_t kNumber = 704;
  using Fn = int32_t(PN_CDECL*)(int32_t dialog, int32_t item, int32_t* out);
};

struct SetEditInteger {
  static constexpr int32_t kNumber = 706;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int32_t value);
};

struct GetEditReal {
  static constexpr int32_t kNumber = 705;
  using Fn = int32_t(PN_CDECL*)(int32_t dialog, int32_t item, int32_t editType, double* out);
};

struct SetEditReal {
  static constexpr int32_t kNumber = 707;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int32_t editType, double value);
};

struct GetSliderValue {
  static constexpr int32_t kNumber = 613;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int32_t* out);
};

struct SetSliderValue {
  static constexpr int32_t kNumber = 612;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int32_t value);
};

struct GetColorButton {
  static constexpr int32_t kNumber = 831;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, HostRGBColor* out);
};

struct SetColorButton {
  static constexpr int32_t kNumber = 832;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, const HostRGBColor* color);
};

// Item 1 is the OK button, 2 the Cancel button.
struct EnableItem {
  static constexpr int32_t kNumber = 601;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int32_t enable);
};

struct ShowItem {
  static constexpr int32_t kNumber = 981;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int32_t show);
};

// ---- Dialogs: choices and pop-ups ---------------------------------------------

struct AddChoice {
  static constexpr int32_t kNumber = 603;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, const unsigned char* text, int32_t index);
};

struct RemoveChoice {
  static constexpr int32_t kNumber = 604;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int32_t index);
};

struct RemoveAllChoices {
  static constexpr int32_t kNumber = 838;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item);
};

struct GetChoiceCount {
  static constexpr int32_t kNumber = 609;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int16_t* out);
};

// -1: nothing selected.
struct GetSelectedChoice {
  static constexpr int32_t kNumber = 607;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int16_t* index);
};

struct SelectChoice {
  static constexpr int32_t kNumber = 606;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int32_t index, int32_t select);
};

struct GetColorPopupChoice {
  static constexpr int32_t kNumber = 1071;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int16_t* colorIndex);
};

struct SetColorPopupChoice {
  static constexpr int32_t kNumber = 1070;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int32_t colorIndex);
};

struct GetPatternPopupChoice {
  static constexpr int32_t kNumber = 1068;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int16_t* pattern, int16_t* foregroundColorIndex,
                             int16_t* backgroundColorIndex);
};

struct SetPatternPopupChoice {
  static constexpr int32_t kNumber = 1067;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int32_t pattern, int32_t foregroundColorIndex,
                             int32_t backgroundColorIndex);
};

struct GetLineStyleChoice {
  static constexpr int32_t kNumber = 1060;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int16_t* style);
};

struct SetLineStyleChoice {
  static constexpr int32_t kNumber = 1059;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int32_t style);
};

struct GetLineWeightChoice {
  static constexpr int32_t kNumber = 1057;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int16_t* weight);
};

struct SetLineWeightChoice {
  static constexpr int32_t kNumber = 1062;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int32_t weight);
};

struct GetLineAttributes {
  static constexpr int32_t kNumber = 1065;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int16_t* style, int16_t* weight);
};

struct SetLineAttributes {
  static constexpr int32_t kNumber = 1064;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int32_t style, int32_t weight);
};

// The fields of a marker description in order: style, byte, double, double, byte, double.
struct GetMarkerPopupValue {
  static constexpr int32_t kNumber = 1074;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int16_t* style, uint8_t* byteA, double* realA, double* realB,
                             uint8_t* byteB, double* realC);
};

struct SetMarkerPopupValue {
  static constexpr int32_t kNumber = 1073;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int32_t style, uint8_t byteA, double realA, double realB,
                             uint8_t byteB, double realC);
};

// ---- Dialogs: list browsers ---------------------------------------------------

// Answers the column (a short).
struct InsertLBColumn {
  static constexpr int32_t kNumber = 913;
  using Fn = int32_t(PN_CDECL*)(int32_t dialog, int32_t item, int32_t index, const unsigned char* title, int32_t width);
};

struct SelectLBItems {
  static constexpr int32_t kNumber = 958;
  using Fn = int32_t(PN_CDECL*)(int32_t dialog, int32_t item, int32_t firstRow, int32_t lastRow, int32_t select);
};

struct GetLBColumnCount {
  static constexpr int32_t kNumber = 917;
  using Fn = int32_t(PN_CDECL*)(int32_t dialog, int32_t item);
};

// Answers the row (a short).
struct InsertLBItem {
  static constexpr int32_t kNumber = 918;
  using Fn = int32_t(PN_CDECL*)(int32_t dialog, int32_t item, int32_t index, const unsigned char* text);
};

// Answers a short; -1 when the list has no rows to count.
struct GetLBItemCount {
  static constexpr int32_t kNumber = 920;
  using Fn = int32_t(PN_CDECL*)(int32_t dialog, int32_t item);
};

struct DeleteLBItem {
  static constexpr int32_t kNumber = 919;
  using Fn = int32_t(PN_CDECL*)(int32_t dialog, int32_t item, int32_t row);
};

struct DeleteAllLBItems {
  static constexpr int32_t kNumber = 1090;
  using Fn = int32_t(PN_CDECL*)(int32_t dialog, int32_t item);
};

struct GetLBItemInfo {
  static constexpr int32_t kNumber = 922;
  using Fn = int32_t(PN_CDECL*)(int32_t dialog, int32_t item, int32_t row, int32_t column, unsigned char* countedOut,
                                int32_t* imageIndex);
};

struct SetLBItemInfo {
  static constexpr int32_t kNumber = 921;
  using Fn = int32_t(PN_CDECL*)(int32_t dialog, int32_t item, int32_t row, int32_t column, const unsigned char* text,
                                int32_t imageIndex);
};

struct IsLBItemSelected {
  static constexpr int32_t kNumber = 940;
  using Fn = int32_t(PN_CDECL*)(int32_t dialog, int32_t item, int32_t row);
};

// The list-browser event being handled.
struct GetLBEventInfo {
  static constexpr int32_t kNumber = 1115;
  using Fn = int32_t(PN_CDECL*)(int32_t dialog, int32_t item, int32_t* eventType, int32_t* row, int32_t* column);
};

struct RefreshLB {
  static constexpr int32_t kNumber = 1050;
  using Fn = int32_t(PN_CDECL*)(int32_t dialog, int32_t item);
};

// A list-browser setting, sent with 1 before its columns are inserted.
struct Selector934 {
  static constexpr int32_t kNumber = 934;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int32_t value);
};

// A list-browser setting, sent with 1 after its columns are inserted.
struct Selector1075 {
  static constexpr int32_t kNumber = 1075;
  using Fn = int32_t(PN_CDECL*)(int32_t dialog, int32_t item, int32_t value);
};

// A column setting.
struct Selector931 {
  static constexpr int32_t kNumber = 931;
  using Fn = int32_t(PN_CDECL*)(int32_t dialog, int32_t item, int32_t column, int32_t value);
};

// A column setting.
struct Selector997 {
  static constexpr int32_t kNumber = 997;
  using Fn = void(PN_CDECL*)(int32_t dialog, int32_t item, int32_t column, int32_t value);
};

// A column operation.
struct Selector1116 {
  static constexpr int32_t kNumber = 1116;
  using Fn = int32_t(PN_CDECL*)(int32_t dialog, int32_t item, int32_t column);
};

// ---- Alerts -------------------------------------------------------------------

struct AlertCritical {
  static constexpr int32_t kNumber = 995;
  using Fn = void(PN_CDECL*)(const unsigned char* text, const unsigned char* advice);
};

// Ends with three empty counted strings.
struct AlertInform {
  static constexpr int32_t kNumber = 991;
  using Fn = void(PN_CDECL*)(const unsigned char* text, const unsigned char* advice, int32_t flag,
                             const unsigned char* emptyA, const unsigned char* emptyB, const unsigned char* emptyC);
};

// Ends with three empty counted strings; answers a short 0 to 3, the button chosen.
struct AlertQuestion {
  static constexpr int32_t kNumber = 993;
  using Fn = int32_t(PN_CDECL*)(const unsigned char* text, const unsigned char* advice, int32_t defaultButton,
                                const unsigned char* okText, const unsigned char* cancelText,
                                const unsigned char* customTextA, const unsigned char* customTextB,
                                const unsigned char* emptyA, const unsigned char* emptyB, const unsigned char* emptyC);
};

// ---- Module identity and messages ---------------------------------------------

// The ID of the module that Planora is calling.
struct GetPluginId {
  static constexpr int32_t kNumber = 277;
  using Fn = int32_t(PN_CDECL*)();
};

// From registration on, Planora calls the module with a message action whenever the
// message (a four-character code, first character most significant) occurs.
struct RegisterNotification {
  static constexpr int32_t kNumber = 278;
  using Fn = int32_t(PN_CDECL*)(int32_t pluginId, int32_t message);
};

struct UnregisterNotification {
  static constexpr int32_t kNumber = 279;
  using Fn = void(PN_CDECL*)(int32_t pluginId, int32_t message);
};

// ---- Routines of routine libraries --------------------------------------------

// Runs the routine of that name in its library; answers one byte, 1 when it ran.
struct CallLibraryRoutine {
  static constexpr int32_t kNumber = 667;
  using Fn = int32_t(PN_CDECL*)(const unsigned char* routineName, LibraryParameterBlock* parameters, int32_t minusOne);
};

}  // namespace Planora::Services
