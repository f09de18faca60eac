// The layout settings: their initial values, clean-up, tables, and their block on the layer.

#include "Formwright/LayoutData/CLayoutData.h"

#include <utility>

#include "PNFC/Host/HostServices.h"

namespace Formwright {

namespace {

// Preferences Planora expects to be set before layout settings are read.
constexpr int32_t kPreference170 = 170;
constexpr int32_t kPreference169 = 169;
constexpr int32_t kPreference163 = 163;

constexpr int32_t kStringList = 12000;
constexpr int32_t kDefaultTitleEntry = 38;
constexpr int32_t kStringListFlag = 2;

void SetLoadPreferences() {
  const int32_t seven = 7;
  const int32_t zero = 0;
  const uint8_t one = 1;
  HostSetPreference(gHostCallback, kPreference170, &seven);
  HostSetPreference(gHostCallback, kPreference169, &zero);
  HostSetPreference(gHostCallback, kPreference163, &one);
}

bool IsBlankOrLineBreak(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

CLayoutData::CLayoutData() { SetDefaults(); }

CLayoutData::~CLayoutData() = default;

void CLayoutData::SetDefaults() {
  Name = "";
  Title = "";
  OKText = "OK";
  OKHelpText = "Accepts the dialog data.";
  CancelText = "Cancel";
  CancelHelpText = "Cancels the dialog data.";
  HasHelp = true;
  ResizableWidth = false;
  ResizableHeight = false;
  StringsStartID = 11000;
  HelpStrsInTable = false;
  HelpStrStartID = 11001;
  TablesAddToDlgRes = true;
  ControlPrefix = "k";
  ResourceConstantPrefix = "kStr_";
  tables_.clear();
  showControlIDs_ = true;
  exportXMLinPLS_ = true;
  exportResourcesInR_ = true;
  variables_.clear();
}

void CLayoutData::Normalize() {
  for (int32_t i = 0; i < Name.GetLength(); ++i)
    if (IsBlankOrLineBreak(*Name.CharAt(static_cast<uint32_t>(i), false))) Name.SetAt(i, '_');
  if (Name.GetLength() == 0) Name = "dlg";
  if (Title.GetLength() == 0) Title.LoadResourceString(kStringList, kDefaultTitleEntry, kStringListFlag);
}

// Every later table with a smaller ID trades places with the one at i. The exporters
// list tables in this order, and tables of equal ID must come out as this exchange
// leaves them, so the order is kept exactly.
void CLayoutData::SetTables(const std::vector<SResTable>& tables) {
  tables_ = tables;
  for (std::size_t i = 0; i < tables_.size(); ++i)
    for (std::size_t j = i + 1; j < tables_.size(); ++j)
      if (static_cast<uint32_t>(tables_[j].ID) < static_cast<uint32_t>(tables_[i].ID))
        std::swap(tables_[i], tables_[j]);
}

bool CLayoutData::LoadFromLayer(HostObjectHandle layer) {
  SetLoadPreferences();
  const EBlockLoad outcome = LoadBlockFromObject(layer, kLayoutDataTag);
  // Nothing was read from an unreadable block, so the fields keep the values they had:
  // the defaults, for the new object every caller loads into.
  storedDataUnreadable_ = outcome == EBlockLoad::kUnreadable;
  return outcome == EBlockLoad::kLoaded;
}

bool CLayoutData::SaveToLayer(HostObjectHandle layer) const {
  // The stored block is looked at afresh rather than trusted from a load: this object
  // need not have been loaded from the layer it is saved to.
  return SaveUnlessUnreadable(layer, kLayoutDataTag, [] { return false; });
}

bool CLayoutData::ReplaceOnLayer(HostObjectHandle layer, ILayoutDataQuestions& questions) const {
  return SaveUnlessUnreadable(layer, kLayoutDataTag, [&questions] { return questions.MayReplaceUnreadable(); });
}

bool CLayoutData::HasLayoutData(HostObjectHandle object) {
  return object != nullptr && HostFindAuxData(gHostCallback, object, kLayoutDataTag) != nullptr;
}

void CLayoutData::TellIfStoredDataUnreadable(ILayoutDataQuestions& questions) {
  if (!storedDataUnreadable_ || unreadableTold_) return;
  unreadableTold_ = true;
  questions.TellUnreadable();
}

}  // namespace Formwright
