#pragma once
// The vocabulary of the layout document: its element and attribute names, spelled as
// documents in circulation spell them, and its settings elements in the order they are
// written, each with the layout setting it carries and the default that lets a
// document leave it out. The document's defaults are its own: they differ from those
// of a new layout in the button texts, the two resize flags and TablesAddToDlgRes.

#include <array>
#include <cstdint>

#include "Formwright/LayoutData/CLayoutData.h"
#include "PNFC/Strings/TXString.h"

namespace Serializator {

inline constexpr const char* kRootElement = "Formwright";
inline constexpr const char* kLayoutDataElement = "LayoutData";
inline constexpr const char* kResTablesElement = "ResTables";
inline constexpr const char* kTableElement = "Table";
inline constexpr const char* kTableIDAttribute = "ID";
inline constexpr const char* kTableNameAttribute = "Name";
inline constexpr const char* kValuesElement = "Values";
inline constexpr const char* kValueElement = "Value";
inline constexpr const char* kConstantAttribute = "Constant";
inline constexpr const char* kVarsElement = "Vars";
inline constexpr const char* kVarElement = "Var";
inline constexpr const char* kVarNameElement = "Name";
inline constexpr const char* kVarTypeElement = "Type";
inline constexpr const char* kVarWinValueElement = "WinValue";
inline constexpr const char* kVarMacValueElement = "MacValue";
// The parameter that names a control.
inline constexpr const char* kControlNameParameter = "ctrlName";
inline constexpr const char* kControlsElement = "Controls";
inline constexpr const char* kControlElement = "Control";
inline constexpr const char* kKindAttribute = "name";
inline constexpr const char* kXAttribute = "x";
inline constexpr const char* kYAttribute = "y";
inline constexpr const char* kParameterElement = "Parameter";
inline constexpr const char* kParameterNameAttribute = "Name";

// The kind of object a Control element without a kind stands for.
inline constexpr const char* kDefaultObjectKind = "FormwrightControl";

inline constexpr const char* kTrueText = "TRUE";
inline constexpr const char* kFalseText = "FALSE";

enum class ESettingForm { kText, kFlag, kInteger };

// One settings element. A flag is held either in a field of the layout data or behind
// its accessors; the other members of the entry are null.
struct SLayoutSetting {
  const char* element;
  ESettingForm form;
  TXString Formwright::CLayoutData::*text;
  int32_t Formwright::CLayoutData::*integer;
  bool Formwright::CLayoutData::*flag;
  bool (Formwright::CLayoutData::*getFlag)() const;
  void (Formwright::CLayoutData::*setFlag)(bool);
  const char* textDefault;
  bool flagDefault;
  int32_t integerDefault;

  bool IsAccessorFlag() const { return form == ESettingForm::kFlag && flag == nullptr; }
};

inline constexpr std::size_t kLayoutSettingCount = 21;

// In the order a document holds them.
const std::array<SLayoutSetting, kLayoutSettingCount>& LayoutSettings();

}  // namespace Serializator
