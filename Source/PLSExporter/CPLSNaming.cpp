#include "Source/PLSExporter/CPLSNaming.h"

#include "Formwright/ControlData/CControlData.h"
#include "Source/CNameTools.h"
#include "Source/PLSExporter/CExportRefused.h"
#include "Source/PLSExporter/PLSScriptTemplates.h"

namespace PLSExporter {

namespace {

TXString Identifier(const TXString& text) { return Formwright::CNameTools(text).MakeIdentifier(); }

}  // namespace

TXString CPLSNaming::Prefix() const { return Identifier(context_.fLayout.ControlPrefix); }

TXString CPLSNaming::ControlIdentifier(const Formwright::CControlData& data) const {
  const TXString identifier = Identifier(data.name);
  if (identifier.GetLength() == 0) throw CExportRefused::ControlNameUnusable(data);
  return identifier;
}

TXString CPLSNaming::ControlName(const Formwright::CControlData& data) const {
  return Prefix() + ControlIdentifier(data);
}

TXString CPLSNaming::ItemID(const Formwright::CControlData& data, bool leftForm) const {
  if (!leftForm) return ControlName(data);
  TXString itemID;
  itemID.Format(PLSScript::kLeftItemID, kLeftControlItemID, ControlName(data).GetText());
  return itemID;
}

TXString CPLSNaming::LayoutName() const {
  const TXString identifier = Identifier(context_.fLayout.Name);
  if (identifier.GetLength() == 0) throw CExportRefused::LayoutNameUnusable(context_.fLayout.Name);
  return identifier;
}

TXString CPLSNaming::VariableName(const Formwright::SLayoutVariable& variable) const {
  const TXString identifier = Identifier(variable.Name);
  if (identifier.GetLength() == 0) throw CExportRefused::VariableUnusable(variable.Name, "name", variable.Name);
  return identifier;
}

TXString CPLSNaming::VariableType(const Formwright::SLayoutVariable& variable) const {
  const TXString identifier = Identifier(variable.Type);
  if (identifier.GetLength() == 0) throw CExportRefused::VariableUnusable(variable.Name, "type", variable.Type);
  return identifier;
}

TXString CPLSNaming::StringConstant(const Formwright::SResTable& table,
                                    const Formwright::SResTableString& entry) const {
  const TXString& name = entry.Constant.GetLength() > 0 ? entry.Constant : entry.Text;
  const TXString identifier = Identifier(context_.fLayout.ResourceConstantPrefix + name);
  const char first = identifier.GetLength() > 0 ? identifier.GetText()[0] : '0';
  if (first >= '0' && first <= '9') throw CExportRefused::StringConstantUnusable(table, entry, identifier);
  return identifier;
}

uint32_t CPLSNaming::StringIndex(const Formwright::CControlData& data) const {
  if (data.ID > kLargestStringIndex) throw CExportRefused::IDTooLarge(data);
  return data.ID;
}

}  // namespace PLSExporter
