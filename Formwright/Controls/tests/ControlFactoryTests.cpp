// The factory: which class serves each type name, what it answers for any other text,
// and where the behaviours' memory comes from and goes back to.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <typeindex>
#include <vector>

#include "Formwright/Controls/CCheckButtonControl.h"
#include "Formwright/Controls/CControlFactory.h"
#include "Formwright/Controls/CCustomControl.h"
#include "Formwright/Controls/CEditControl.h"
#include "Formwright/Controls/CGroupControl.h"
#include "Formwright/Controls/CImagePanelControl.h"
#include "Formwright/Controls/CImagePopupControl.h"
#include "Formwright/Controls/CListControl.h"
#include "Formwright/Controls/CPopupControl.h"
#include "Formwright/Controls/CPushButtonControl.h"
#include "Formwright/Controls/CRadioButtonControl.h"
#include "Formwright/Controls/CSeparatorControl.h"
#include "Formwright/Controls/CSliderControl.h"
#include "Formwright/Controls/CStaticTextControl.h"
#include "Formwright/Controls/CSymbolDisplayControl.h"
#include "Formwright/Controls/CTreeControl.h"
#include "Formwright/Controls/ControlTypeNames.h"
#include "Formwright/Controls/tests/ControlsTestFixture.h"
#include "PNFC/MemoryManager/MManager.h"
#include "planora/contract/Interfaces.h"

namespace controls_test {
namespace {

using namespace Formwright;
using standin::MemoryDoor;

// One expectation row: a type name and the dynamic class the factory's behaviour for that name
// must have; several names share a class, such as the three served by CPushButtonControl.
struct TypeClass {
  const char* typeName;
  std::type_index serving;
};

// Built once on first call as a function-local static, so the returned reference stays valid for
// every test; its 42 rows must match ControlType::kAll one to one, which the first test checks.
const std::vector<TypeClass>& TypeClasses() {
  static const std::vector<TypeClass> table = {
      {ControlType::kSeparator, typeid(CSeparatorControl)},
      {ControlType::kStaticText, typeid(CStaticTextControl)},
      {ControlType::kCenteredStaticText, typeid(CStaticTextControl)},
      {ControlType::kPushButton, typeid(CPushButtonControl)},
      {ControlType::kPushButtonIcon, typeid(CPushButtonControl)},
      {ControlType::kColorButton, typeid(CPushButtonControl)},
      {ControlType::kCheckBox, typeid(CCheckButtonControl)},
      {ControlType::kThreeStateCheckBox, typeid(CCheckButtonControl)},
      {ControlType::kRadioButton, typeid(CRadioButtonControl)},
      {ControlType::kEditIntegerBox, typeid(CEditControl)},
      {ControlType::kEditRealBox, typeid(CEditControl)},
      {ControlType::kEditTextBox, typeid(CEditControl)},
      {ControlType::kListBox, typeid(CListControl)},
      {ControlType::kListBrowser, typeid(CListControl)},
      {ControlType::kTextPopup, typeid(CPopupControl)},
      {ControlType::kTextEnhancedPopup, typeid(CPopupControl)},
      {ControlType::kMarkerPopup, typeid(CPopupControl)},
      {ControlType::kPatternPopup, typeid(CPopupControl)},
      {ControlType::kLWPopup, typeid(CPopupControl)},
      {ControlType::kLSPopup, typeid(CPopupControl)},
      {ControlType::kLineAttrPopup, typeid(CPopupControl)},
      {ControlType::kColorPopup, typeid(CPopupControl)},
      {ControlType::kClassPopup, typeid(CPopupControl)},
      {ControlType::kDesignLayerPopup, typeid(CPopupControl)},
      {ControlType::kSheetLayerPopup, typeid(CPopupControl)},
      {ControlType::kImagePopup, typeid(CImagePopupControl)},
      {ControlType::kSlider, typeid(CSliderControl)},
      {ControlType::kGradientSlider, typeid(CSliderControl)},
      {ControlType::kStaticTextGroup, typeid(CGroupControl)},
      {ControlType::kCheckGroup, typeid(CGroupControl)},
      {ControlType::kRadioGroup, typeid(CGroupControl)},
      {ControlType::kPullDownMenuGroup, typeid(CGroupControl)},
      {ControlType::kTabControl, typeid(CGroupControl)},
      {ControlType::kTabPane, typeid(CGroupControl)},
      {ControlType::kSwapControl, typeid(CGroupControl)},
      {ControlType::kSwapPane, typeid(CGroupControl)},
      {ControlType::kStandardIconControl, typeid(CImagePanelControl)},
      {ControlType::kImagePanel, typeid(CImagePanelControl)},
      {ControlType::kImageControlPath, typeid(CImagePanelControl)},
      {ControlType::kSymbolDisplayControl, typeid(CSymbolDisplayControl)},
      {ControlType::kCustomControl, typeid(CCustomControl)},
      {ControlType::kTreeControl, typeid(CTreeControl)},
  };
  return table;
}

// Copies the text and maps each character through change; the cast to unsigned char keeps bytes
// above 127 from reaching toupper or tolower as negative values, for which their behaviour is
// undefined. For example, "kSlider" with ::toupper becomes "KSLIDER".
std::string InCase(const char* text, int (*change)(int)) {
  std::string changed(text);
  std::transform(changed.begin(), changed.end(), changed.begin(),
                 [change](char c) { return static_cast<char>(change(static_cast<unsigned char>(c))); });
  return changed;
}

// Counts the ledger's live blocks whose entry records the given door, so a test can compare live
// memory from one source before and after.
std::size_t LiveBlocksThrough(const standin::AllocationLedger& ledger, MemoryDoor door) {
  return static_cast<std::size_t>(std::count_if(ledger.LiveBlocks().begin(), ledger.LiveBlocks().end(),
                                                [door](const auto& entry) { return entry.second.door == door; }));
}

using ControlFactoryTest = ControlsTest;

TEST_F(ControlFactoryTest, EveryTypeNameSelectsItsClassInAnyLetterCase) {
  // The table covers every name the system knows, each once.
  ASSERT_EQ(TypeClasses().size(), ControlType::kCount);
  // With the size already equal to kCount, finding each known name exactly once means the table
  // and kAll are the same set; the assertion stops at the first missing or duplicated name and
  // prints it.
  for (const char* name : ControlType::kAll)
    ASSERT_EQ(std::count_if(TypeClasses().begin(), TypeClasses().end(),
                            [name](const TypeClass& row) { return std::string(row.typeName) == name; }),
              1)
        << name;

  for (const TypeClass& row : TypeClasses()) {
    // Each row is tried as written, all upper case and all lower case, so 42 rows give 126
    // behaviours, none of which may be null.
    for (const std::string& written :
         {std::string(row.typeName), InCase(row.typeName, ::toupper), InCase(row.typeName, ::tolower)}) {
      const Made made = MakeControl(written.c_str());
      ASSERT_NE(made.control, nullptr) << written;
      // typeid on the dereferenced pointer yields the most-derived class of the made behaviour,
      // compared with the row's expected class.
      EXPECT_EQ(std::type_index(typeid(*made.control)), row.serving) << written;
      // IsGroup must be true exactly for the eight names served by CGroupControl and false for
      // every other row.
      EXPECT_EQ(made.control->IsGroup(), row.serving == typeid(CGroupControl)) << written;
      EXPECT_EQ(made.control->GetOwner(), made.owner);
    }
  }
}

// Each text is close to a real name: a prefix, a missing leading k, surrounding blanks, an extra
// suffix, a trailing newline. All must give null, so the match ignores only letter case.
TEST_F(ControlFactoryTest, AnyOtherTextSelectsNothingAndTakesNoMemory) {
  const int32_t allocationsBefore = host_.Memory().AllocationsThrough(MemoryDoor::kAllocatorInterface);
  for (const char* text : {"", "kStatic", "kStaticTex", "StaticText", "kStaticText ", " kStaticText",
                           "kStaticTextGroups", "kSeparator\n", "kEditBox", "kGroup"})
    EXPECT_EQ(MakeControl(text).control, nullptr) << '"' << text << '"';
  // An unchanged allocation count shows a rejected name is turned away before any memory is taken
  // from the allocator interface.
  EXPECT_EQ(host_.Memory().AllocationsThrough(MemoryDoor::kAllocatorInterface), allocationsBefore);
}

TEST_F(ControlFactoryTest, NoControlGivesNoBehaviour) {
  // A null owner is answered with null rather than a behaviour.
  EXPECT_EQ(CControlFactory::Instance()->Create(nullptr), nullptr);
}

TEST_F(ControlFactoryTest, TheModuleHasOneFactory) {
  CControlFactory* first = CControlFactory::Instance();
  ASSERT_NE(first, nullptr);
  // Repeated calls must return the same pointer.
  EXPECT_EQ(CControlFactory::Instance(), first);
}

TEST_F(ControlFactoryTest, BehavioursComeFromPlanorasAllocatorAndGoBackToIt) {
  const standin::AllocationLedger& ledger = host_.Memory();
  const std::size_t liveBefore = LiveBlocksThrough(ledger, MemoryDoor::kAllocatorInterface);
  const int32_t allocationsBefore = ledger.AllocationsThrough(MemoryDoor::kAllocatorInterface);
  const int32_t freesBefore = ledger.FreesThrough(MemoryDoor::kAllocatorInterface);

  // One behaviour per known name, so exactly kCount allocations through the allocator interface
  // are expected, each still live until the controls are destroyed.
  for (const char* name : ControlType::kAll) ASSERT_NE(MakeControl(name).control, nullptr) << name;
  EXPECT_EQ(ledger.AllocationsThrough(MemoryDoor::kAllocatorInterface) - allocationsBefore,
            static_cast<int32_t>(ControlType::kCount));
  EXPECT_EQ(LiveBlocksThrough(ledger, MemoryDoor::kAllocatorInterface) - liveBefore, ControlType::kCount);

  DestroyControls();
  EXPECT_EQ(ledger.FreesThrough(MemoryDoor::kAllocatorInterface) - freesBefore,
            static_cast<int32_t>(ControlType::kCount));
  // After destruction the live count returns to its starting value and the frees equal the
  // allocations; an empty error list means no block was freed twice or freed without being known
  // to the ledger.
  EXPECT_EQ(LiveBlocksThrough(ledger, MemoryDoor::kAllocatorInterface), liveBefore);
  EXPECT_TRUE(ledger.Errors().empty());
}

TEST_F(ControlFactoryTest, WithoutPlanorasAllocatorTheHeapServesAndTakesTheBlockBackLater) {
  using namespace PNFC::MemoryManager;
  // The managers are replaced with null before the interface is refused, so the next
  // CreateMManagers builds them under the new answer and the primary one falls back to the heap.
  ReplaceMManagers(nullptr, nullptr);
  host_.Interfaces().Refuse(Planora::IID_IHostAllocator);
  CreateMManagers(nullptr, nullptr);
  ASSERT_FALSE(GetPrimaryMManager()->UsesHostAllocator());
  const int32_t allocationsBefore = host_.Memory().AllocationsThrough(MemoryDoor::kAllocatorInterface);

  ASSERT_NE(MakeControl(ControlType::kCheckBox).control, nullptr);
  // A heap-served behaviour leaves the allocator interface's allocation count unchanged.
  EXPECT_EQ(host_.Memory().AllocationsThrough(MemoryDoor::kAllocatorInterface), allocationsBefore);

  // Managers that do reach Planora's allocator still send a heap block back to the heap.
  ReplaceMManagers(nullptr, nullptr);
  host_.Interfaces().Accept(Planora::IID_IHostAllocator);
  CreateMManagers(nullptr, nullptr);
  ASSERT_TRUE(GetPrimaryMManager()->UsesHostAllocator());
  DestroyControls();
  // Compared with zero rather than a starting value: no free of any kind may reach the allocator
  // interface in this test, including the heap block's.
  EXPECT_EQ(host_.Memory().FreesThrough(MemoryDoor::kAllocatorInterface), 0);
  EXPECT_TRUE(host_.Memory().Errors().empty());
}

TEST_F(ControlFactoryTest, ARefusedAllocationGivesNoBehaviour) {
  // The owner lives on the stack; the behaviour made from it is destroyed before the owner leaves
  // scope.
  CFWControl owner(NewControlObject(ControlType::kListBox));
  // Only the next allocation is refused; the first Create returns null and the ledger counts one
  // refusal.
  host_.Memory().FailNextAllocations(1);
  EXPECT_EQ(CControlFactory::Instance()->Create(&owner), nullptr);
  EXPECT_EQ(host_.Memory().RefusedAllocations(), 1);

  // The second Create succeeds, so a refusal does not stick; this behaviour is not made through
  // the fixture and is destroyed here.
  CCommonControl* made = CControlFactory::Instance()->Create(&owner);
  EXPECT_NE(made, nullptr);
  CControlFactory::Destroy(made);
}

// With only a secondary manager, the primary lookup answers null and MakeControl must give no
// behaviour rather than create a manager of its own.
TEST_F(ControlFactoryTest, WithoutAPrimaryManagerNothingIsMade) {
  using namespace PNFC::MemoryManager;
  // Only a secondary manager: the primary one answers null and none is made in its place.
  ReplaceMManagers(nullptr, new MManager());
  ASSERT_EQ(GetPrimaryMManager(), nullptr);
  EXPECT_EQ(MakeControl(ControlType::kSlider).control, nullptr);
}

}  // namespace
}  // namespace controls_test
