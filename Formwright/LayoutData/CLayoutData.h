#pragma once
// The settings of a whole dialog layout, kept on the layout's layer as one data block
// tagged 'LDOD'. A CLayoutData is a value: each user makes one, loads it from the
// layer, works on it and saves it back; the block is the only lasting copy.
//
// Stored settings that cannot be read are never overwritten silently. A load that
// meets such a block gives the defaults and marks this object; ordinary saves leave
// that block alone (SaveToLayer), and only an explicit replacement, after the user
// agreed, puts new settings in its place (ReplaceOnLayer). What the user is told or
// asked goes through the ILayoutDataQuestions the caller supplies.

#include <cstdint>
#include <vector>

#include "Formwright/LayoutData/CSerializableData.h"
#include "Formwright/LayoutData/ILayoutDataQuestions.h"
#include "Formwright/LayoutData/SLayoutVariable.h"
#include "Formwright/LayoutData/SResTable.h"
#include "PNFC/Strings/TXString.h"

namespace Formwright {

// 'LDOD', written as a number so no compiler has to agree on multi-character literals.
inline constexpr uint32_t kLayoutDataTag = 0x4C444F44;

class CLayoutData : public CSerializableData {
 public:
  CLayoutData();
  CLayoutData(const CLayoutData&) = default;
  CLayoutData& operator=(const CLayoutData&) = default;
  ~CLayoutData() override;

  void Save(PNFC::Tools::PNDataSerializer& serializer) const override;
  // Reads what the stream holds; fields of groups it lacks keep their values. The tables
  // are replaced, the variables appended. False when the main group is missing.
  bool Load(const PNFC::Tools::PNDataSerializer& serializer) override;
  // Makes the name usable as an identifier and fills an empty name and title.
  virtual void Normalize();

  // The initial values again, but for Namespace, Precode and Functions; both lists emptied.
  void SetDefaults();

  // Sets the three preferences that Planora expects before layout settings are read,
  // then loads from the layer's block. False without a block, with an unreadable one
  // (this object then keeps its values and is marked), or when the stream lacks its
  // main group.
  bool LoadFromLayer(HostObjectHandle layer);
  // Stores the settings on the layer, unless the layer carries a block that cannot be
  // read: that one is left as it is, and the answer is false.
  bool SaveToLayer(HostObjectHandle layer) const;
  // Stores the settings on the layer in place of whatever block it carries. An
  // unreadable one is replaced only when the questions allow it.
  bool ReplaceOnLayer(HostObjectHandle layer, ILayoutDataQuestions& questions) const;
  // Whether Planora finds a layout data block on the object; nothing is read.
  static bool HasLayoutData(HostObjectHandle object);

  // Whether the last load met a block that could not be read.
  bool IsStoredDataUnreadable() const { return storedDataUnreadable_; }
  // Tells, once for this object, when its load met an unreadable block.
  void TellIfStoredDataUnreadable(ILayoutDataQuestions& questions);

  bool GetShowControlIDs() const { return showControlIDs_; }
  void SetShowControlIDs(bool show) { showControlIDs_ = show; }
  bool GetExportXMLinPLS() const { return exportXMLinPLS_; }
  void SetExportXMLinPLS(bool exportXML) { exportXMLinPLS_ = exportXML; }
  bool GetExportResourcesInR() const { return exportResourcesInR_; }
  void SetExportResourcesInR(bool exportResources) { exportResourcesInR_ = exportResources; }

  std::vector<SResTable> GetTables() const { return tables_; }
  // Replaces the tables and orders them by ID, compared as unsigned numbers.
  void SetTables(const std::vector<SResTable>& tables);
  std::vector<SLayoutVariable> GetVariables() const { return variables_; }
  void SetVariables(const std::vector<SLayoutVariable>& variables) { variables_ = variables; }

  TXString Name;
  TXString Namespace;
  TXString Title;
  TXString OKText;
  TXString OKHelpText;
  TXString CancelText;
  TXString CancelHelpText;
  bool HasHelp = true;
  bool ResizableWidth = false;
  bool ResizableHeight = false;
  int32_t StringsStartID = 0;
  bool HelpStrsInTable = false;
  int32_t HelpStrStartID = 0;
  bool TablesAddToDlgRes = true;
  TXString ControlPrefix;
  TXString ResourceConstantPrefix;
  TXString Precode;
  TXString Functions;

 private:
  std::vector<SResTable> tables_;
  bool showControlIDs_ = true;
  // Lives in memory only: the XML exchange carries it, the block does not.
  bool exportXMLinPLS_ = true;
  bool exportResourcesInR_ = true;
  std::vector<SLayoutVariable> variables_;

  bool storedDataUnreadable_ = false;
  bool unreadableTold_ = false;
};

}  // namespace Formwright
