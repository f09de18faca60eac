#pragma once
// Control behaviours made by the factory on "FormwrightControl" objects of the stand-in,
// with the module's memory managers in place as an entry point would have them. Every
// behaviour a test makes is destroyed through the factory before the ledgers are
// checked, so a block freed through the wrong allocator, or not at all, fails the test.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Formwright/Controls/CCommonControl.h"
#include "Formwright/Controls/CFWControl.h"
#include "Formwright/tests/ModelTestHost.h"

namespace controls_test {

class ControlsTest : public model_test::ModelTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new control object on the active layer whose `type` parameter holds typeName.
  Planora::HostHandle NewControlObject(const char* typeName);

  // The wrapper of a new control object of that type, with the factory's behaviour
  // for it (null for a type no class serves) and its settings loaded from the object.
  struct Made {
    Formwright::CFWControl* owner = nullptr;
    Formwright::CCommonControl* control = nullptr;
  };
  Made MakeControl(const char* typeName);
  // Destroys every behaviour made so far, through the factory.
  void DestroyControls();

  // The display-state calls (services 771, 772, 1097) since the recorder was last
  // cleared, as "show 21", "hide 5", "enable 21", "disable 22", "flag 2 on", with
  // 0-based parameter indices. A call on any other object than the one given shows
  // as "a call on another object".
  std::vector<std::string> DisplayStateCalls(Planora::HostHandle object);

 private:
  std::vector<std::unique_ptr<Formwright::CFWControl>> owners_;
  std::vector<Formwright::CCommonControl*> controls_;
};

// The display-state calls that every control starts with.
const std::vector<std::string>& CommonDisplayStateCalls();

// The text in lower case (ASCII), as a type name may be written.
std::string Lower(const char* text);

// The palette's indices of the colours the previews draw with.
constexpr uint16_t kRedIndex = 180;
constexpr uint16_t kBlackIndex = 0;
constexpr uint16_t kGrey200Index = 255;

}  // namespace controls_test
