// The layout settings as a data stream: which group and which index hold each field.
// Values are written in stream order because a number's value decides the byte order
// of the whole stream when it is made (see PNFC/Tools/ByteOrder.h).

#include <span>
#include <vector>

#include "Formwright/LayoutData/CLayoutData.h"
#include "PNFC/Tools/PNDataGroup.h"
#include "PNFC/Tools/PNDataValue.h"

namespace Formwright {

using PNFC::Tools::PNDataGroup;
using PNFC::Tools::PNDataSerializer;
using PNFC::Tools::PNDataValue;

namespace {

// Group IDs as stored. GetGroup looks a group up by ID and key, so changing either makes existing
// stored groups unfindable by Load.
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
  // A flag is stored as one byte, 1 or 0. FlagAt reads any non-zero value as true.
  group.SetValue(PNDataValue(static_cast<uint8_t>(flag ? 1 : 0)), index, key);
}
void PutNumber(PNDataGroup& group, uint32_t index, const char* key, int32_t number) {
  // A number is stored as its unsigned 32-bit pattern. NumberAt casts it back, so -1 is stored as
  // 4294967295 and reads back as -1.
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

// One stored value of the settings. A flag is held either in a field of the layout data
// or behind its accessors; the other members of the entry are null. A placeholder is
// written as its number and never read.
enum class EStoredForm { kText, kFlag, kNumber, kPlaceholder };

// One stored value, described by the member pointers its form needs. The builders below set only
// the pointer or value that matches the form and leave the rest null or 0.
struct SStoredSetting {
  uint32_t index;
  const char* key;
  EStoredForm form;
  TXString CLayoutData::*text;
  bool CLayoutData::*flag;
  bool (CLayoutData::*getFlag)() const;
  void (CLayoutData::*setFlag)(bool);
  int32_t CLayoutData::*number;
  int32_t placeholder;
};

constexpr SStoredSetting Text(uint32_t index, const char* key, TXString CLayoutData::*field) {
  return {index, key, EStoredForm::kText, field, nullptr, nullptr, nullptr, nullptr, 0};
}
constexpr SStoredSetting Flag(uint32_t index, const char* key, bool CLayoutData::*field) {
  return {index, key, EStoredForm::kFlag, nullptr, field, nullptr, nullptr, nullptr, 0};
}
// Give both accessors. Whenever flag is null, PutSettings calls getFlag and GetSettings calls
// setFlag.
constexpr SStoredSetting AccessorFlag(uint32_t index, const char* key, bool (CLayoutData::*get)() const,
                                      void (CLayoutData::*set)(bool)) {
  return {index, key, EStoredForm::kFlag, nullptr, nullptr, get, set, nullptr, 0};
}
constexpr SStoredSetting Number(uint32_t index, const char* key, int32_t CLayoutData::*field) {
  return {index, key, EStoredForm::kNumber, nullptr, nullptr, nullptr, nullptr, field, 0};
}
constexpr SStoredSetting Placeholder(uint32_t index, const char* key, int32_t value) {
  return {index, key, EStoredForm::kPlaceholder, nullptr, nullptr, nullptr, nullptr, nullptr, value};
}

// Indices are positions in the group. Renumbering or reordering entries changes which field an
// existing stored block's value is read into.
constexpr SStoredSetting kDialogSettings[] = {
    Text(0, "kNameID", &CLayoutData::Name),
    Text(1, "kTitleID", &CLayoutData::Title),
    Text(2, "kOKTextID", &CLayoutData::OKText),
    Text(3, "kOKHelpID", &CLayoutData::OKHelpText),
    Text(4, "kCancelTextID", &CLayoutData::CancelText),
    Text(5, "kCancelHelpID", &CLayoutData::CancelHelpText),
    Flag(6, "kHasHelpBoxID", &CLayoutData::HasHelp),
    Number(7, "kStrStartID", &CLayoutData::StringsStartID),
    Flag(8, "kHelpStrInTableID", &CLayoutData::HelpStrsInTable),
    Number(9, "kHelpStrStartID", &CLayoutData::HelpStrStartID),
    Flag(10, "kResizableWidthID", &CLayoutData::ResizableWidth),
    Flag(11, "kResizableHeightID", &CLayoutData::ResizableHeight),
    Text(12, "kNamespaceID", &CLayoutData::Namespace),
    Placeholder(13, "kLeftControlID", 0),  // kept for older readers; nothing reads it
    AccessorFlag(14, "kInsertResIncludesInR", &CLayoutData::GetExportResourcesInR, &CLayoutData::SetExportResourcesInR),
};

constexpr SStoredSetting kVisualSettings[] = {
    AccessorFlag(0, "kShowControlIDs", &CLayoutData::GetShowControlIDs, &CLayoutData::SetShowControlIDs),
    Text(1, "kControlsPrefix", &CLayoutData::ControlPrefix),
    Text(2, "kResConstPrefix", &CLayoutData::ResourceConstantPrefix),
};

constexpr SStoredSetting kCodeSettings[] = {
    Text(0, "fPrecodeEdit", &CLayoutData::Precode),
    Text(1, "fFunctionsEdit", &CLayoutData::Functions),
};

// The string tables follow this flag in their group, as groups of their own.
constexpr SStoredSetting kTablesSettings[] = {
    Flag(0, "AddToDlgRes", &CLayoutData::TablesAddToDlgRes),
};

struct SStoredGroup {
  uint16_t id;
  const char* key;
  std::span<const SStoredSetting> settings;
};

// The groups of settings, in stream order; the variables' group follows them.
constexpr SStoredGroup kSettingGroups[] = {
    {kDialogGroup, "CLayoutData", kDialogSettings},
    {kVisualGroup, "VisualProprs", kVisualSettings},
    {kCodeGroup, "CLayoutData1", kCodeSettings},
    {kTablesGroup, "Tables", kTablesSettings},
};

void PutSettings(PNDataGroup& group, std::span<const SStoredSetting> settings, const CLayoutData& data) {
  for (const SStoredSetting& setting : settings) {
    switch (setting.form) {
      case EStoredForm::kText:
        PutText(group, setting.index, setting.key, data.*setting.text);
        break;
      case EStoredForm::kFlag:
        PutFlag(group, setting.index, setting.key,
                setting.flag != nullptr ? data.*setting.flag : (data.*setting.getFlag)());
        break;
      case EStoredForm::kNumber:
        PutNumber(group, setting.index, setting.key, data.*setting.number);
        break;
      case EStoredForm::kPlaceholder:
        // Writes the entry's own constant, not a field, so that index still holds a value.
        PutNumber(group, setting.index, setting.key, setting.placeholder);
        break;
    }
  }
}

// Assigns every listed field. A value the group lacks resets its field to the empty text, false or
// 0, rather than leaving it as it was.
void GetSettings(const PNDataGroup& group, std::span<const SStoredSetting> settings, CLayoutData& data) {
  for (const SStoredSetting& setting : settings) {
    switch (setting.form) {
      case EStoredForm::kText:
        data.*setting.text = TextAt(group, setting.index, setting.key);
        break;
      case EStoredForm::kFlag:
        if (setting.flag != nullptr)
          data.*setting.flag = FlagAt(group, setting.index, setting.key);
        else
          (data.*setting.setFlag)(FlagAt(group, setting.index, setting.key));
        break;
      case EStoredForm::kNumber:
        data.*setting.number = NumberAt(group, setting.index, setting.key);
        break;
      // The stored number is not assigned to anything.
      case EStoredForm::kPlaceholder:
        break;
    }
  }
}

// The string tables, each a group of its own after the flag of the tables' group.
void StoreTables(PNDataGroup& group, const std::vector<SResTable>& tables) {
  for (const SResTable& table : tables) {
    // Each table becomes a subgroup of the tables' group, and each of its strings a subgroup of
    // that table, both in vector order.
    PNDataGroup& stored = *group.AddGroup(kTableGroup, "Table");
    PutNumber(stored, 0, "TableID", table.ID);
    PutText(stored, 1, "TableName", table.Name);
    for (const SResTableString& entry : table.Strings) {
      PNDataGroup& string = *stored.AddGroup(kStringGroup, "String");
      PutText(string, 0, "Name", entry.Text);
      PutText(string, 1, "Constant", entry.Constant);
    }
  }
}

// Appends to tables rather than replacing them; Load clears tables_ before calling this.
void ReadTables(const PNDataGroup& group, std::vector<SResTable>& tables) {
  std::vector<PNDataGroup*> stored;
  // GetGroups collects the table subgroups. Each one becomes one SResTable, in the order returned.
  group.GetGroups(kTableGroup, stored);
  for (const PNDataGroup* storedTable : stored) {
    SResTable table;
    table.ID = NumberAt(*storedTable, 0, "TableID");
    table.Name = TextAt(*storedTable, 1, "TableName");
    std::vector<PNDataGroup*> strings;
    storedTable->GetGroups(kStringGroup, strings);
    for (const PNDataGroup* entry : strings)
      table.Strings.push_back(SResTableString{TextAt(*entry, 0, "Name"), TextAt(*entry, 1, "Constant")});
    tables.push_back(table);
  }
}

}  // namespace

// Adds the settings groups in kSettingGroups order and then the variables group. Nothing is read
// back by key alone, so this order is the stream's layout.
void CLayoutData::Save(PNDataSerializer& serializer) const {
  for (const SStoredGroup& group : kSettingGroups) {
    PNDataGroup& stored = *serializer.AddGroup(group.id, group.key);
    PutSettings(stored, group.settings, *this);
    // The tables' nested groups are added right after the tables' flag, inside the same group.
    if (group.id == kTablesGroup) StoreTables(stored, tables_);
  }

  // Variables have no setting table. Each is a subgroup holding four texts at indices 0 to 3.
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
  // Only tables_ is cleared here. variables_ is not, so loaded variables are appended to any it
  // already holds.
  tables_.clear();

  bool hasDialogGroup = false;
  for (const SStoredGroup& group : kSettingGroups) {
    const PNDataGroup* stored = serializer.GetGroup(group.id, group.key);
    // A missing group is skipped, and the fields it would set keep their current values. A missing
    // value inside a present group resets its field instead.
    if (stored == nullptr) continue;
    // Only the dialog group decides the result. The other groups are read whether or not it is
    // present.
    if (group.id == kDialogGroup) hasDialogGroup = true;
    GetSettings(*stored, group.settings, *this);
    if (group.id == kTablesGroup) ReadTables(*stored, tables_);
  }

  if (const PNDataGroup* variables = serializer.GetGroup(kVariablesGroup, "Variables")) {
    std::vector<PNDataGroup*> stored;
    variables->GetGroups(kVariableGroup, stored);
    for (const PNDataGroup* variable : stored)
      variables_.push_back(SLayoutVariable{TextAt(*variable, 0, "Name"), TextAt(*variable, 1, "Type"),
                                           TextAt(*variable, 2, "WinValue"), TextAt(*variable, 3, "MacValue")});
  }

  // For example, a stream holding only the visual and code groups fills those fields and still
  // returns false.
  return hasDialogGroup;
}

}  // namespace Formwright
