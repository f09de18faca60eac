/*
 * Defines the two host-side parametric kinds once, each as a list of typed fields with default
 * values. It writes them into a drawing as a record format plus a default record in that format's
 * aux list. Both blocks are built for a given major version, and RelayParametricKind rebuilds them
 * in place when the version differs. AttachNewRecord gives an object a record, copying the
 * format's default record or, when there is none, building one from the decoded format.
 */
#include "planora/standin/ParametricKinds.h"

#include <algorithm>
#include <cstring>

#include "planora/standin/Drawing.h"
#include "planora/standin/Handles.h"

namespace standin {

namespace {

constexpr int16_t kInteger = 1;
constexpr int16_t kBoolean = 2;
constexpr int16_t kReal = 3;
constexpr int16_t kText = 4;
constexpr uint8_t kRealDecimals = 3;

// One line of a kind's definition: a field type code, a field name and a default value.
struct Parameter {
  int16_t type;
  const char* name;
  FieldData value;
};

// Fields and defaults are kept parallel, so defaults[i] belongs to fields[i]. Only real fields get
// 3 decimals, and the offsets stay 0 until LayOutFields assigns them.
ParametricKind MakeKind(std::string name, bool twoPoint, std::initializer_list<Parameter> parameters) {
  ParametricKind kind{std::move(name), twoPoint, {}, {}};
  for (const Parameter& parameter : parameters) {
    const uint8_t accuracy = parameter.type == kReal ? kRealDecimals : 0;
    kind.fields.push_back(FieldEntry{parameter.type, parameter.name, 0, accuracy, 0});
    kind.defaults.push_back(parameter.value);
  }
  // Layout runs only after every field is appended, because the offsets depend on the whole list.
  kind.fields = LayOutFields(std::move(kind.fields));
  return kind;
}

// Builds a std::string so that text defaults are stored as strings in FieldData.
FieldData Text(const char* text) { return std::string(text); }

std::vector<ParametricKind> MakeKinds() {
  // Zero is a double, so that real fields hold a double default.
  const FieldData zero = 0.0;
  ParametricKind control = MakeKind(kControlKindName, false,
                                    {
                                        {kText, "__UUID", Text("")},
                                        {kBoolean, "__locked", false},
                                        {kText, "type", Text("")},
                                        {kInteger, "ctrlID", int32_t{4}},
                                        {kText, "ctrlName", Text("")},
                                        {kText, "label", Text("None")},
                                        {kText, "value", Text("")},
                                        {kBoolean, "bValue", false},
                                        {kText, "helpText", Text("")},
                                        {kText, "horzOffset", Text("0")},
                                        {kText, "vertOffset", Text("0")},
                                        {kText, "alignGroup", Text("0")},
                                        {kText, "alignEdge", Text("kRight")},
                                        {kText, "alignMode", Text("kResize")},
                                        {kBoolean, "visible", true},
                                        {kBoolean, "enabled", true},
                                        {kText, "bindLeft", Text("kNone")},
                                        {kText, "bindRight", Text("kNone")},
                                        {kText, "bindTop", Text("kNone")},
                                        {kText, "bindBottom", Text("kNone")},
                                        {kBoolean, "sizeToText", true},
                                        {kText, "ctrlWidth", Text("16")},
                                        {kText, "ctrlHeight", Text("16")},
                                        {kText, "ctrlLinesCnt", Text("1")},
                                        {kText, "realEditType", Text("kEditRealType_RealNumber")},
                                        {kBoolean, "multiSelect", false},
                                        {kText, "margin", Text("1")},
                                        {kText, "renderMode", Text("kWireframe")},
                                        {kText, "viewMode", Text("kTopPlan")},
                                        {kBoolean, "hasFrame", true},
                                        {kBoolean, "isLeftCtrl", false},
                                        {kReal, "__rightLinkX", zero},
                                        {kReal, "__rightLinkY", zero},
                                        {kReal, "__bottomLinkX", zero},
                                        {kReal, "__bottomLinkY", zero},
                                        {kReal, "__groupWidth", zero},
                                        {kReal, "__groupHeight", zero},
                                        {kText, "__RightUUID", Text("")},
                                        {kText, "__BottomUUID", Text("")},
                                        {kReal, "__prevRightLinkX", zero},
                                        {kReal, "__prevRightLinkY", zero},
                                        {kReal, "__prevBottomLinkX", zero},
                                        {kReal, "__prevBottomLinkY", zero},
                                        {kText, "__arrAlignments", Text("")},
                                        {kReal, "__drawWidth", zero},
                                        {kReal, "__drawHeight", zero},
                                    });
  // The link kind is the two-point one; it has three parameters: two texts and an integer.
  ParametricKind link = MakeKind(kLinkKindName, true,
                                 {
                                     {kText, "__SourceUUID", Text("")},
                                     {kText, "__TargetUUID", Text("")},
                                     {kInteger, "__LinkKind", int32_t{0}},
                                 });
  return {std::move(control), std::move(link)};
}

const ParametricKind* HostKindNamed(const std::string& name) {
  for (const ParametricKind& kind : HostParametricKinds())
    if (kind.name == name) return &kind;
  return nullptr;
}

// The block is resized to exactly the new size before copying, and *memory is its data. An empty
// byte list leaves a block of size 0 with nothing copied.
void SetBlock(HandleTable& handles, Planora::HostHandle handle, const std::vector<uint8_t>& bytes) {
  auto memory = static_cast<Planora::HostMemoryHandle>(handle);
  handles.Resize(memory, static_cast<uint32_t>(bytes.size()));
  if (!bytes.empty()) std::memcpy(*memory, bytes.data(), bytes.size());
}

}  // namespace

const std::vector<ParametricKind>& HostParametricKinds() {
  // Built on the first call only; every later call returns the same vector, so pointers into it
  // stay valid.
  static const std::vector<ParametricKind> kinds = MakeKinds();
  return kinds;
}

void DefineParametricKinds(DrawingContent& content, int majorVersion) {
  for (const ParametricKind& kind : HostParametricKinds()) {
    // The hostDefined flag is what lets RelayParametricKind rebuild this format later. The
    // layoutVersion records which version the blocks were built for.
    DrawingObject& format =
        content.NewFormat(kind.name, BuildFormatBlock(FormatKindOf(majorVersion), kind.fields, true));
    format.hostDefined = true;
    format.twoPointKind = kind.twoPoint;
    format.layoutVersion = majorVersion;
    // The default record is linked both ways: record.format names the format, and the format's aux
    // list holds the record.
    DrawingObject& record = content.NewObjectWithBytes(
        ObjectType::kRecord, BuildRecordBlock(RecordKindOf(majorVersion), kind.fields, kind.defaults));
    record.format = format.handle;
    record.layoutVersion = majorVersion;
    content.AttachAux(format.handle, record.handle);
  }
}

void RelayParametricKind(DrawingContent& content, Planora::HostHandle handle, int majorVersion) {
  DrawingObject* format = content.Find(handle);
  // Nothing is done for an unknown handle, a format defined elsewhere, or one already laid out for
  // this version.
  if (format == nullptr || !format->hostDefined || format->layoutVersion == majorVersion) return;
  const ParametricKind* kind = HostKindNamed(format->name);
  if (kind == nullptr) return;
  // The blocks are rewritten behind the same handles, so objects that refer to the format or
  // record stay valid.
  SetBlock(content.Handles(), handle, BuildFormatBlock(FormatKindOf(majorVersion), kind->fields, true));
  format->layoutVersion = majorVersion;
  // Only the first record in the aux list, the default one, is rebuilt; the break stops before any
  // later records.
  for (Planora::HostHandle item : format->aux) {
    DrawingObject* record = content.Find(item);
    if (record == nullptr || record->type != ObjectType::kRecord) continue;
    SetBlock(content.Handles(), item, BuildRecordBlock(RecordKindOf(majorVersion), kind->fields, kind->defaults));
    record->layoutVersion = majorVersion;
    break;
  }
}

Planora::HostHandle AttachNewRecord(DrawingContent& content, Planora::HostHandle owner, Planora::HostHandle handle) {
  const DrawingObject* format = content.Find(handle);
  // Answers null for an unknown owner, or for a handle that is missing or not a record format.
  if (format == nullptr || format->type != ObjectType::kRecordFormat || content.Find(owner) == nullptr) return nullptr;
  std::vector<uint8_t> bytes;
  int32_t layoutVersion = format->layoutVersion;
  // The first record in the format's aux list is taken as its default record.
  const auto defaultRecord = std::find_if(format->aux.begin(), format->aux.end(), [&](Planora::HostHandle item) {
    return content.Find(item)->type == ObjectType::kRecord;
  });
  if (defaultRecord != format->aux.end()) {
    bytes = content.BlockOf(*defaultRecord);
    // The copied bytes keep the layout version of the record they came from.
    layoutVersion = content.Find(*defaultRecord)->layoutVersion;
  } else {
    const std::vector<uint8_t> formatBlock = content.BlockOf(handle);
    const std::optional<FormatDecoded> decoded = DecodeFormatBlock(FormatKindOf(layoutVersion), formatBlock);
    // With no default record, the format block is decoded and a record with no values is built
    // from its fields. If decoding fails, the record has no fields at all.
    bytes = BuildRecordBlock(RecordKindOf(layoutVersion), decoded ? decoded->fields : std::vector<FieldEntry>{}, {});
  }
  DrawingObject& record = content.NewObjectWithBytes(ObjectType::kRecord, bytes);
  record.format = handle;
  record.layoutVersion = layoutVersion;
  // The new record goes into the owner's aux list, where ParametricKindOf can later find it.
  content.AttachAux(owner, record.handle);
  return record.handle;
}

}  // namespace standin
