#pragma once
// The object wrappers driven against the stand-in host, as a module drives them: the
// host's callback and an IHostServices reference of the test's own. Objects are made
// in the host's drawing directly or loaded from drawing text; what the wrappers did
// is read back from the drawing, from the drawing the host saves, and from the
// host's record of service calls. Every test ends with the host's ledgers balanced.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "planora/contract/Interfaces.h"
#include "planora/contract/Records.h"
#include "planora/standin/Drawing.h"
#include "planora/standin/Host.h"
#include "planora/standin/Interfaces.h"
#include "planora/standin/tests/CountedText.h"

namespace objects_test {

using Planora::HostHandle;

class ObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // Helpers, public so that table cases can use them.
  standin::DrawingContent& Content() { return host_.Drawing().Content(); }
  standin::DrawingObject& Object(HostHandle handle);
  HostHandle ActiveLayer() { return Content().ActiveLayer(); }

  // A new object of any type code, a member of container (none when null).
  HostHandle NewObject(int16_t type, HostHandle container);
  HostHandle NewRectangle(HostHandle container, double top, double left, double bottom, double right);
  HostHandle NewRecord(HostHandle owner, const std::string& formatName);

  // Replaces the drawing by the one the text describes (DRAWING-FORMAT.md).
  void OpenDrawingText(const std::string& text);
  // The drawing as the host saves it.
  std::string SavedDrawing();

  // The version that service 280 reports from now on (first the major number).
  void ReportVersion(uint8_t major, uint8_t minor, uint8_t maintenance);

  // The calls of one service, in order, and all service numbers called, in order.
  std::vector<standin::RecordedCall> CallsOf(int32_t service) { return host_.Recorder().CallsOf(service); }
  std::vector<int32_t> ServiceNumbersCalled();

  standin::Host host_;
};

// Planora's operations that the host does not offer to modules (they place shapes
// by boxes, origins and 3D vertex lists, which the host's drawing does not keep),
// given by the test's own IHostServices over the host's drawing: boxes are the
// objects' boxes, origins their start points, 3D vertex lists the table below;
// members and layers are the drawing's. Turning calls are recorded, not performed.
class OperationsTest : public ObjectsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  struct Turn {
    int32_t operation;  // 795 about a centre, 870 about the origin
    HostHandle object;
    Planora::HostPoint2D centre;
    double angle;
  };
  std::vector<Turn> turns;
  std::map<HostHandle, std::vector<Planora::HostPoint3D>> vertices3D;

 private:
  Planora::IHostServicesOps ops_{};
  standin::InterfaceObject<Planora::IHostServices> services_{};
  Planora::IHostServices* hostServices_ = nullptr;
};

}  // namespace objects_test
