/*
 * Sets up control objects, sets and reads their parameters, and logs the writes a save makes.
 * SetParameter writes through the framework, and ParameterOf decodes the record bytes directly.
 * The log swaps the host's GetRecordFormat service for WatchRecordFormat, which takes a look
 * before it forwards each call. Each look decodes every parameter, compares them with the previous
 * look and appends the ones that differ. StartWatching takes the first look and then installs the
 * hook; StopWatching takes a last look, restores the service and answers the log. All of this
 * state lives in the single global gWatch, so only one watch can run at a time.
 */
#include "Formwright/tests/ControlTestSupport.h"

#include <ostream>
#include <variant>

#include "Formwright/ControlData/ControlParameters.h"
#include "PNFC/Host/HostServices.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "planora/contract/Services.h"
#include "planora/standin/Handles.h"
#include "planora/standin/ParametricKinds.h"

namespace model_test {

namespace {

using Formwright::ControlParameterInfo;
using Formwright::EParameterKind;
using Formwright::kControlParameterCount;
using PNFC::PNObjects::PNParametricObj;
namespace Svc = Planora::Services;

// These are values no save is expected to write, so any write, even of a value the record held
// before, differs from them; booleans get their opposite value instead (see SetSentinels).
constexpr const char* kTextSentinel = "~sentinel~";
constexpr int32_t kIntegerSentinel = 0x7A7A7A7A;
constexpr double kRealSentinel = -123456.75;

// The watch in progress (one at a time): the record it looks at and its last look.
struct Watch {
  // This is null whenever no watch is running; TearDown relies on that to decide whether to stop
  // one.
  standin::Host* host = nullptr;
  Planora::HostHandle record = nullptr;
  // This is the service the hook forwards to, and the one StopWatching puts back.
  Svc::GetRecordFormat::Fn original = nullptr;
  // These are the decoded values at the last look, in parameter-index order, which NoteChanges
  // compares against.
  std::vector<FieldData> last;
  std::vector<ParameterWrite> writes;
  // This is set when one look finds more than one changed parameter, because the log then cannot
  // tell which of them was written first.
  bool ambiguous = false;
};
// The state has to be global because WatchRecordFormat is installed as a plain function pointer
// whose only argument is the record.
Watch gWatch;

// This uses the field layout of the first parametric kind the host lists.
const std::vector<standin::FieldEntry>& ControlFields() { return standin::HostParametricKinds().front().fields; }

// Record fields are numbered from 1, so parameter i is decoded from field i + 1, the same offset
// ParameterOf uses; the record kind depends on the host's major version.
std::vector<FieldData> LookAtRecord() {
  const int32_t kind = standin::RecordKindOf(gWatch.host->Settings().MajorVersion());
  const std::span<const uint8_t> bytes = standin::BlockBytes(gWatch.host->Handles(), gWatch.record);
  std::vector<FieldData> values;
  for (int index = 1; index <= kControlParameterCount; ++index)
    values.push_back(standin::DecodeFieldValue(kind, ControlFields(), bytes, index));
  return values;
}

void NoteChanges() {
  const std::vector<FieldData> now = LookAtRecord();
  int changed = 0;
  for (int32_t i = 0; i < kControlParameterCount; ++i) {
    if (now[static_cast<std::size_t>(i)] == gWatch.last[static_cast<std::size_t>(i)]) continue;
    gWatch.writes.push_back({i, now[static_cast<std::size_t>(i)]});
    ++changed;
  }
  // Changes found in the same look are appended in index order, which need not be the order the
  // save made them.
  if (changed > 1) gWatch.ambiguous = true;
  gWatch.last = now;
}

// The look comes before the framework's access goes ahead, so it sees the writes from every
// earlier access; the write after the last format request is only caught by StopWatching's final
// look.
Planora::HostHandle PN_CDECL WatchRecordFormat(Planora::HostHandle record) {
  NoteChanges();
  return gWatch.original(record);
}

}  // namespace

// The text is built as the std::string alternative, which SetParameter and operator<< test for.
FieldData Text(const char* text) { return std::string(text); }

// GoogleTest uses this to print mismatched writes: the index, the parameter's name and the value,
// with texts in quotes so that blanks show.
std::ostream& operator<<(std::ostream& out, const ParameterWrite& write) {
  out << write.index << " (" << ControlParameterInfo(write.index).name << ") = ";
  std::visit(
      [&out](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::monostate>)
          out << "nothing";
        else if constexpr (std::is_same_v<T, standin::LongPair>)
          out << value.first << "," << value.second;
        else if constexpr (std::is_same_v<T, std::string>)
          out << '"' << value << '"';
        else
          out << value;
      },
      write.value);
  return out;
}

void ControlTest::TearDown() {
  if (gWatch.host != nullptr) StopWatching();
  ModelTest::TearDown();
}

// EXPECT_NE is used rather than ASSERT because ASSERT cannot be used in a function that returns a
// value.
Planora::HostHandle ControlTest::NewControl(double x, double y, double angle) {
  const PNParametricObj made(TXString(Formwright::kControlObjectKind), PNFC::Math::PNPoint2D(x, y), angle);
  EXPECT_NE(made.GetRecord(), nullptr);
  return made.GetHandle();
}

void ControlTest::SetParameter(Planora::HostHandle control, int32_t index, const FieldData& value) {
  PNParametricObj object(control);
  if (const auto* text = std::get_if<std::string>(&value))
    object.SetParameterString(index, TXString(text->c_str()));
  else if (const auto* integer = std::get_if<int32_t>(&value))
    object.SetParameterLong(index, *integer);
  else if (const auto* flag = std::get_if<bool>(&value))
    object.SetParameterBool(index, *flag);
  else if (const auto* real = std::get_if<double>(&value))
    object.SetParameterReal(index, *real);
  // The value is read back from the record bytes, so a value the framework refused or altered
  // fails here and names the index.
  ASSERT_EQ(ParameterOf(control, index), value) << "parameter " << index << " did not take the value";
}

FieldData ControlTest::ParameterOf(Planora::HostHandle control, int32_t index) {
  const PNParametricObj object(control);
  const int32_t kind = standin::RecordKindOf(host_.Settings().MajorVersion());
  return standin::DecodeFieldValue(kind, ControlFields(), standin::BlockBytes(host_.Handles(), object.GetRecord()),
                                   index + 1);
}

void ControlTest::SetSentinels(Planora::HostHandle control, const Formwright::SControlData& settings) {
  // Boolean parameters with no flag set below get false.
  bool flags[kControlParameterCount] = {};
  flags[Formwright::kParamLocked] = !settings.locked;
  flags[Formwright::kParamBValue] = !settings.checkValue;
  flags[Formwright::kParamVisible] = !settings.visible;
  flags[Formwright::kParamEnabled] = !settings.enabled;
  flags[Formwright::kParamSizeToText] = !settings.sizeToText;
  flags[Formwright::kParamMultiSelect] = !settings.multiSelect;
  flags[Formwright::kParamHasFrame] = !settings.hasFrame;
  flags[Formwright::kParamIsLeftCtrl] = !settings.isLeftCtrl;
  for (int32_t i = 0; i < kControlParameterCount; ++i) {
    switch (ControlParameterInfo(i).kind) {
      case EParameterKind::kText:
        SetParameter(control, i, Text(kTextSentinel));
        break;
      case EParameterKind::kInteger:
        SetParameter(control, i, kIntegerSentinel);
        break;
      case EParameterKind::kBoolean:
        SetParameter(control, i, flags[i]);
        break;
      case EParameterKind::kReal:
        SetParameter(control, i, kRealSentinel);
        break;
    }
  }
}

// The original service is looked up and the first look taken before the hook is installed, so the
// baseline already holds the sentinels.
void ControlTest::StartWatching(Planora::HostHandle control) {
  gWatch = Watch{};
  gWatch.host = &host_;
  gWatch.record = PNParametricObj(control).GetRecord();
  gWatch.original = reinterpret_cast<Svc::GetRecordFormat::Fn>(host_.LookupService(Svc::GetRecordFormat::kNumber));
  gWatch.last = LookAtRecord();
  host_.SetService(Svc::GetRecordFormat::kNumber, reinterpret_cast<void*>(&WatchRecordFormat));
}

std::vector<ParameterWrite> ControlTest::StopWatching() {
  // This final look catches writes made after the last format request.
  NoteChanges();
  host_.SetService(Svc::GetRecordFormat::kNumber, reinterpret_cast<void*>(gWatch.original));
  EXPECT_FALSE(gWatch.ambiguous) << "two parameters changed between two looks: their order is unknown";
  // The log is moved out before gWatch is reset to show that no watch is running.
  std::vector<ParameterWrite> writes = std::move(gWatch.writes);
  gWatch = Watch{};
  return writes;
}

}  // namespace model_test
