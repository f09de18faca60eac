// The layout settings as a data stream: which group and which index hold each field.
// Values are written in stream order because a number's value decides the byte order
// of the whole stream when it is made (see PNFC/Tools/ByteOrder.h).

#include <vector>

#include "Formwright/LayoutData/CLayoutData.h"
#include "PNFC/Tools/PNDataGroup.h"
#include "PNFC/Tools/PNDataValue.h"

namespace Formwright {

using PNFC::Tools::PNDataGroup;
using PNFC::Tools::PNDataSerializer;
using PNFC::Tools::PNDataValue;

namespace {

constexpr uint16_t kDialogGroup = 4352;
constexpr uint16_t kVisualGroup = 4353;
constexpr uint16_t kTablesGroup = 4354;
constexpr uint16_t kTableGroup = 4355;
constexpr uint16_t kStringGroup = 4356;
constexpr uint16_t kVariablesGroup = 4357;
constexpr uint16_t kVariableGroup = 4358;
constexpr uint16_t kCodeGroup = 4359;

// The keys name the values in memory only: a stream keeps positions, so a read value is
// found by its index.
void PutText(PNDataGroup& group, uint32_t index, const char* key, const TXString& text) {
  group.SetValue(PNDataValue(text), index, key);
}
void PutFlag(PNDataGroup& group, uint32_t index, const char* key, bool flag) {
  group.SetValue(PNDataValue(static_cast<uint8_t>(flag ? 1 : 0)), index, key);
}
void PutNumber(PNDataGroup& group, uint32_t index, const char* key, int32_t number) {
  group.SetValue(PNDataValue(static_cast<uint32_t>(number)), index, key);
}

// A value the stream does not hold reads as the empty text, false or 0.
TXString TextAt(const PNDataGroup& group, uint32_t index, const char* key) {
  return group.GetValue(index, key).GetString();
}
bool FlagAt(const PNDataGroup& group, uint32_t index, const char* key) {
  return group.GetValue(index, key).GetInt() != 0;
}
int32_t NumberAt(const PNDataGroup& group, uint32_t index, const char* key) {
  return static_cast<int32_t>(group.GetValue(index, key).GetInt());
}

SResTable ReadTable(const PNDataGroup& group) {
  SResTable table;
  table.ID = NumberAt(group, 0, "TableID");
  table.Name = TextAt(group, 1, "TableName");
  std::vector<PNDataGroup*> strings;
  group.GetGroups(kStringGroup, strings);
  for (const PNDataGroup* entry : strings)
    table.Strings.push_back(SResTableString{TextAt(*entry, 0, "Name"), TextAt(*entry, 1, "Constant")});
  return table;
}

}  // namespace

void CLayoutData::Save(PNDataSerializer& serializer) const {
  PNDataGroup& dialog = *serializer.AddGroup(kDialogGroup, "CLayoutData");
  PutText(dialog, 0, "kNameID", Name);
  PutText(dialog, 1, "kTitleID", Title);
  PutText(dialog, 2, "kOKTextID", OKText);
  PutText(dialog, 3, "kOKHelpID", OKHelpText);
  PutText(dialog, 4, "kCancelTextID", CancelText);
  PutText(dialog, 5, "kCancelHelpID", CancelHelpText);
  PutFlag(dialog, 6, "kHasHelpBoxID", HasHelp);
  PutNumber(dialog, 7, "kStrStartID", StringsStartID);
  PutFlag(dialog, 8, "kHelpStrInTableID", HelpStrsInTable);
  PutNumber(dialog, 9, "kHelpStrStartID", HelpStrStartID);
  PutFlag(dialog, 10, "kResizableWidthID", ResizableWidth);
  PutFlag(dialog, 11, "kResizableHeightID", ResizableHeight);
  PutText(dialog, 12, "kNamespaceID", Namespace);
  PutNumber(dialog, 13, "kLeftControlID", 0);  // kept for older readers; nothing reads it
  PutFlag(dialog, 14, "kInsertResIncludesInR", exportResourcesInR_);

  PNDataGroup& visual = *serializer.AddGroup(kVisualGroup, "VisualProprs");
  PutFlag(visual, 0, "kShowControlIDs", showControlIDs_);
  PutText(visual, 1, "kControlsPrefix", ControlPrefix);
  PutText(visual, 2, "kResConstPrefix", ResourceConstantPrefix);

  PNDataGroup& code = *serializer.AddGroup(kCodeGroup, "CLayoutData1");
  PutText(code, 0, "fPrecodeEdit", Precode);
  PutText(code, 1, "fFunctionsEdit", Functions);

  PNDataGroup& tables = *serializer.AddGroup(kTablesGroup, "Tables");
  PutFlag(tables, 0, "AddToDlgRes", TablesAddToDlgRes);
  for (const SResTable& table : tables_) {
    PNDataGroup& stored = *tables.AddGroup(kTableGroup, "Table");
    PutNumber(stored, 0, "TableID", table.ID);
    PutText(stored, 1, "TableName", table.Name);
    for (const SResTableString& entry : table.Strings) {
      PNDataGroup& string = *stored.AddGroup(kStringGroup, "String");
      PutText(string, 0, "Name", entry.Text);
      PutText(string, 1, "Constant", entry.Constant);
    }
  }

  PNDataGroup& variables = *serializer.AddGroup(kVariablesGroup, "Variables");
  for (const SLayoutVariable& variable : variables_) {
    PNDataGroup& stored = *variables.AddGroup(kVariableGroup, "Variable");
    PutText(stored, 0, "Name", variable.Name);
    PutText(stored, 1, "Type", variable.Type);
    PutText(stored, 2, "WinValue", variable.WinValue);
    PutText(stored, 3, "MacValue", variable.MacValue);
  }
}

bool CLayoutData::Load(const PNDataSerializer& serializer) {
  tables_.clear();

  const PNDataGroup* dialog = serializer.GetGroup(kDialogGroup, "CLayoutData");
  if (dialog != nullptr) {
    Name = TextAt(*dialog, 0, "kNameID");
    Title = TextAt(*dialog, 1, "kTitleID");
    OKText = TextAt(*dialog, 2, "kOKTextID");
    OKHelpText = TextAt(*dialog, 3, "kOKHelpID");
    CancelText = TextAt(*dialog, 4, "kCancelTextID");
    CancelHelpText = TextAt(*dialog, 5, "kCancelHelpID");
    HasHelp = FlagAt(*dialog, 6, "kHasHelpBoxID");
    StringsStartID = NumberAt(*dialog, 7, "kStrStartID");
    HelpStrsInTable = FlagAt(*dialog, 8, "kHelpStrInTableID");
    HelpStrStartID = NumberAt(*dialog, 9, "kHelpStrStartID");
    ResizableWidth = FlagAt(*dialog, 10, "kResizableWidthID");
    ResizableHeight = FlagAt(*dialog, 11, "kResizableHeightID");
    Namespace = TextAt(*dialog, 12, "kNamespaceID");
    exportResourcesInR_ = FlagAt(*dialog, 14, "kInsertResIncludesInR");
  }

  if (const PNDataGroup* visual = serializer.GetGroup(kVisualGroup, "VisualProprs")) {
    showControlIDs_ = FlagAt(*visual, 0, "kShowControlIDs");
    ControlPrefix = TextAt(*visual, 1, "kControlsPrefix");
    ResourceConstantPrefix = TextAt(*visual, 2, "kResConstPrefix");
  }

  if (const PNDataGroup* code = serializer.GetGroup(kCodeGroup, "CLayoutData1")) {
    Precode = TextAt(*code, 0, "fPrecodeEdit");
    Functions = TextAt(*code, 1, "fFunctionsEdit");
  }

  if (const PNDataGroup* tables = serializer.GetGroup(kTablesGroup, "Tables")) {
    TablesAddToDlgRes = FlagAt(*tables, 0, "AddToDlgRes");
    std::vector<PNDataGroup*> stored;
    tables->GetGroups(kTableGroup, stored);
    for (const PNDataGroup* table : stored) tables_.push_back(ReadTable(*table));
  }

  if (const PNDataGroup* variables = serializer.GetGroup(kVariablesGroup, "Variables")) {
    std::vector<PNDataGroup*> stored;
    variables->GetGroups(kVariableGroup, stored);
    for (const PNDataGroup* variable : stored)
      variables_.push_back(SLayoutVariable{TextAt(*variable, 0, "Name"), TextAt(*variable, 1, "Type"),
                                           TextAt(*variable, 2, "WinValue"), TextAt(*variable, 3, "MacValue")});
  }

  return dialog != nullptr;
}

}  // namespace Formwright
