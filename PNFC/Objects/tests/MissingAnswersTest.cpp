// What the wrappers answer when there is no object, when Planora lacks the services
// they call, and when the call has no IHostServices interface: 0, false, empty values
// and the presets of points, never an exception or a read of nothing.

#include <functional>

#include "PNFC/Host/HostInterfaces.h"
#include "PNFC/Math/HostPresets.h"
#include "PNFC/Objects/CRGBColor.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "PNFC/Objects/ObjectTransformation.h"
#include "PNFC/Objects/PNArcObj.h"
#include "PNFC/Objects/PNBadObjectTypeException.h"
#include "PNFC/Objects/PNGroupObj.h"
#include "PNFC/Objects/PNLayerObj.h"
#include "PNFC/Objects/PNLine2DObj.h"
#include "PNFC/Objects/PNLocus2DObj.h"
#include "PNFC/Objects/PNLocus3DObj.h"
#include "PNFC/Objects/PNObjectAttr.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "PNFC/Objects/PNPolygon2DObj.h"
#include "PNFC/Objects/PNRecordFormatObj.h"
#include "PNFC/Objects/PNRecordObj.h"
#include "PNFC/Objects/tests/ObjectsFixture.h"
#include "planora/contract/Services.h"

namespace objects_test {
namespace {

using namespace PNFC::PNObjects;
using PNFC::Math::PNPoint2D;
using PNFC::Math::PNPoint3D;
using PNFC::Math::PNRectangle2D;
using PNFC::Math::PNTransformMatrix;
namespace Svc = Planora::Services;
namespace Type = standin::ObjectType;

using PNFC::Math::kUnsetCoordinate;

using MissingAnswersTest = OperationsTest;

// One object of each kind the cases ask; all null for the run without objects.
struct Subjects {
  // Every handle defaults to null, so Subjects{} is the run without objects.
  HostHandle line = nullptr, polygon = nullptr, arc = nullptr, locus2D = nullptr, locus3D = nullptr;
  HostHandle layer = nullptr, group = nullptr, record = nullptr, format = nullptr, control = nullptr;
};

// True only when both coordinates hold the unset preset.
bool IsUnset(const PNPoint2D& p) { return p.x == kUnsetCoordinate && p.y == kUnsetCoordinate; }

// Compares every matrix entry with a default-constructed matrix, which these cases take as the
// identity.
bool IsIdentity(const PNTransformMatrix& m) {
  const PNTransformMatrix identity;
  return std::equal(std::begin(m.m), std::end(m.m), std::begin(identity.m));
}

// answersDefault returns true when the wrapper gave the expected default, and name labels a
// failure.
struct Case {
  const char* name;
  std::function<bool(const Subjects&)> answersDefault;
};

// Built once and shared by both runs, so the null-object run and the missing-service run check the
// same answers.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"object name", [](const Subjects& s) { return PNObject(s.line).GetObjectName().GetLength() == 0; }},
      {"bounds: the zero rectangle, not empty",
       [](const Subjects& s) {
         // The rectangle starts away from zero, so only an overwrite by the getter can make it the
         // zero rectangle with empty cleared.
         PNRectangle2D r(PNPoint2D(3, 3), 1, 1);
         PNObject(s.line).GetObjectBounds(r);
         return !r.empty && r.topLeft.x == 0 && r.topLeft.y == 0 && r.bottomRight.x == 0 && r.bottomRight.y == 0;
       }},
      {"parent layer", [](const Subjects& s) { return PNObject(s.line).GetParentLayer() == nullptr; }},
      {"entity matrix: the identity",
       [](const Subjects& s) {
         // The matrix starts from a point-built matrix, so the getter must overwrite it to equal a
         // default matrix.
         PNTransformMatrix m(PNPoint3D(1, 2, 3));
         PNObject(s.control).GetEntityMatrix(m);
         return IsIdentity(m);
       }},
      {"entity matrix with elevation: the identity",
       [](const Subjects& s) {
         PNTransformMatrix m(PNPoint3D(1, 2, 3));
         PNObject(s.control).GetEntityMatrixWithElevation(m);
         return IsIdentity(m);
       }},
      {"polygon vertices",
       [](const Subjects& s) {
         // Index 0 is out of range for a polygon that reports no vertices, so every per-vertex
         // getter must give its default.
         const PNPolygon2DObj polygon(s.polygon);
         return polygon.GetVertexCount() == 0 && IsUnset(polygon.GetVertex(0)) && !polygon.IsCornerVertex(0) &&
                !polygon.IsArcVertex(0) && polygon.GetArcRadius(0) == 0;
       }},
      {"line points",
       [](const Subjects& s) {
         // Both points start at (1, 1), so reading unset proves the getter wrote them.
         PNPoint2D start(1, 1), end(1, 1);
         PNLine2DObj(s.line).GetPoints(start, end);
         return IsUnset(start) && IsUnset(end);
       }},
      {"arc centre and angles",
       [](const Subjects& s) {
         // The angles start at 7, so a result of 0 shows the getter wrote them.
         double start = 7, sweep = 7;
         const PNArcObj arc(s.arc);
         arc.GetAngles(start, sweep);
         return IsUnset(arc.GetCenter()) && start == 0 && sweep == 0;
       }},
      {"locus points",
       [](const Subjects& s) {
         const PNPoint3D p = PNLocus3DObj(s.locus3D).GetPoint();
         return IsUnset(PNLocus2DObj(s.locus2D).GetPoint()) && p.x == kUnsetCoordinate && p.y == kUnsetCoordinate &&
                p.z == kUnsetCoordinate;
       }},
      {"layer elevation", [](const Subjects& s) { return PNLayerObj(s.layer).GetElevation() == 0; }},
      {"group members",
       [](const Subjects& s) { return PNGroupObj(s.group).GetMemberIterator().GetCurrent() == nullptr; }},
      {"record fields",
       [](const Subjects& s) {
         const PNRecordObj record(s.record);
         // Field index -1 and empty text at index 3 are both expected without a readable format.
         return record.GetFieldIndex("ctrlID") == -1 && record.GetFieldText(3).GetLength() == 0;
       }},
      // (A format's field names are in its own block: they need no service.)
      {"format's default values",
       [](const Subjects& s) { return PNRecordFormatObj(s.format).GetFieldText(3).GetLength() == 0; }},
      {"parameters",
       [](const Subjects& s) {
         // The parameter type at index 3 is expected to default to 1; every other answer is 0,
         // empty or false.
         const PNParametricObj control(s.control);
         return control.GetRecord() == nullptr && control.GetParameterCount() == 0 &&
                control.GetParameterType(3) == 1 && control.GetParameterLong(3) == 0 &&
                control.GetParameterAsText(5).GetLength() == 0 && control.GetParametricName().GetLength() == 0 &&
                !PNParametricObj::IsParametricObject(s.control, "FormwrightControl");
       }},
  };
  return cases;
}

// Each failure carries its case name, so one run reports every wrong answer.
void ExpectDefaults(const Subjects& subjects) {
  for (const Case& c : Cases()) EXPECT_TRUE(c.answersDefault(subjects)) << c.name;
}

// The format's field index needs no service, so it is checked only here, on a null format.
TEST_F(MissingAnswersTest, WrappersOfNoObjectAnswerDefaults) {
  ExpectDefaults(Subjects{});
  EXPECT_EQ(PNRecordFormatObj(nullptr).GetFieldIndex("ctrlID"), -1);
}

// The objects hold data a working service would report, such as elevation 50, a name and a vertex.
// Defaults can then only come from the missing services and not from empty objects.
TEST_F(MissingAnswersTest, WrappersAnswerDefaultsWhenPlanoraLacksTheirServices) {
  Subjects s;
  s.layer = ActiveLayer();
  Object(s.layer).elevation = 50;
  s.line = NewObject(Type::kLine, s.layer);
  Object(s.line).name = "named";
  s.polygon = NewObject(Type::kPolygon, s.layer);
  Object(s.polygon).vertices = {{{1, 1}, 0, 0}};
  s.arc = NewObject(Type::kArc, s.layer);
  s.locus2D = NewObject(Type::kLocus2D, s.layer);
  s.locus3D = NewObject(Type::kLocus3D, s.layer);
  s.group = NewObject(Type::kGroup, s.layer);
  NewObject(Type::kLine, s.group);
  // The parametric constructor makes the control object, and its first auxiliary object is its
  // parameter record.
  s.control = PNParametricObj("FormwrightControl", PNPoint2D(5, 5), 0).GetHandle();
  s.record = Object(s.control).aux.at(0);
  s.format = Content().FindFormat("FormwrightControl");

  // Each getter service the cases reach is removed before the shared checks run.
  for (const int32_t service :
       {Svc::GetObjectBounds::kNumber, Svc::GetObjectName::kNumber, Svc::GetParent::kNumber, Svc::GetAuxOwner::kNumber,
        Svc::GetEntityMatrix::kNumber, Svc::GetVertexCount::kNumber, Svc::GetVertex::kNumber,
        Svc::GetLineEndpoints::kNumber, Svc::GetArcData::kNumber, Svc::GetLocusPoint::kNumber,
        Svc::GetLocus3DPoint::kNumber, Svc::CallService::kNumber, Svc::FirstMemberObject::kNumber,
        Svc::GetRecordFormat::kNumber, Svc::FindAuxObject::kNumber})
    host_.RemoveService(service);
  ExpectDefaults(s);

  // Name lookup, the active layer and both colour conversions are removed afterwards and checked
  // apart from the table.
  host_.RemoveService(Svc::GetObjectByName::kNumber);
  host_.RemoveService(Svc::GetActiveLayer::kNumber);
  host_.RemoveService(Svc::ColorIndexToRGB::kNumber);
  host_.RemoveService(Svc::RGBToColorIndex::kNumber);
  EXPECT_EQ(FindObjectByName("named"), nullptr);
  EXPECT_EQ(GetActiveLayer(), nullptr);
  const PNFC::Tools::CRGBColor fromIndex(int16_t{180});
  // Without the conversion service, index 180 gives black: all three components are 0.
  EXPECT_EQ(fromIndex.red + fromIndex.green + fromIndex.blue, 0);
  EXPECT_EQ(PNFC::Tools::CRGBColor(255, 0, 0).GetColorIndex(true), 0);
}

// With gHostServices null, every operation must do nothing: no attribute, default or geometry
// changes, and every type query answers false.
TEST_F(ObjectsTest, WithoutAServicesInterfaceNothingIsAskedOrChangedAndNoTypeIsKnown) {
  const HostHandle group = NewObject(Type::kGroup, ActiveLayer());
  const HostHandle line = NewObject(Type::kLine, group);
  Object(line).end = standin::Point{1, 1};
  const standin::Attributes before = Object(group).attributes;
  Planora::IHostServices* const services = gHostServices;
  // The interface is put back right after the calls under test, before any check reads the
  // drawing.
  gHostServices = nullptr;

  PNObjectAttr attributes(group);
  attributes.SetFillSolid();
  attributes.SetPenColor(PNFC::Tools::CRGBColor(255, 0, 0));
  PNObjectAttr().SetPenSolid();
  // The transform must not move the line: its start x stays 0 and its end x stays 1.
  TransformObjectHandle(group, PNTransformMatrix(PNPoint3D(5, 5, 0)));
  const bool isLayer = PNLayerObj::IsLayer(ActiveLayer());
  const bool isParametric = PNParametricObj::IsParametricObject(line);
  // A type that cannot be asked is no type a typed wrapper accepts.
  EXPECT_THROW(PNGroupObj{group}, PNBadObjectTypeException);
  gHostServices = services;

  EXPECT_FALSE(isLayer);
  EXPECT_FALSE(isParametric);
  EXPECT_EQ(Object(group).attributes, before);
  EXPECT_EQ(Object(line).attributes, before);
  // Even the defaults-only PNObjectAttr call leaves the document defaults as they started.
  EXPECT_EQ(Content().Defaults(), standin::StartingDefaults());
  EXPECT_EQ(Object(line).start.x, 0);
  EXPECT_EQ(Object(line).end.x, 1);
}

}  // namespace
}  // namespace objects_test
