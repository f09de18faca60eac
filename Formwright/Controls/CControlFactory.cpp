/*
 * Maps a control object's type parameter to the control class that serves it, and builds and tears
 * down that class's object in blocks of the primary memory manager. Create compares the type name,
 * ignoring letter case, with each row of the table in turn and calls the maker of the first row
 * that matches. The maker places the object in a fresh block tagged with the factory's source tag
 * and the row's line. Destroy runs the virtual destructor and frees the block through the same
 * manager. Several type names share one class, which tells them apart by the type in its settings.
 */
#include "Formwright/Controls/CControlFactory.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <new>

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CCheckButtonControl.h"
#include "Formwright/Controls/CCustomControl.h"
#include "Formwright/Controls/CEditControl.h"
#include "Formwright/Controls/CFWControl.h"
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
#include "PNFC/MemoryManager/MManager.h"

namespace Formwright {

using PNFC::MemoryManager::GetPrimaryMManager;
using PNFC::MemoryManager::MManager;

namespace {

// The source tag of every block this factory asks for; each type adds its own line.
constexpr const char* kSourceTag = "ControlFactory";

using Maker = CCommonControl* (*)(MManager& manager, CFWControl* owner);

// Each table row instantiates its own maker, so kLine puts the row's line on every block it asks
// for; a null block gives a null behaviour, not an exception.
template <class Control, int32_t kLine>
CCommonControl* Make(MManager& manager, CFWControl* owner) {
  // The manager's blocks are aligned for any fundamental type, and no more.
  static_assert(alignof(Control) <= alignof(std::max_align_t));
  void* block = manager.Allocate(static_cast<uint32_t>(sizeof(Control)), kSourceTag, kLine);
  if (block == nullptr) return nullptr;
  // If the constructor throws, the block is freed before the exception goes on, so a failed
  // construction keeps no memory.
  try {
    return new (block) Control(owner);
  } catch (...) {
    manager.Free(block);
    throw;
  }
}

// One row of the table: a type name and the maker of the class that serves it.
struct STypeMaker {
  const char* typeName;
  Maker make;
};

// clang-format off
constexpr STypeMaker kMakers[] = {
    {ControlType::kSeparator,            &Make<CSeparatorControl, __LINE__>},
    {ControlType::kStaticText,           &Make<CStaticTextControl, __LINE__>},
    {ControlType::kCenteredStaticText,   &Make<CStaticTextControl, __LINE__>},
    {ControlType::kPushButton,           &Make<CPushButtonControl, __LINE__>},
    {ControlType::kPushButtonIcon,       &Make<CPushButtonControl, __LINE__>},
    {ControlType::kColorButton,          &Make<CPushButtonControl, __LINE__>},
    {ControlType::kCheckBox,             &Make<CCheckButtonControl, __LINE__>},
    {ControlType::kThreeStateCheckBox,   &Make<CCheckButtonControl, __LINE__>},
    {ControlType::kRadioButton,          &Make<CRadioButtonControl, __LINE__>},
    {ControlType::kEditIntegerBox,       &Make<CEditControl, __LINE__>},
    {ControlType::kEditRealBox,          &Make<CEditControl, __LINE__>},
    {ControlType::kEditTextBox,          &Make<CEditControl, __LINE__>},
    {ControlType::kListBox,              &Make<CListControl, __LINE__>},
    {ControlType::kListBrowser,          &Make<CListControl, __LINE__>},
    {ControlType::kTextPopup,            &Make<CPopupControl, __LINE__>},
    {ControlType::kTextEnhancedPopup,    &Make<CPopupControl, __LINE__>},
    {ControlType::kMarkerPopup,          &Make<CPopupControl, __LINE__>},
    {ControlType::kPatternPopup,         &Make<CPopupControl, __LINE__>},
    {ControlType::kLWPopup,              &Make<CPopupControl, __LINE__>},
    {ControlType::kLSPopup,              &Make<CPopupControl, __LINE__>},
    {ControlType::kLineAttrPopup,        &Make<CPopupControl, __LINE__>},
    {ControlType::kColorPopup,           &Make<CPopupControl, __LINE__>},
    {ControlType::kClassPopup,           &Make<CPopupControl, __LINE__>},
    {ControlType::kDesignLayerPopup,     &Make<CPopupControl, __LINE__>},
    {ControlType::kSheetLayerPopup,      &Make<CPopupControl, __LINE__>},
    {ControlType::kImagePopup,           &Make<CImagePopupControl, __LINE__>},
    {ControlType::kSlider,               &Make<CSliderControl, __LINE__>},
    {ControlType::kGradientSlider,       &Make<CSliderControl, __LINE__>},
    {ControlType::kStaticTextGroup,      &Make<CGroupControl, __LINE__>},
    {ControlType::kCheckGroup,           &Make<CGroupControl, __LINE__>},
    {ControlType::kRadioGroup,           &Make<CGroupControl, __LINE__>},
    {ControlType::kPullDownMenuGroup,    &Make<CGroupControl, __LINE__>},
    {ControlType::kTabControl,           &Make<CGroupControl, __LINE__>},
    {ControlType::kTabPane,              &Make<CGroupControl, __LINE__>},
    {ControlType::kSwapControl,          &Make<CGroupControl, __LINE__>},
    {ControlType::kSwapPane,             &Make<CGroupControl, __LINE__>},
    {ControlType::kStandardIconControl,  &Make<CImagePanelControl, __LINE__>},
    {ControlType::kImagePanel,           &Make<CImagePanelControl, __LINE__>},
    {ControlType::kImageControlPath,     &Make<CImagePanelControl, __LINE__>},
    {ControlType::kSymbolDisplayControl, &Make<CSymbolDisplayControl, __LINE__>},
    {ControlType::kCustomControl,        &Make<CCustomControl, __LINE__>},
    {ControlType::kTreeControl,          &Make<CTreeControl, __LINE__>},
};
// clang-format on
static_assert(std::size(kMakers) == ControlType::kCount);

}  // namespace

CControlFactory::~CControlFactory() = default;

// The function-local static is built once, on the first call, and the pointer returned is never
// null.
CControlFactory* CControlFactory::Instance() {
  // Made on first use and kept until the module is unloaded, like its other singletons.
  static CControlFactory factory;
  return &factory;
}

CCommonControl* CControlFactory::Create(CFWControl* control) {
  if (control == nullptr) return nullptr;
  // The type is read from the object's parameter, because no settings exist until a behaviour has
  // been made.
  const TXString typeName = control->GetParameterString(kParamType);
  for (const STypeMaker& maker : kMakers) {
    // The first row whose name matches, ignoring letter case, decides; later rows are not looked
    // at.
    if (typeName.CompareNoCase(maker.typeName) != 0) continue;
    MManager* manager = GetPrimaryMManager();
    // Without a primary manager no behaviour is made, and the loop does not go on to other rows.
    return manager != nullptr ? maker.make(*manager, control) : nullptr;
  }
  // No row matched, so no class serves this type.
  return nullptr;
}

void CControlFactory::Destroy(CCommonControl* control) {
  if (control == nullptr) return;
  // The block begins where the most derived object does.
  void* block = dynamic_cast<void*>(control);
  // The destructor is virtual, so the most derived class's destructor runs, including that of its
  // settings.
  control->~CCommonControl();
  if (MManager* manager = GetPrimaryMManager()) manager->Free(block);
}

}  // namespace Formwright
