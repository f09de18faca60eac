// The contract's check: every wrapper, called with distinct sentinel arguments, reaches
// its own service number with exactly those arguments in order, trailing constants
// included, and hands back the service's answer by the rule of its result type. With
// the service missing, it answers zero and calls nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "PNFC/Host/HostServices.h"
#include "PNFC/Host/HostToolServices.h"
#include "planora/contract/Services.h"
#include "planora/contract/ToolServices.h"
#include "planora/standin/Host.h"
#include "planora/standin/RecordingStub.h"

namespace {

namespace Svc = Planora::Services;
using Planora::HostHandle;
using Planora::HostMemoryHandle;
using standin::RecordedValue;

// ---- Sentinel arguments ----------------------------------------------------------------

// Integers wider than 16 bits, so that a narrowed argument shows.
constexpr int32_t kDialog = 100001;
// Each integer sentinel differs from every other, so an argument passed in the wrong slot shows up
// as a mismatch, and not only one that is dropped or narrowed.
constexpr int32_t kItem = 100002;
constexpr int32_t kA = 100003;
// Negative, so a wrapper that passes this value through an unsigned or zero-extended type is
// recorded as a large positive number instead of -100004.
constexpr int32_t kB = -100004;
constexpr int32_t kC = 100005;
constexpr int32_t kD = 100006;
// Both bytes have the high bit set, and the rows expect them as I(0xAB) and I(0xCD). A byte that
// is sign-extended on its way to the service would be recorded as a negative number and fail the
// match.
constexpr uint8_t kByteA = 0xAB;
constexpr uint8_t kByteB = 0xCD;
// kX and kY are exact in binary, so comparing recorded doubles for equality is reliable. kZ lies
// far beyond the range of float, so a wrapper that passes a double through a float would not
// reproduce it.
constexpr double kX = 1.5;
constexpr double kY = -2.25;
constexpr double kZ = 3.125e200;
// Rows that pass this tag expect the service to receive the integer 0x4C444F44. The tag therefore
// travels as its packed 32-bit value and not as a pointer to characters.
constexpr uint32_t kTag = Planora::FourCharCode("LDOD");
// Above the largest int32_t, so that a signed size would show.
constexpr uint32_t kLargeSize = 0x80000001u;

// Handles are opaque to the wrappers; these are never dereferenced.
HostHandle FakeHandle(uintptr_t value) { return reinterpret_cast<HostHandle>(value); }
// Two different addresses, so that wrappers taking two objects, such as move-to-layer or reorder,
// cannot swap them unnoticed.
const HostHandle kObject = FakeHandle(0x1010);
const HostHandle kOther = FakeHandle(0x2020);
// kMemory has its own address, distinct from every object handle, so a memory-handle argument is
// never mistaken for kObject or kOther.
const HostMemoryHandle kMemory = reinterpret_cast<HostMemoryHandle>(uintptr_t{0x3030});
// FakeHandle's result converts to void* here, which gives FreeMemory a block address distinct from
// all the handles.
void* const kBlock = FakeHandle(0x4040);

// Inputs: distinct objects, so that their addresses tell the arguments apart.
struct Inputs {
  // Counted strings: the first byte holds the length, for example 5 followed by the five letters
  // of alpha. The rows compare only their addresses, but each wrapper still receives a well-formed
  // string.
  unsigned char textA[6] = {5, 'a', 'l', 'p', 'h', 'a'};
  unsigned char textB[5] = {4, 'b', 'e', 't', 'a'};
  unsigned char textC[6] = {5, 'g', 'a', 'm', 'm', 'a'};
  unsigned char textD[6] = {5, 'd', 'e', 'l', 't', 'a'};
  unsigned char textE[8] = {7, 'e', 'p', 's', 'i', 'l', 'o', 'n'};
  unsigned char textF[5] = {4, 'z', 'e', 't', 'a'};
  // Zero-terminated texts, for the wrappers that take ordinary C strings rather than counted ones.
  char zeroTerminatedA[6] = "alpha";
  char zeroTerminatedB[5] = "beta";
  // Only the address of each of these members is compared; the values merely give the inputs
  // defined contents.
  Planora::HostRect rect{4, 1, 2, 3};
  Planora::HostMatrix matrix{};
  Planora::HostPoint2D point{1, 2};
  Planora::HostPoint2D point2{3, 4};
  Planora::HostPoint3D point3{1, 2, 3};
  Planora::HostRGBColor color{1, 2, 3};
  Planora::HostTableCell cell{1, 2};
  // Source for the wrappers that take a pointer to one input double.
  double real = 0;
  // Zero-initialised parameter block; only its address reaches the library-routine service.
  Planora::LibraryParameterBlock block{};
};
// A single global instance. The expected pointers in the catalogue and the calls made by the row
// lambdas both name these same members, so their addresses agree.
Inputs gIn;

// Outputs: preset to a pattern before every call; a missing service must leave it.
struct Outputs {
  // Room for a counted string of up to 255 characters plus its length byte; every wrapper that
  // hands back text writes here.
  unsigned char counted[256];
  Planora::HostRect rect;
  Planora::HostMatrix matrix;
  Planora::HostPoint2D point;
  Planora::HostPoint2D point2;
  Planora::HostPoint3D point3;
  Planora::HostRGBColor color;
  // Output slot for wrappers that hand back a handle through a pointer; RotateObject and
  // RunLayoutDialog also use its address.
  HostHandle handle;
  // Each array is as long as the largest number of outputs of that type any single row uses: three
  // shorts for the pattern pop-up, four ints for the layout dialog rectangle, six bytes for the
  // version, four reals for the arc data.
  int16_t shorts[3];
  int32_t ints[4];
  uint8_t bytes[6];
  double reals[4];
};
// Global for the same reason as gIn: the expected argument addresses and the wrapper calls must
// name the same storage.
Outputs gOut;
// A non-zero pattern, so a wrapper that clears its outputs when the service is missing is caught
// as surely as one that fills them.
constexpr unsigned char kPresetByte = 0xA5;

// Fills every byte of gOut, padding included. This lets OutputsAreAsPreset compare the whole
// object with memcmp instead of member by member.
void PresetOutputs() { std::memset(static_cast<void*>(&gOut), kPresetByte, sizeof gOut); }

// Compares gOut byte for byte with a freshly preset copy. Any byte a wrapper wrote, even into an
// array element no row expects it to use, makes this return false.
bool OutputsAreAsPreset() {
  // Left uninitialised on purpose, because the memset on the next line overwrites every byte,
  // padding included.
  Outputs preset;
  std::memset(static_cast<void*>(&preset), kPresetByte, sizeof preset);
  return std::memcmp(&preset, &gOut, sizeof gOut) == 0;
}

// An event handler with the signature RunLayoutDialog expects. The rows use it only for its
// address as the handler argument, and its empty body means nothing follows if the stub ever calls
// it.
void PN_CDECL IgnoreDialogEvent(int32_t, int32_t*, intptr_t, void*) {}

// ---- Expected arguments ----------------------------------------------------------------

// One argument as the service must receive it: a recorded value, or (for the texts
// that alerts append) any pointer to an empty counted string.
struct ExpectedArgument {
  // The exact value the stub must record for this argument; it is ignored when the flag below is
  // set.
  RecordedValue value;
  // When true, any non-null pointer whose first byte, the count, is zero matches. This covers the
  // blank texts that alert wrappers add after their caller's arguments.
  bool anyEmptyCountedString = false;
};

// Every integer sentinel is widened to int64_t, so an int32_t, a byte or a bool true (expected as
// I(1)) is matched by value against what the stub recorded. A bool argument therefore matches only
// if the stub recorded exactly 0 or 1.
ExpectedArgument I(int64_t value) { return {RecordedValue{value}}; }
ExpectedArgument D(double value) { return {RecordedValue{value}}; }
// Matches a recorded pointer argument by address alone; the pointed-to data is never compared.
ExpectedArgument P(const void* address) { return {RecordedValue{address}}; }
// The recorded value inside is a placeholder that Matches never reads, because the flag is set.
const ExpectedArgument kEmptyText{RecordedValue{int64_t{0}}, true};

std::string Describe(const ExpectedArgument& argument) {
  // Used in failure messages, so a blank-text slot prints as a description rather than as its
  // placeholder zero.
  return argument.anyEmptyCountedString ? "<empty counted string>" : standin::Describe(argument.value);
}

// ---- Results -----------------------------------------------------------------------------

enum class ResultKind { kNone, kBool, kShort, kInt, kByte, kPointer };

// One trial of a wrapper: the value the stub answers with, and the value the wrapper must hand
// back once Widen has converted it to int64_t.
struct AnswerCase {
  // The stub's answer, converted to the service's result type by Install.
  int64_t answer;    // what the service returns
  // Compared with Widen's result, so a bool must come back as 0 or 1 and a pointer as its address.
  int64_t expected;  // what the wrapper must hand back
};

// Each result type with answers that show its rule: bools from the low byte, shorts from
// the low 16 bits, the library routine's byte from the low byte, everything else whole.
std::vector<AnswerCase> AnswerCases(ResultKind kind) {
  // On 64-bit targets this address has bits above bit 31, so a wrapper that passes the pointer
  // through a 32-bit integer hands back a different value. On 32-bit targets it still fits in a
  // pointer.
  const int64_t wideAddress = sizeof(void*) == 8 ? int64_t{0x7654321ABCD0} : int64_t{0x4321ABC0};
  // Each answer pair is built so that a wrong narrowing gives a different expected value, not
  // merely the same number.
  switch (kind) {
    case ResultKind::kNone:
      // Services with no result: Widen answers 0 after the call, so this single case only drives
      // the call and the argument check.
      return {{0, 0}};
    case ResultKind::kBool:
      // 0x100 has a zero low byte, so a wrapper that tested the whole answer for non-zero would
      // return 1 instead of 0. 0x101 checks that a set low byte gives 1.
      return {{0x100, 0}, {0x101, 1}};
    case ResultKind::kShort:
      // 0x12345 keeps its low 16 bits, 0x2345. 0x1FFFF has low 16 bits 0xFFFF, which must come
      // back as -1, so the wrapper's short has to be signed and then sign-extended by Widen.
      return {{0x12345, 0x2345}, {0x1FFFF, -1}};
    case ResultKind::kInt:
      // Whole 32-bit values, one of them negative, so a wrapper that narrows or loses the sign of
      // its int result is caught.
      return {{0x12345678, 0x12345678}, {-7, -7}};
    case ResultKind::kByte:
      // 0x201 keeps its low byte, 1. 0x1FE must come back as 0xFE (254), not -2, so the library
      // routine's byte has to be unsigned.
      return {{0x201, 1}, {0x1FE, 0xFE}};
    case ResultKind::kPointer:
      // Pointers come back whole; the small second address checks a value with no high bits set.
      return {{wideAddress, wideAddress}, {0x5A50, 0x5A50}};
  }
  // Reached only if kind holds a value outside the enumeration. It gives the function a return on
  // every path, and the empty list would make the loop over answer cases run no trials.
  return {};
}

// Extracts a service's result type from its function-pointer type. Only the specialization below
// is defined, so a Fn of any other shape fails to compile.
template <class Fn>
struct ServiceResultOf;
// Matches function pointers with the PN_CDECL calling convention and any parameter list, and keeps
// only the result type.
template <class Result, class... Args>
struct ServiceResultOf<Result(PN_CDECL*)(Args...)> {
  using Type = Result;
};

// Installs the recording stub of Service, answering `answer` in the service's result type.
template <class Service>
void Install(standin::Host& host, int64_t answer) {
  using Result = typename ServiceResultOf<typename Service::Fn>::Type;
  // A void service gets a stub with no answer. For a pointer result the 64-bit answer is turned
  // into an address through intptr_t. Any other result type is reached by static_cast, so the
  // narrowing rule under test is whatever the wrapper applies on top of the service's own type.
  if constexpr (std::is_void_v<Result>)
    standin::InstallRecordingStub<Service>(host);
  else if constexpr (std::is_pointer_v<Result>)
    standin::InstallRecordingStub<Service>(host, reinterpret_cast<Result>(static_cast<intptr_t>(answer)));
  else
    standin::InstallRecordingStub<Service>(host, static_cast<Result>(answer));
}

// Calls a wrapper and widens what it hands back: bools to 0 or 1, pointers to their address.
template <class Call>
int64_t Widen(Call call) {
  using Result = std::invoke_result_t<Call>;
  // A void wrapper is still called, so its service call is recorded, and it reports 0; this is
  // what the kNone answer case and the missing-service test expect.
  if constexpr (std::is_void_v<Result>) {
    call();
    return 0;
  } else if constexpr (std::is_pointer_v<Result>) {
    // Goes through intptr_t so the address is kept whole and sign handling matches how Install
    // built the pointer.
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(call()));
  } else {
    // A bool becomes 0 or 1, a signed short keeps its sign (0xFFFF as -1), and an unsigned byte
    // stays between 0 and 255.
    return static_cast<int64_t>(call());
  }
}

// ---- The table ---------------------------------------------------------------------------

// The callback handed to every wrapper; gHostCallback is set to a different record.
HostCallback gWrapperCallback = nullptr;

// One wrapper under test: the service it must reach, how to answer for it, how to call it, and
// what the service must receive.
struct Row {
  // The wrapper's name as text, used only in SCOPED_TRACE so failures name the row.
  const char* wrapper;
  // The service number the stub must record. Two rows share 382, lock and unlock, and differ only
  // in the trailing constant they expect.
  int32_t number;
  // Picks the answer cases from AnswerCases for this wrapper's result type.
  ResultKind result;
  // Install<Trait> for the row's service; it is called before each trial so the stub answers with
  // the trial's value.
  void (*install)(standin::Host&, int64_t answer);
  // A plain function pointer, so the lambdas that ROW builds must be captureless. That is why they
  // reach the sentinels only through globals and gWrapperCallback.
  int64_t (*call)();
  // The arguments in the order the service must receive them. Beyond the caller's own arguments
  // they include any constants the wrapper adds, such as I(1), I(0) or the three blank texts of
  // the alerts.
  std::vector<ExpectedArgument> arguments;
};

// clang-format off
#define WRAPPER_ARGUMENTS(...) __VA_OPT__(, ) __VA_ARGS__

// ROW(service number, wrapper, service trait, result kind, (sentinel arguments), expected arguments...)
#define ROW(Number, Wrapper, Trait, Kind, CallArguments, ...)                                           \
  Row {                                                                                                 \
    #Wrapper, Number, ResultKind::Kind, &Install<Svc::Trait>,                                           \
        [] { return Widen([] { return Wrapper(gWrapperCallback WRAPPER_ARGUMENTS CallArguments); }); }, \
    { __VA_ARGS__ }                                                                                     \
  }
// clang-format on

const std::vector<Row>& Catalogue() {
  // Built once on first use; P(...) captures the fixed addresses of gIn and gOut members at that
  // moment. Each row lists the caller's sentinels in parentheses and then the service's expected
  // arguments, which can be longer. For example, GetEntityMatrix is called with two arguments but
  // the service must see a trailing 1, and AllocateMemory's 0x80000001 must arrive as 2147483649,
  // unsigned and not negative.
  static const std::vector<Row> rows = {
      // Preferences and settings
      ROW(290, HostGetPreference, GetPreference, kBool, (kA, gOut.bytes), I(kA), P(gOut.bytes), I(1)),
      ROW(291, HostSetPreference, SetPreference, kBool, (kA, &gIn.real), I(kA), P(&gIn.real), I(1)),
      ROW(1010, HostGetSavedSetting, GetSavedSetting, kBool, (gIn.textA, gIn.textB, gOut.counted), P(gIn.textA),
          P(gIn.textB), P(gOut.counted)),
      ROW(1009, HostSetSavedSetting, SetSavedSetting, kNone, (gIn.textA, gIn.textB, gIn.textC), P(gIn.textA),
          P(gIn.textB), P(gIn.textC)),
      ROW(280, HostGetVersion, GetVersion, kNone,
          (&gOut.bytes[0], &gOut.bytes[1], &gOut.bytes[2], &gOut.bytes[3], &gOut.bytes[4], &gOut.bytes[5]),
          P(&gOut.bytes[0]), P(&gOut.bytes[1]), P(&gOut.bytes[2]), P(&gOut.bytes[3]), P(&gOut.bytes[4]),
          P(&gOut.bytes[5])),

      // Objects, geometry and layers
      ROW(0, HostGetObjectBounds, GetObjectBounds, kBool, (kObject, &gOut.rect), P(kObject), P(&gOut.rect)),
      ROW(8, HostSetObjectBounds, SetObjectBounds, kNone, (kObject, &gIn.rect), P(kObject), P(&gIn.rect)),
      ROW(297, HostGetEntityMatrix, GetEntityMatrix, kNone, (kObject, &gOut.matrix), P(kObject), P(&gOut.matrix), I(1)),
      ROW(298, HostSetEntityMatrix, SetEntityMatrix, kNone, (kObject, &gIn.matrix), P(kObject), P(&gIn.matrix), I(1)),
      ROW(151, HostMoveObject, MoveObject, kNone, (kObject, kX, kY), P(kObject), D(kX), D(kY)),
      ROW(152, HostMoveObject3D, MoveObject3D, kNone, (kObject, kX, kY, kZ), P(kObject), D(kX), D(kY), D(kZ)),
      ROW(156, HostRotateObject, RotateObject, kNone, (&gOut.handle, &gIn.point, kX), P(&gOut.handle), P(&gIn.point),
          D(kX)),
      ROW(12, HostAddVertex, AddVertex, kNone, (kObject, &gIn.point, kA, kX, kB), P(kObject), P(&gIn.point), I(kA),
          D(kX), I(kB)),
      ROW(72, HostGetVertexCount, GetVertexCount, kShort, (kObject), P(kObject)),
      ROW(68, HostGetVertex, GetVertex, kNone, (kObject, kA, &gOut.point, &gOut.ints[0], &gOut.reals[0]), P(kObject),
          I(kA), P(&gOut.point), P(&gOut.ints[0]), P(&gOut.reals[0])),
      ROW(85, HostSetVertex, SetVertex, kNone, (kObject, kA, &gIn.point, kB, kX, kC), P(kObject), I(kA), P(&gIn.point),
          I(kB), D(kX), I(kC)),
      ROW(190, HostSetPolygonClosed, SetPolygonClosed, kNone, (kObject, true), P(kObject), I(1)),
      ROW(224, HostGetArcData, GetArcData, kNone,
          (kObject, &gOut.reals[0], &gOut.reals[1], &gOut.point, &gOut.reals[2], &gOut.reals[3]), P(kObject),
          P(&gOut.reals[0]), P(&gOut.reals[1]), P(&gOut.point), P(&gOut.reals[2]), P(&gOut.reals[3])),
      ROW(225, HostSetArcAngles, SetArcAngles, kNone, (kObject, kX, kY), P(kObject), D(kX), D(kY)),
      ROW(120, HostGetLineEndpoints, GetLineEndpoints, kNone, (kObject, &gOut.point, &gOut.point2), P(kObject),
          P(&gOut.point), P(&gOut.point2)),
      ROW(121, HostSetLineEndpoints, SetLineEndpoints, kNone, (kObject, &gIn.point, &gIn.point2), P(kObject),
          P(&gIn.point), P(&gIn.point2)),
      ROW(315, HostGetLocusPoint, GetLocusPoint, kNone, (kObject, &gOut.point), P(kObject), P(&gOut.point)),
      ROW(318, HostSetLocusPoint, SetLocusPoint, kNone, (kObject, &gIn.point), P(kObject), P(&gIn.point)),
      ROW(316, HostGetLocus3DPoint, GetLocus3DPoint, kNone, (kObject, &gOut.point3), P(kObject), P(&gOut.point3), I(1)),
      ROW(317, HostSetLocus3DPoint, SetLocus3DPoint, kNone, (kObject, &gIn.point3), P(kObject), P(&gIn.point3), I(1)),
      ROW(15, HostCreateArc, CreateArc, kPointer, (&gIn.rect, kX, kY), P(&gIn.rect), D(kX), D(kY)),
      ROW(17, HostCreateLine, CreateLine, kPointer, (&gIn.point, &gIn.point2), P(&gIn.point), P(&gIn.point2)),
      ROW(20, HostCreatePolygon, CreatePolygon, kPointer, ()),
      ROW(265, HostCreateText, CreateText, kPointer, (gIn.textA, &gIn.point, kA, kX), P(gIn.textA), P(&gIn.point),
          I(kA), D(kX)),
      ROW(371, HostCreateParametric, CreateParametric, kPointer, (gIn.textA, &gIn.point, kX), P(gIn.textA),
          P(&gIn.point), D(kX), I(1)),
      ROW(372, HostSelector372, Selector372, kNone, (gIn.textA, kA), P(gIn.textA), I(kA)),
      ROW(108, HostGetObjectName, GetObjectName, kNone, (kObject, gOut.counted), P(kObject), P(gOut.counted)),
      ROW(109, HostSetObjectName, SetObjectName, kNone, (kObject, gIn.textA), P(kObject), P(gIn.textA)),
      ROW(201, HostGetObjectByName, GetObjectByName, kPointer, (gIn.textA), P(gIn.textA)),
      ROW(7, HostSetObjectSelected, SetObjectSelected, kNone, (kObject, true), P(kObject), I(1)),
      ROW(29, HostDeselectAll, DeselectAll, kNone, ()),
      ROW(87, HostSelector87, Selector87, kNone, (kObject, kA), P(kObject), I(kA)),
      ROW(81, HostDeleteObject, DeleteObject, kNone, (kObject, kA), P(kObject), I(kA)),
      ROW(113, HostMoveObjectToLayer, MoveObjectToLayer, kNone, (kObject, kOther), P(kObject), P(kOther)),
      ROW(111, HostReorderObject, ReorderObject, kNone, (kObject, kOther), P(kObject), P(kOther)),
      ROW(79, HostFirstMemberObject, FirstMemberObject, kPointer, (kObject), P(kObject)),
      ROW(77, HostNextObject, NextObject, kPointer, (kObject), P(kObject)),
      ROW(112, HostGetParent, GetParent, kPointer, (kObject), P(kObject)),
      ROW(835, HostGetAuxOwner, GetAuxOwner, kPointer, (kObject), P(kObject)),
      ROW(137, HostFindObjectOfType, FindObjectOfType, kPointer, (kObject, kA), P(kObject), I(kA)),
      ROW(203, HostGetActiveLayer, GetActiveLayer, kPointer, ()),
      ROW(153, HostResetObject, ResetObject, kNone, (kObject), P(kObject)),
      ROW(771, HostSetParameterVisible, SetParameterVisible, kNone, (kObject, kA, true), P(kObject), I(kA), I(1)),
      ROW(772, HostSetParameterEnabled, SetParameterEnabled, kNone, (kObject, kA, true), P(kObject), I(kA), I(1)),
      ROW(1097, HostSetParameterFlag, SetParameterFlag, kBool, (kObject, kA, true), P(kObject), I(kA), I(1)),
      ROW(305, HostSelector305, Selector305, kShort, (kObject), P(kObject)),
      ROW(344, HostSelector344, Selector344, kPointer, (kObject, kA), P(kObject), I(kA)),
      ROW(326, HostCallService, CallService, kBool, (kA, &gIn.real, &gOut.reals[0]), I(kA), P(&gIn.real),
          P(&gOut.reals[0]), I(1)),
      ROW(174, HostEnableUpdates, EnableUpdates, kNone, (true), I(1)),
      ROW(171, HostInvalidateRect, InvalidateRect, kNone, (&gOut.rect), P(&gOut.rect)),
      ROW(176, HostRedrawRect, RedrawRect, kNone, (&gOut.rect), P(&gOut.rect)),

      // Records and auxiliary data
      ROW(127, HostGetRecordFormat, GetRecordFormat, kPointer, (kObject), P(kObject)),
      ROW(136, HostFindAuxObject, FindAuxObject, kPointer, (kObject, kA), P(kObject), I(kA)),
      ROW(133, HostFindAuxData, FindAuxData, kPointer, (kObject, kTag), P(kObject), I(0x4C444F44)),
      ROW(128, HostNewAuxData, NewAuxData, kPointer, (kObject, kTag, kA), P(kObject), I(0x4C444F44), I(kA)),
      ROW(131, HostDeleteAuxData, DeleteAuxData, kNone, (kObject, kOther), P(kObject), P(kOther)),
      ROW(717, HostGetTableSize, GetTableSize, kNone, (kObject, &gOut.shorts[0], &gOut.shorts[1]), P(kObject),
          P(&gOut.shorts[0]), P(&gOut.shorts[1])),
      ROW(722, HostGetTableCellText, GetTableCellText, kNone, (kObject, &gIn.cell, gOut.counted), P(kObject),
          P(&gIn.cell), P(gOut.counted)),

      // Memory, handles and resources
      ROW(503, HostAllocateMemory, AllocateMemory, kPointer, (kLargeSize), I(2147483649)),
      ROW(504, HostFreeMemory, FreeMemory, kNone, (kBlock), P(kBlock)),
      ROW(375, HostNewHandle, NewHandle, kPointer, (kA), I(kA)),
      ROW(376, HostDisposeHandle, DisposeHandle, kNone, (kMemory), P(kMemory)),
      ROW(383, HostGetHandleSize, GetHandleSize, kNone, (kMemory, &gOut.ints[0]), P(kMemory), P(&gOut.ints[0])),
      ROW(379, HostSetHandleSize, SetHandleSize, kBool, (kMemory, kA), P(kMemory), I(kA)),
      ROW(380, HostResizeHandle, ResizeHandle, kNone, (kMemory, kA), P(kMemory), I(kA)),
      ROW(382, HostLockHandle, LockOrUnlockHandle, kNone, (kMemory), P(kMemory), I(1)),
      ROW(382, HostUnlockHandle, LockOrUnlockHandle, kNone, (kMemory), P(kMemory), I(0)),
      ROW(385, HostGetResource, GetResource, kPointer, (kTag, kA, kB), I(0x4C444F44), I(kA), I(kB)),
      ROW(386, HostReleaseResource, ReleaseResource, kNone, (kMemory), P(kMemory)),
      ROW(387, HostGetResourceString, GetResourceString, kNone, (kA, kB, gOut.counted, kC, kD), I(kA), I(kB),
          P(gOut.counted), I(kC), I(kD)),

      // Numbers, strings and colours
      ROW(57, HostFormatLength, FormatLength, kNone, (kX, gOut.counted), D(kX), P(gOut.counted)),
      ROW(58, HostParseLength, ParseLength, kBool, (gIn.textA, &gOut.reals[0]), P(gIn.textA), P(&gOut.reals[0])),
      ROW(125, HostFormatAngle, FormatAngle, kNone, (kX, gOut.counted), D(kX), P(gOut.counted)),
      ROW(124, HostParseAngle, ParseAngle, kBool, (gIn.textA, &gOut.reals[0]), P(gIn.textA), P(&gOut.reals[0])),
      ROW(308, HostFormatNumber, FormatNumber, kNone, (kA, kB, kC, kX, gOut.counted), I(kA), I(kB), I(kC), D(kX),
          P(gOut.counted)),
      ROW(367, HostParseNumber, ParseNumber, kBool, (kA, gIn.textA, &gOut.reals[0]), I(kA), P(gIn.textA),
          P(&gOut.reals[0])),
      ROW(969, HostEqualStrings, EqualStrings, kBool, (gIn.zeroTerminatedA, gIn.zeroTerminatedB, kA),
          P(gIn.zeroTerminatedA), P(gIn.zeroTerminatedB), I(kA)),
      ROW(322, HostColorIndexToRGB, ColorIndexToRGB, kNone, (kA, &gOut.color), I(kA), P(&gOut.color)),
      ROW(323, HostRGBToColorIndex, RGBToColorIndex, kNone, (&gIn.color, &gOut.shorts[0]), P(&gIn.color),
          P(&gOut.shorts[0])),
      ROW(1376, HostShowHelp, ShowHelp, kBool, (gIn.zeroTerminatedA), P(gIn.zeroTerminatedA)),

      // Dialogs: layouts and running
      ROW(579, HostCreateLayout, CreateLayout, kInt, (gIn.textA, true, gIn.textB, gIn.textC), P(gIn.textA), I(1),
          P(gIn.textB), P(gIn.textC)),
      ROW(986, HostCreateResizableLayout, CreateResizableLayout, kInt,
          (gIn.textA, true, gIn.textB, gIn.textC, false, true), P(gIn.textA), I(1), P(gIn.textB), P(gIn.textC), I(0),
          I(1)),
      ROW(611, HostCreateLayoutFromRsrc, CreateLayoutFromRsrc, kInt, (kA), I(kA)),
      ROW(589, HostVerifyLayout, VerifyLayout, kBool, (kDialog), I(kDialog)),
      ROW(620, HostRunLayoutDialog, RunLayoutDialog, kInt, (kDialog, &IgnoreDialogEvent, &gOut.handle), I(kDialog),
          P(reinterpret_cast<const void*>(&IgnoreDialogEvent)), P(&gOut.handle)),
      ROW(590, HostSetFirstLayoutItem, SetFirstLayoutItem, kBool, (kDialog, kItem), I(kDialog), I(kItem)),
      ROW(591, HostSetFirstGroupItem, SetFirstGroupItem, kBool, (kDialog, kA, kItem), I(kDialog), I(kA), I(kItem)),
      ROW(592, HostSetRightItem, SetRightItem, kBool, (kDialog, kItem, kA, kB, kC), I(kDialog), I(kItem), I(kA), I(kB),
          I(kC)),
      ROW(593, HostSetBelowItem, SetBelowItem, kBool, (kDialog, kItem, kA, kB, kC), I(kDialog), I(kItem), I(kA), I(kB),
          I(kC)),
      ROW(588, HostSetHelpText, SetHelpText, kNone, (kDialog, kItem, gIn.textA), I(kDialog), I(kItem), P(gIn.textA)),
      ROW(960, HostGetLayoutDialogRect, GetLayoutDialogRect, kBool,
          (kDialog, &gOut.ints[0], &gOut.ints[1], &gOut.ints[2], &gOut.ints[3]), I(kDialog), P(&gOut.ints[0]),
          P(&gOut.ints[1]), P(&gOut.ints[2]), P(&gOut.ints[3])),
      ROW(989, HostGetLayoutDialogSize, GetLayoutDialogSize, kNone, (kDialog, &gOut.shorts[0], &gOut.shorts[1]),
          I(kDialog), P(&gOut.shorts[0]), P(&gOut.shorts[1])),
      ROW(959, HostSetLayoutDialogPosition, SetLayoutDialogPosition, kBool, (kDialog, kA, kB), I(kDialog), I(kA),
          I(kB)),
      ROW(990, HostSetLayoutDialogSize, SetLayoutDialogSize, kNone, (kDialog, kA, kB), I(kDialog), I(kA), I(kB)),

      // Dialogs: creating items
      ROW(587, HostCreateStaticText, CreateStaticText, kNone, (kDialog, kItem, gIn.textA, kA), I(kDialog), I(kItem),
          P(gIn.textA), I(kA)),
      ROW(580, HostCreateCheckBox, CreateCheckBox, kNone, (kDialog, kItem, gIn.textA), I(kDialog), I(kItem),
          P(gIn.textA)),
      ROW(586, HostCreateRadioButton, CreateRadioButton, kNone, (kDialog, kItem, gIn.textA), I(kDialog), I(kItem),
          P(gIn.textA)),
      ROW(889, HostCreateCheckBoxGroupBox, CreateCheckBoxGroupBox, kNone, (kDialog, kItem, gIn.textA, true), I(kDialog),
          I(kItem), P(gIn.textA), I(1)),
      ROW(890, HostCreateRadioButtonGroupBox, CreateRadioButtonGroupBox, kNone, (kDialog, kItem, gIn.textA, true),
          I(kDialog), I(kItem), P(gIn.textA), I(1)),
      ROW(581, HostCreateEditText, CreateEditText, kNone, (kDialog, kItem, gIn.textA, kA, kB), I(kDialog), I(kItem),
          P(gIn.textA), I(kA), I(kB)),
      ROW(702, HostCreateEditInteger, CreateEditInteger, kNone, (kDialog, kItem, kA, kB), I(kDialog), I(kItem), I(kA),
          I(kB)),
      ROW(703, HostCreateEditReal, CreateEditReal, kNone, (kDialog, kItem, kA, kX, kB), I(kDialog), I(kItem), I(kA),
          D(kX), I(kB)),
      ROW(584, HostCreatePulldownMenu, CreatePulldownMenu, kNone, (kDialog, kItem, kA), I(kDialog), I(kItem), I(kA)),
      ROW(583, HostCreateListBox, CreateListBox, kNone, (kDialog, kItem, kA, kB), I(kDialog), I(kItem), I(kA), I(kB)),
      ROW(912, HostCreateListBrowser, CreateListBrowser, kNone, (kDialog, kItem, kA, kB), I(kDialog), I(kItem), I(kA),
          I(kB)),
      ROW(1069, HostCreateColorPopup, CreateColorPopup, kNone, (kDialog, kItem, -1), I(kDialog), I(kItem), I(-1)),
      ROW(1066, HostCreatePatternPopup, CreatePatternPopup, kNone, (kDialog, kItem), I(kDialog), I(kItem)),
      ROW(1058, HostCreateLineStylePopup, CreateLineStylePopup, kNone, (kDialog, kItem), I(kDialog), I(kItem)),
      ROW(1061, HostCreateLineWeightPopup, CreateLineWeightPopup, kNone, (kDialog, kItem), I(kDialog), I(kItem)),
      ROW(1063, HostCreateLineAttributePopup, CreateLineAttributePopup, kNone, (kDialog, kItem), I(kDialog), I(kItem)),
      ROW(597, HostCreateControl, CreateControl, kNone, (kDialog, kItem, kA, gIn.textA, kB), I(kDialog), I(kItem),
          I(kA), P(gIn.textA), I(kB)),

      // Dialogs: item values
      ROW(599, HostGetItemText, GetItemText, kNone, (kDialog, kItem, gOut.counted), I(kDialog), I(kItem),
          P(gOut.counted)),
      ROW(598, HostSetItemText, SetItemText, kNone, (kDialog, kItem, gIn.textA), I(kDialog), I(kItem), P(gIn.textA)),
      ROW(840, HostGetItemTextHandle, GetItemTextHandle, kPointer, (kDialog, kItem), I(kDialog), I(kItem)),
      ROW(845, HostSetItemTextHandle, SetItemTextHandle, kNone, (kDialog, kItem, kMemory), I(kDialog), I(kItem),
          P(kMemory)),
      ROW(602, HostGetBooleanItem, GetBooleanItem, kNone, (kDialog, kItem, &gOut.bytes[0]), I(kDialog), I(kItem),
          P(&gOut.bytes[0])),
      ROW(600, HostSetBooleanItem, SetBooleanItem, kNone, (kDialog, kItem, true), I(kDialog), I(kItem), I(1)),
      ROW(704, HostGetEditInteger, GetEditInteger, kBool, (kDialog, kItem, &gOut.ints[0]), I(kDialog), I(kItem),
          P(&gOut.ints[0])),
      ROW(706, HostSetEditInteger, SetEditInteger, kNone, (kDialog, kItem, kA), I(kDialog), I(kItem), I(kA)),
      ROW(705, HostGetEditReal, GetEditReal, kBool, (kDialog, kItem, kA, &gOut.reals[0]), I(kDialog), I(kItem), I(kA),
          P(&gOut.reals[0])),
      ROW(707, HostSetEditReal, SetEditReal, kNone, (kDialog, kItem, kA, kX), I(kDialog), I(kItem), I(kA), D(kX)),
      ROW(613, HostGetSliderValue, GetSliderValue, kNone, (kDialog, kItem, &gOut.ints[0]), I(kDialog), I(kItem),
          P(&gOut.ints[0])),
      ROW(612, HostSetSliderValue, SetSliderValue, kNone, (kDialog, kItem, kA), I(kDialog), I(kItem), I(kA)),
      ROW(831, HostGetColorButton, GetColorButton, kNone, (kDialog, kItem, &gOut.color), I(kDialog), I(kItem),
          P(&gOut.color)),
      ROW(832, HostSetColorButton, SetColorButton, kNone, (kDialog, kItem, &gIn.color), I(kDialog), I(kItem),
          P(&gIn.color)),
      ROW(601, HostEnableItem, EnableItem, kNone, (kDialog, kItem, true), I(kDialog), I(kItem), I(1)),
      ROW(981, HostShowItem, ShowItem, kNone, (kDialog, kItem, true), I(kDialog), I(kItem), I(1)),

      // Dialogs: choices and pop-ups
      ROW(603, HostAddChoice, AddChoice, kNone, (kDialog, kItem, gIn.textA, kA), I(kDialog), I(kItem), P(gIn.textA),
          I(kA)),
      ROW(604, HostRemoveChoice, RemoveChoice, kNone, (kDialog, kItem, kA), I(kDialog), I(kItem), I(kA)),
      ROW(838, HostRemoveAllChoices, RemoveAllChoices, kNone, (kDialog, kItem), I(kDialog), I(kItem)),
      ROW(609, HostGetChoiceCount, GetChoiceCount, kNone, (kDialog, kItem, &gOut.shorts[0]), I(kDialog), I(kItem),
          P(&gOut.shorts[0])),
      ROW(607, HostGetSelectedChoice, GetSelectedChoice, kNone, (kDialog, kItem, &gOut.shorts[0]), I(kDialog), I(kItem),
          P(&gOut.shorts[0])),
      ROW(606, HostSelectChoice, SelectChoice, kNone, (kDialog, kItem, kA, true), I(kDialog), I(kItem), I(kA), I(1)),
      ROW(1071, HostGetColorPopupChoice, GetColorPopupChoice, kNone, (kDialog, kItem, &gOut.shorts[0]), I(kDialog),
          I(kItem), P(&gOut.shorts[0])),
      ROW(1070, HostSetColorPopupChoice, SetColorPopupChoice, kNone, (kDialog, kItem, kA), I(kDialog), I(kItem), I(kA)),
      ROW(1068, HostGetPatternPopupChoice, GetPatternPopupChoice, kNone,
          (kDialog, kItem, &gOut.shorts[0], &gOut.shorts[1], &gOut.shorts[2]), I(kDialog), I(kItem), P(&gOut.shorts[0]),
          P(&gOut.shorts[1]), P(&gOut.shorts[2])),
      ROW(1067, HostSetPatternPopupChoice, SetPatternPopupChoice, kNone, (kDialog, kItem, kA, kB, kC), I(kDialog),
          I(kItem), I(kA), I(kB), I(kC)),
      ROW(1060, HostGetLineStyleChoice, GetLineStyleChoice, kNone, (kDialog, kItem, &gOut.shorts[0]), I(kDialog),
          I(kItem), P(&gOut.shorts[0])),
      ROW(1059, HostSetLineStyleChoice, SetLineStyleChoice, kNone, (kDialog, kItem, kA), I(kDialog), I(kItem), I(kA)),
      ROW(1057, HostGetLineWeightChoice, GetLineWeightChoice, kNone, (kDialog, kItem, &gOut.shorts[0]), I(kDialog),
          I(kItem), P(&gOut.shorts[0])),
      ROW(1062, HostSetLineWeightChoice, SetLineWeightChoice, kNone, (kDialog, kItem, kA), I(kDialog), I(kItem), I(kA)),
      ROW(1065, HostGetLineAttributes, GetLineAttributes, kNone, (kDialog, kItem, &gOut.shorts[0], &gOut.shorts[1]),
          I(kDialog), I(kItem), P(&gOut.shorts[0]), P(&gOut.shorts[1])),
      ROW(1064, HostSetLineAttributes, SetLineAttributes, kNone, (kDialog, kItem, kA, kB), I(kDialog), I(kItem), I(kA),
          I(kB)),
      ROW(1074, HostGetMarkerPopupValue, GetMarkerPopupValue, kNone,
          (kDialog, kItem, &gOut.shorts[0], &gOut.bytes[0], &gOut.reals[0], &gOut.reals[1], &gOut.bytes[1],
           &gOut.reals[2]),
          I(kDialog), I(kItem), P(&gOut.shorts[0]), P(&gOut.bytes[0]), P(&gOut.reals[0]), P(&gOut.reals[1]),
          P(&gOut.bytes[1]), P(&gOut.reals[2])),
      ROW(1073, HostSetMarkerPopupValue, SetMarkerPopupValue, kNone, (kDialog, kItem, kA, kByteA, kX, kY, kByteB, kZ),
          I(kDialog), I(kItem), I(kA), I(0xAB), D(kX), D(kY), I(0xCD), D(kZ)),

      // Dialogs: list browsers
      ROW(913, HostInsertLBColumn, InsertLBColumn, kShort, (kDialog, kItem, kA, gIn.textA, kB), I(kDialog), I(kItem),
          I(kA), P(gIn.textA), I(kB)),
      ROW(958, HostSelectLBItems, SelectLBItems, kBool, (kDialog, kItem, kA, kB, true), I(kDialog), I(kItem), I(kA),
          I(kB), I(1)),
      ROW(917, HostGetLBColumnCount, GetLBColumnCount, kShort, (kDialog, kItem), I(kDialog), I(kItem)),
      ROW(918, HostInsertLBItem, InsertLBItem, kShort, (kDialog, kItem, kA, gIn.textA), I(kDialog), I(kItem), I(kA),
          P(gIn.textA)),
      ROW(920, HostGetLBItemCount, GetLBItemCount, kShort, (kDialog, kItem), I(kDialog), I(kItem)),
      ROW(919, HostDeleteLBItem, DeleteLBItem, kBool, (kDialog, kItem, kA), I(kDialog), I(kItem), I(kA)),
      ROW(1090, HostDeleteAllLBItems, DeleteAllLBItems, kBool, (kDialog, kItem), I(kDialog), I(kItem)),
      ROW(922, HostGetLBItemInfo, GetLBItemInfo, kBool, (kDialog, kItem, kA, kB, gOut.counted, &gOut.ints[0]),
          I(kDialog), I(kItem), I(kA), I(kB), P(gOut.counted), P(&gOut.ints[0])),
      ROW(921, HostSetLBItemInfo, SetLBItemInfo, kBool, (kDialog, kItem, kA, kB, gIn.textA, -1), I(kDialog), I(kItem),
          I(kA), I(kB), P(gIn.textA), I(-1)),
      ROW(940, HostIsLBItemSelected, IsLBItemSelected, kBool, (kDialog, kItem, kA), I(kDialog), I(kItem), I(kA)),
      ROW(1115, HostGetLBEventInfo, GetLBEventInfo, kBool,
          (kDialog, kItem, &gOut.ints[0], &gOut.ints[1], &gOut.ints[2]), I(kDialog), I(kItem), P(&gOut.ints[0]),
          P(&gOut.ints[1]), P(&gOut.ints[2])),
      ROW(1050, HostRefreshLB, RefreshLB, kBool, (kDialog, kItem), I(kDialog), I(kItem)),
      ROW(934, HostSelector934, Selector934, kNone, (kDialog, kItem, kA), I(kDialog), I(kItem), I(kA)),
      ROW(1075, HostSelector1075, Selector1075, kBool, (kDialog, kItem, kA), I(kDialog), I(kItem), I(kA)),
      ROW(931, HostSelector931, Selector931, kBool, (kDialog, kItem, kA, kB), I(kDialog), I(kItem), I(kA), I(kB)),
      ROW(997, HostSelector997, Selector997, kNone, (kDialog, kItem, kA, kB), I(kDialog), I(kItem), I(kA), I(kB)),
      ROW(1116, HostSelector1116, Selector1116, kBool, (kDialog, kItem, kA), I(kDialog), I(kItem), I(kA)),

      // Alerts
      ROW(995, HostAlertCritical, AlertCritical, kNone, (gIn.textA, gIn.textB), P(gIn.textA), P(gIn.textB)),
      ROW(991, HostAlertInform, AlertInform, kNone, (gIn.textA, gIn.textB, kA), P(gIn.textA), P(gIn.textB), I(kA),
          kEmptyText, kEmptyText, kEmptyText),
      ROW(993, HostAlertQuestion, AlertQuestion, kShort,
          (gIn.textA, gIn.textB, kA, gIn.textC, gIn.textD, gIn.textE, gIn.textF), P(gIn.textA), P(gIn.textB), I(kA),
          P(gIn.textC), P(gIn.textD), P(gIn.textE), P(gIn.textF), kEmptyText, kEmptyText, kEmptyText),

      // Routines of routine libraries
      ROW(667, HostCallLibraryRoutine, CallLibraryRoutine, kByte, (gIn.textA, &gIn.block, -1), P(gIn.textA),
          P(&gIn.block), I(-1)),

      // Tools: mode bar, pointer, feedback drawing, status and properties
      ROW(35, HostModeBarAddButton, ModeBarAddButton, kInt, (kA), I(kA)),
      ROW(36, HostSelector36, Selector36, kInt, (kA, kB), I(kA), I(kB)),
      ROW(37, HostModeBarAddModeGroup, ModeBarAddModeGroup, kInt, (kA, kB, kC, kD, 5, 6, 7, 8), I(kA), I(kB), I(kC),
          I(kD), I(5), I(6), I(7), I(8)),
      ROW(38, HostSelector38, Selector38, kInt, (gIn.textA), P(gIn.textA)),
      ROW(39, HostModeBarSetItemState, ModeBarSetItemState, kInt, (kItem, kA), I(kItem), I(kA)),
      ROW(40, HostGetModeGroupValue, GetModeGroupValue, kShort, (kA), I(kA)),
      ROW(41, HostSetModeGroupValue, SetModeGroupValue, kInt, (kA, kB), I(kA), I(kB)),
      ROW(61, HostSetToolMessage, SetToolMessage, kInt, (gIn.textA), P(gIn.textA)),
      ROW(1251, HostSelector1251, Selector1251, kInt, (gIn.textA), P(gIn.textA)),
      ROW(1252, HostSelector1252, Selector1252, kInt, (kItem, gIn.textA), I(kItem), P(gIn.textA)),
      ROW(1253, HostSelector1253, Selector1253, kInt, (kItem, kA), I(kItem), I(kA)),
      ROW(46, HostGetObjectUnderCursor, GetObjectUnderCursor, kInt, (&gOut.handle, &gOut.ints[0], &gOut.ints[1]),
          P(&gOut.handle), P(&gOut.ints[0]), P(&gOut.ints[1])),
      ROW(629, HostSelector629, Selector629, kBool, ()),
      ROW(42, HostDrawLine, DrawLine, kInt, (&gIn.point, &gIn.point2), P(&gIn.point), P(&gIn.point2)),
      ROW(43, HostSelector43, Selector43, kInt, (kA, kB), I(kA), I(kB)),
      ROW(44, HostDrawRect, DrawRect, kInt, (&gIn.rect), P(&gIn.rect)),
      ROW(129, HostDrawArc, DrawArc, kInt, (&gIn.rect, kX, kY), P(&gIn.rect), D(kX), D(kY)),
      ROW(187, HostDrawOval, DrawOval, kInt, (&gIn.rect), P(&gIn.rect)),
      ROW(875, HostDrawLine3D, DrawLine3D, kInt, (&gIn.point3, &gIn.point3), P(&gIn.point3), P(&gIn.point3), I(1)),
      ROW(216, HostSelector216, Selector216, kInt, (kA), I(kA)),
      ROW(833, HostSelector833, Selector833, kInt, (kA), I(kA)),
      ROW(650, HostSelector650, Selector650, kInt, ()),
      ROW(651, HostSelector651, Selector651, kInt, ()),
      ROW(652, HostSelector652, Selector652, kInt, ()),
      ROW(94, HostSelector94, Selector94, kShort, ()),
      ROW(98, HostSelector98, Selector98, kInt, ()),
      ROW(403, HostSelector403, Selector403, kShort, (kA), I(kA)),
      ROW(408, HostSelector408, Selector408, kBool, (kA), I(kA)),
      ROW(644, HostSelector644, Selector644, kInt, ()),
      ROW(645, HostSelector645, Selector645, kInt, ()),
      ROW(647, HostSelector647, Selector647, kInt, ()),
      ROW(648, HostSelector648, Selector648, kInt, ()),
      ROW(649, HostSelector649, Selector649, kInt, ()),
      ROW(870, HostSelector870, Selector870, kBool, (kA, kB, kC), I(kA), I(kB), I(kC)),
      ROW(871, HostSelector871, Selector871, kBool, (kA, kB, kC), I(kA), I(kB), I(kC)),
  };
  // Returns a reference to the function-local static, so both tests walk the same rows with the
  // same expected addresses.
  return rows;
}

#undef ROW
#undef WRAPPER_ARGUMENTS

// ---- Checks ------------------------------------------------------------------------------

std::string DescribeExpected(const Row& row) {
  // Renders the expected call as the service number followed by its arguments in parentheses, for
  // example "service 290(100003, <pointer>, 1)", matching how the received call is printed below
  // it.
  std::string text = "service " + std::to_string(row.number) + "(";
  // The separator is added before every argument but the first, giving a comma-separated list.
  for (size_t i = 0; i < row.arguments.size(); ++i) text += (i ? ", " : "") + Describe(row.arguments[i]);
  return text + ")";
}

// Compares exactly, except for blank-text slots, which accept any non-null pointer to a counted
// string whose length byte is zero.
bool Matches(const ExpectedArgument& expected, const RecordedValue& recorded) {
  // Relies on RecordedValue's equality, so both the held type and the value must agree: an int64 1
  // does not match a double 1.0.
  if (!expected.anyEmptyCountedString) return expected.value == recorded;
  // Yields null when the stub recorded an integer or a double, so an integer in a blank-text slot
  // fails here.
  const auto* address = std::get_if<const void*>(&recorded);
  // The null check comes before the dereference, so a null pointer passed in a blank-text slot
  // fails instead of being read.
  return address != nullptr && *address != nullptr && *static_cast<const unsigned char*>(*address) == 0;
}

// ASSERT_EQ returns from this helper only, so a wrong call count skips the argument check for this
// trial while the test loop goes on to the next one.
void ExpectOneCallAsStated(const Row& row, const std::vector<standin::RecordedCall>& calls) {
  ASSERT_EQ(calls.size(), 1u);
  const standin::RecordedCall& call = calls.front();
  EXPECT_EQ(call.number, row.number);
  // The counts must match first; this also keeps the index below within row.arguments.
  bool same = call.arguments.size() == row.arguments.size();
  // Stops at the first argument that does not match, leaving same false.
  for (size_t i = 0; same && i < call.arguments.size(); ++i) same = Matches(row.arguments[i], call.arguments[i]);
  // Prints the expected call and the recorded call one above the other, so a swapped or missing
  // argument is easy to spot.
  EXPECT_TRUE(same) << "expected " << DescribeExpected(row) << "\n     got " << standin::Describe(call);
}

// Planora's lookup for the record that gHostCallback holds during the calls: it offers
// nothing, so a wrapper that looked up through the global instead of its argument fails.
void* PN_CDECL LookupNothing(int32_t) { return nullptr; }
// The record gHostCallback holds during both tests. Its lookup offers nothing, so a wrapper that
// looked up through the global instead of the callback passed to it reaches no service and fails
// the argument check.
Planora::HostCallbackRecord gOuterRecord{&LookupNothing};

class HostServiceCatalogue : public testing::Test {
 protected:
  // The recorder starts before any wrapper runs, and gWrapperCallback must be set before any row's
  // call lambda reads it. Setting gHostCallback to the outer record lets the tests check
  // afterwards that no wrapper replaced it.
  void SetUp() override {
    // These tests look at the services the code called.
    host_.Recorder().Start();
    gWrapperCallback = host_.Callback();
    SetHostCallback(&gOuterRecord);
  }
  // Clears both callbacks. gWrapperCallback came from host_, which is destroyed with the fixture,
  // so it must not outlive the test.
  void TearDown() override {
    SetHostCallback(nullptr);
    gWrapperCallback = nullptr;
  }

  // Owns the stubs and the recorder; RemoveService on it is what makes a service missing.
  standin::Host host_;
};

// For every row and every answer case: install a stub answering that value, call the wrapper once,
// then check the value it hands back, the single recorded call and the untouched outer callback.
TEST_F(HostServiceCatalogue, EveryWrapperPassesItsArgumentsInOrderAndHandsBackTheAnswer) {
  for (const Row& row : Catalogue()) {
    // Names the wrapper in every failure from this iteration, because the loop runs all rows in
    // one test.
    SCOPED_TRACE(row.wrapper);
    for (const AnswerCase& answer : AnswerCases(row.result)) {
      // Adds the stub's answer to failure messages, since most rows run two answer cases.
      SCOPED_TRACE("service answers " + std::to_string(answer.answer));
      // Clears calls left by the previous row or answer case, so the check below sees exactly this
      // wrapper's calls.
      host_.Recorder().Clear();
      // Installed again for each answer case, so the stub answers the value this trial expects.
      row.install(host_, answer.answer);
      // Starts each call from the same output contents, whichever row ran before.
      PresetOutputs();
      // Compares after Widen, so a bool must be exactly 0 or 1 and a short must keep its sign, as
      // AnswerCases lays out.
      EXPECT_EQ(row.call(), answer.expected);
      ExpectOneCallAsStated(row, host_.Recorder().Calls());
      // The wrapper works through the callback it was given and must leave the global record as it
      // found it.
      EXPECT_EQ(gHostCallback, &gOuterRecord);
    }
  }
}

// With the service gone, every wrapper must answer 0, make no call and write no output.
TEST_F(HostServiceCatalogue, EveryWrapperOfAMissingServiceAnswersZeroAndTouchesNothing) {
  for (const Row& row : Catalogue()) {
    SCOPED_TRACE(row.wrapper);
    // The last answer case is non-zero for every kind except kNone, so a 0 here cannot have come
    // from the stub's answer.
    const AnswerCase answer = AnswerCases(row.result).back();
    // Installs the stub first and then removes it, so the test is of a service that is missing
    // even though a stub had been present.
    row.install(host_, answer.answer);
    host_.RemoveService(row.number);
    // Cleared after installing and removing, so only calls the wrapper attempts are recorded.
    host_.Recorder().Clear();
    PresetOutputs();
    // Holds for every result kind: a void wrapper reports 0 through Widen, and a null pointer
    // widens to 0.
    EXPECT_EQ(row.call(), 0);
    EXPECT_TRUE(host_.Recorder().Calls().empty());
    // Any byte changed from the preset pattern means the wrapper wrote an output, for example
    // zeroing it, although no service ran.
    EXPECT_TRUE(OutputsAreAsPreset());
    // Even on the early path with no service, the wrapper must not leave gHostCallback changed.
    EXPECT_EQ(gHostCallback, &gOuterRecord);
  }
}

}  // namespace
