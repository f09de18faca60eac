#pragma once
// Fixtures for the control settings tests: "FormwrightControl" objects of the stand-in
// with chosen parameter values, and a log of the parameters a save writes.
//
// A write to a parameter changes only the object's record in memory, which no service
// reports. The log therefore looks at the record at every moment the framework asks
// Planora for the record's format, which it does before each parameter access, and
// notes which values changed since the last look. Before a save every parameter is set
// to a value no save would write (SetSentinels), so even a write of an unchanged value
// shows.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Formwright/ControlData/SControlData.h"
#include "Formwright/tests/ModelTestHost.h"
#include "planora/contract/Records.h"
#include "planora/standin/RecordBlocks.h"

namespace model_test {

using standin::FieldData;

// The parameter value as the test writes it: text, integer, boolean or real.
FieldData Text(const char* text);

struct ParameterWrite {
  int32_t index;
  FieldData value;
  bool operator==(const ParameterWrite&) const = default;
};
std::ostream& operator<<(std::ostream& out, const ParameterWrite& write);

class ControlTest : public ModelTest {
 protected:
  void TearDown() override;

  // A new control object placed at (x, y), turned by angle degrees.
  Planora::HostHandle NewControl(double x = 0, double y = 0, double angle = 0);
  // Sets one parameter through the framework, as a module would.
  void SetParameter(Planora::HostHandle control, int32_t index, const FieldData& value);
  // The parameter's value as the stand-in's record holds it.
  FieldData ParameterOf(Planora::HostHandle control, int32_t index);

  // Gives every parameter a value that differs from anything a save of settings would
  // write: for flags, the opposite of the settings' own value.
  void SetSentinels(Planora::HostHandle control, const Formwright::SControlData& settings);

  // Runs the save and answers the writes it made, in order. Fails the test when two
  // writes could not be told apart in time.
  template <class Save>
  std::vector<ParameterWrite> WritesOf(Planora::HostHandle control, Save save) {
    StartWatching(control);
    save();
    return StopWatching();
  }

 private:
  void StartWatching(Planora::HostHandle control);
  std::vector<ParameterWrite> StopWatching();
};

}  // namespace model_test
