#include "Source/CodeWriting/StringListPlaces.h"

namespace CodeWriting {

namespace {

// Items before the first control's text: OK, Cancel and the title; their help texts
// take as many items, the title's an empty one.
constexpr int64_t kDialogTexts = 3;
constexpr uint32_t kFirstControlText = 4;

// One item per ID from the first control's to the largest, gaps included.
int64_t ControlTexts(uint32_t maxControlID) {
  return maxControlID >= kFirstControlText ? int64_t{maxControlID} - kFirstControlText + 1 : 0;
}

}  // namespace

std::vector<SStringPlace> CustomStringPlaces(const Formwright::CLayoutData& layout, uint32_t maxControlID) {
  const int64_t controlTexts = ControlTexts(maxControlID);
  // The index after the last help text, in the list that holds the help texts.
  const int64_t afterHelp =
      layout.HelpStrsInTable ? 1 + kDialogTexts + controlTexts : 1 + 2 * (kDialogTexts + controlTexts);
  const int32_t helpList = layout.HelpStrsInTable ? layout.HelpStrStartID : layout.StringsStartID;

  std::vector<SStringPlace> places;
  int64_t counter = afterHelp;
  for (const Formwright::SResTable& table : layout.GetTables()) {
    if (!layout.TablesAddToDlgRes) counter = 1;
    for (std::size_t i = 0; i < table.Strings.size(); ++i)
      places.push_back({layout.TablesAddToDlgRes ? helpList : table.ID, counter++});
  }
  return places;
}

}  // namespace CodeWriting
