#include "PNFC/Objects/tests/ObjectsFixture.h"

#include <algorithm>
#include <stdexcept>

#include "PNFC/Host/HostInterfaces.h"
#include "PNFC/Records/HostVersion.h"
#include "planora/contract/Services.h"
#include "planora/standin/DrawingFile.h"
#include "planora/standin/HostService.h"
#include "planora/standin/ParametricKinds.h"
#include "planora/standin/tests/FrameworkFixture.h"

namespace objects_test {

namespace {

using Planora::HostPoint2D;
using Planora::HostPoint3D;
using Planora::HostRect;
using Planora::IHostServices;

// Major, minor and maintenance numbers that ServeVersion answers; SetUp resets them to 13.0.0 so a
// ReportVersion from one test never reaches the next.
std::array<uint8_t, 3> gVersion = {13, 0, 0};

// Fills only the three version numbers from gVersion and zeroes the other three outputs; any null
// output pointer is skipped rather than written.
void PN_CDECL ServeVersion(uint8_t* first, uint8_t* major, uint8_t* minor, uint8_t* maintenance, uint8_t* fifth,
                           uint8_t* sixth) {
  for (uint8_t* unused : {first, fifth, sixth})
    if (unused != nullptr) *unused = 0;
  if (major != nullptr) *major = gVersion[0];
  if (minor != nullptr) *minor = gVersion[1];
  if (maintenance != nullptr) *maintenance = gVersion[2];
}

// ---- The test's own operations ------------------------------------------------------

OperationsTest* gTest = nullptr;

// Null handles answer null without touching gTest; any other handle is looked up in the host's
// drawing, so an unknown handle also gives null.
standin::DrawingObject* Find(HostHandle handle) {
  return handle == nullptr ? nullptr : gTest->host_.Drawing().Content().Find(handle);
}

// An unknown object leaves *out as the caller set it.
void PN_STDCALL GetObjectBox(IHostServices*, HostHandle object, HostRect* out) {
  if (const standin::DrawingObject* found = Find(object)) *out = found->box;
}

void PN_STDCALL SetObjectBox(IHostServices*, HostHandle object, const HostRect* box) {
  if (standin::DrawingObject* found = Find(object)) found->box = *box;
}

// Records the call under 795 with the object behind the handle pointer instead of turning
// anything, so tests read the centre and angle back from turns.
void PN_STDCALL RotateObjectAbout(IHostServices*, HostHandle* object, const HostPoint2D* centre, double angle) {
  gTest->turns.push_back({795, *object, *centre, angle});
}

// Moves the whole box by (dx, dy): left and right take dx, top and bottom take dy, so the box
// keeps its size.
void PN_STDCALL OffsetArc(IHostServices*, HostHandle arc, double dx, double dy) {
  if (standin::DrawingObject* found = Find(arc)) {
    found->box.left += dx;
    found->box.right += dx;
    found->box.top += dy;
    found->box.bottom += dy;
  }
}

void PN_STDCALL GetObjectOrigin(IHostServices*, HostHandle object, HostPoint2D* out) {
  if (const standin::DrawingObject* found = Find(object)) *out = HostPoint2D{found->start.y, found->start.x};
}

void PN_STDCALL SetObjectOrigin(IHostServices*, HostHandle object, const HostPoint2D* origin) {
  if (standin::DrawingObject* found = Find(object)) found->start = standin::Point{origin->x, origin->y};
}

// Recorded under 870 with a zero centre, since this turn has no centre of its own.
void PN_STDCALL RotateObjectBy(IHostServices*, HostHandle object, double angle, int32_t /*zero*/) {
  gTest->turns.push_back({870, object, HostPoint2D{0, 0}, angle});
}

// An unknown object and a group without members both end the walk with null.
HostHandle PN_STDCALL FirstMemberOf(IHostServices*, HostHandle group) {
  const standin::DrawingObject* found = Find(group);
  return found == nullptr || found->members.empty() ? nullptr : found->members.front();
}

// Steps to the entry after member in its container's member list; the last member, or an object
// without a container, answers null.
HostHandle PN_STDCALL NextMemberOf(IHostServices*, HostHandle member) {
  const standin::DrawingObject* found = Find(member);
  if (found == nullptr || found->container == nullptr) return nullptr;
  const std::vector<HostHandle>& list = Find(found->container)->members;
  const auto at = std::find(list.begin(), list.end(), member);
  return at + 1 == list.end() ? nullptr : *(at + 1);
}

// Climbs the container chain from the object and answers the first container that is a layer; the
// loop ends when an object's container is null, because Find(nullptr) is null.
HostHandle PN_STDCALL GetObjectLayer(IHostServices*, HostHandle object) {
  for (const standin::DrawingObject* at = Find(object); at != nullptr; at = Find(at->container))
    if (at->container != nullptr && Find(at->container)->type == standin::ObjectType::kLayer) return at->container;
  return nullptr;
}

std::vector<HostPoint3D>* VerticesOf(HostHandle object) {
  const auto found = gTest->vertices3D.find(object);
  return found == gTest->vertices3D.end() ? nullptr : &found->second;
}

// Objects missing from vertices3D report zero vertices.
int16_t PN_STDCALL Get3DVertexCount(IHostServices*, HostHandle object) {
  const std::vector<HostPoint3D>* vertices = VerticesOf(object);
  return vertices == nullptr ? 0 : static_cast<int16_t>(vertices->size());
}

// Indices are 1-based: index 1 reads element 0, and 0 or anything above the count leaves *out
// untouched.
void PN_STDCALL Get3DVertex(IHostServices*, HostHandle object, int32_t index, HostPoint3D* out) {
  const std::vector<HostPoint3D>* vertices = VerticesOf(object);
  if (vertices != nullptr && index >= 1 && index <= static_cast<int32_t>(vertices->size()))
    *out = (*vertices)[static_cast<std::size_t>(index - 1)];
}

// Same 1-based range as Get3DVertex; an out-of-range index or an object without a list writes
// nothing.
void PN_STDCALL Set3DVertex(IHostServices*, HostHandle object, int32_t index, const HostPoint3D* point,
                            int32_t /*zero*/) {
  std::vector<HostPoint3D>* vertices = VerticesOf(object);
  if (vertices != nullptr && index >= 1 && index <= static_cast<int32_t>(vertices->size()))
    (*vertices)[static_cast<std::size_t>(index - 1)] = *point;
}

}  // namespace

void ObjectsTest::SetUp() {
  // These tests look at the services the code called.
  host_.Recorder().Start();
  // The callback must be set before the interface entry is fetched and IHostServices is queried,
  // since both go through it; the query has to answer 0 or the test stops here.
  SetHostCallback(host_.Callback());
  HostFetchInterfaceEntry(gHostCallback);
  ASSERT_EQ(QueryHostInterface(&Planora::IID_IHostServices, reinterpret_cast<void**>(&gHostServices)), 0);
  gVersion = {13, 0, 0};
  // Installed after the version reset so the service answers 13.0.0 until a test calls
  // ReportVersion.
  standin::InstallService<Planora::Services::GetVersion, &ServeVersion>(host_);
  ResetHostMajorVersionForTesting();
}

void ObjectsTest::TearDown() { EndFrameworkTest(host_); }

// Throws rather than returning a null reference, so a test that names a handle outside the drawing
// fails loudly.
standin::DrawingObject& ObjectsTest::Object(HostHandle handle) {
  standin::DrawingObject* found = Content().Find(handle);
  if (found == nullptr) throw std::logic_error("not an object of the drawing");
  return *found;
}

// A null container leaves the new object outside every member list.
HostHandle ObjectsTest::NewObject(int16_t type, HostHandle container) {
  const HostHandle made = Content().NewObject(type).handle;
  if (container != nullptr) Content().AppendMember(container, made);
  return made;
}

HostHandle ObjectsTest::NewRectangle(HostHandle container, double top, double left, double bottom, double right) {
  const HostHandle made = NewObject(standin::ObjectType::kRectangle, container);
  // HostRect takes its edges in the order top, left, bottom, right, the same order as this
  // method's parameters.
  Object(made).box = HostRect{top, left, bottom, right};
  return made;
}

HostHandle ObjectsTest::NewRecord(HostHandle owner, const std::string& formatName) {
  return standin::AttachNewRecord(Content(), owner, Content().FindFormat(formatName));
}

void ObjectsTest::OpenDrawingText(const std::string& text) {
  // Parsed with the host's handle table and its current major version; on a parse error the ASSERT
  // reports the error and returns, so the old drawing is kept.
  standin::OpenedDrawing opened = standin::OpenDrawing(text, host_.Handles(), host_.Settings().MajorVersion());
  ASSERT_TRUE(opened.content) << opened.error;
  host_.Drawing().ReplaceContent(std::move(opened.content));
}

// A save error fails the test without stopping it, and the text is still returned.
std::string ObjectsTest::SavedDrawing() {
  const standin::SavedDrawing saved = standin::SaveDrawing(Content());
  EXPECT_EQ(saved.error, "");
  return saved.text;
}

void ObjectsTest::ReportVersion(uint8_t major, uint8_t minor, uint8_t maintenance) {
  gVersion = {major, minor, maintenance};
}

// Numbers are in the order the recorder took them, repeats included.
std::vector<int32_t> ObjectsTest::ServiceNumbersCalled() {
  std::vector<int32_t> numbers;
  for (const standin::RecordedCall& call : host_.Recorder().Calls()) numbers.push_back(call.number);
  return numbers;
}

void OperationsTest::SetUp() {
  ObjectsTest::SetUp();
  // Set before the table is filled, since every replacement function reaches the fixture through
  // gTest.
  gTest = this;
  hostServices_ = gHostServices;
  // Copies the host's whole table, so every entry not overridden below still goes to the host.
  ops_ = *hostServices_->ops;
  ops_.getObjectBox = &GetObjectBox;
  ops_.setObjectBox = &SetObjectBox;
  ops_.rotateObjectAbout = &RotateObjectAbout;
  ops_.offsetArc = &OffsetArc;
  ops_.getObjectOrigin = &GetObjectOrigin;
  ops_.setObjectOrigin = &SetObjectOrigin;
  ops_.rotateObjectBy = &RotateObjectBy;
  ops_.firstMemberOf = &FirstMemberOf;
  ops_.nextMemberOf = &NextMemberOf;
  ops_.getObjectLayer = &GetObjectLayer;
  ops_.get3DVertexCount = &Get3DVertexCount;
  ops_.get3DVertex = &Get3DVertex;
  ops_.set3DVertex = &Set3DVertex;
  // The host's own operations find their interface object from the interface pointer,
  // so this one has the same shape, and holds a reference of its own.
  services_.face.ops = &ops_;
  services_.counted = {standin::InterfaceKind::kServices, 1};
  // From here on, wrappers that take gHostServices receive this fixture's interface object.
  gHostServices = &services_.face;
}

// Undoes SetUp in reverse: the host's interface comes back and gTest is cleared before the base
// fixture ends the framework test.
void OperationsTest::TearDown() {
  gHostServices = hostServices_;
  gTest = nullptr;
  ObjectsTest::TearDown();
}

}  // namespace objects_test
