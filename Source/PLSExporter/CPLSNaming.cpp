/*
 * Turns the layout's names into PlanoScript identifiers and checks resource IDs and string indexes
 * against their limits, throwing CExportRefused for anything it cannot write. Every name goes
 * through CNameTools::MakeIdentifier and is then tested with IsUsableIdentifier, which refuses an
 * empty result or one that begins with a digit. A control's name is the prefix followed by its
 * identifier, and Prefix is checked again on each call. All the methods read only context_.fLayout
 * and the data they are given.
 */
#include "Source/PLSExporter/CPLSNaming.h"

#include "Formwright/ControlData/CControlData.h"
#include "Source/AlertText.h"
#include "Source/CNameTools.h"
#include "Source/PLSExporter/CExportRefused.h"
#include "Source/PLSExporter/PLSScriptTemplates.h"

namespace PLSExporter {

namespace {

TXString Identifier(const TXString& text) { return Formwright::CNameTools(text).MakeIdentifier(); }

bool BeginsWithDigit(const TXString& identifier) {
  // Returns false for an empty text, so callers that need a non-empty name check for that
  // separately.
  return identifier.GetLength() > 0 && identifier.GetText()[0] >= '0' && identifier.GetText()[0] <= '9';
}

int32_t CheckedResourceID(const TXString& what, int32_t id) {
  // Both limits are inclusive: an ID equal to kSmallestResourceID or kLargestResourceID passes.
  if (id < kSmallestResourceID || id > kLargestResourceID) throw CExportRefused::ResourceIDOutOfRange(what, id);
  return id;
}

}  // namespace

bool IsUsableIdentifier(const TXString& identifier, EUnusableName& why) {
  // An empty result means MakeIdentifier kept no character of the name.
  if (identifier.GetLength() == 0) {
    why = EUnusableName::kNoIdentifierCharacters;
    return false;
  }
  if (BeginsWithDigit(identifier)) {
    why = EUnusableName::kLeadingDigit;
    return false;
  }
  return true;
}

TXString CPLSNaming::Prefix() const {
  const TXString prefix = Identifier(context_.fLayout.ControlPrefix);
  // An empty prefix is allowed; only a leading digit is refused, because control names follow the
  // prefix directly.
  if (BeginsWithDigit(prefix)) throw CExportRefused::ControlPrefixUnusable(context_.fLayout.ControlPrefix);
  return prefix;
}

TXString CPLSNaming::ControlIdentifier(const Formwright::CControlData& data) const {
  const TXString identifier = Identifier(data.name);
  // Example: the name "2nd" with the prefix "k" passes and gives "k2nd"; with an empty prefix it
  // is refused for its leading digit.
  EUnusableName why = EUnusableName::kNoIdentifierCharacters;
  // After a prefix (which never begins with a digit) the name may begin with one.
  if (!IsUsableIdentifier(identifier, why) && (why != EUnusableName::kLeadingDigit || Prefix().GetLength() == 0))
    throw CExportRefused::ControlNameUnusable(data, why);
  return identifier;
}

TXString CPLSNaming::ControlName(const Formwright::CControlData& data) const {
  // Either part can throw CExportRefused, so no half-made name is ever returned.
  return Prefix() + ControlIdentifier(data);
}

TXString CPLSNaming::ItemID(const Formwright::CControlData& data, bool leftForm) const {
  // Only the left form wraps the control name in kLeftItemID, together with the numeric item ID.
  if (!leftForm) return ControlName(data);
  TXString itemID;
  itemID.Format(PLSScript::kLeftItemID, kLeftControlItemID, ControlName(data).GetText());
  return itemID;
}

TXString CPLSNaming::LayoutName() const {
  const TXString identifier = Identifier(context_.fLayout.Name);
  EUnusableName why = EUnusableName::kNoIdentifierCharacters;
  // Layout names get no prefix, so a leading digit is always refused here.
  if (!IsUsableIdentifier(identifier, why)) throw CExportRefused::LayoutNameUnusable(context_.fLayout.Name, why);
  return identifier;
}

TXString CPLSNaming::VariableName(const Formwright::SLayoutVariable& variable) const {
  const TXString identifier = Identifier(variable.Name);
  EUnusableName why = EUnusableName::kNoIdentifierCharacters;
  // The refusal names which part failed, "name" or "type", together with the offending text.
  if (!IsUsableIdentifier(identifier, why))
    throw CExportRefused::VariableUnusable(variable.Name, "name", variable.Name, why);
  return identifier;
}

TXString CPLSNaming::VariableType(const Formwright::SLayoutVariable& variable) const {
  const TXString identifier = Identifier(variable.Type);
  EUnusableName why = EUnusableName::kNoIdentifierCharacters;
  if (!IsUsableIdentifier(identifier, why))
    throw CExportRefused::VariableUnusable(variable.Name, "type", variable.Type, why);
  return identifier;
}

TXString CPLSNaming::StringConstant(const Formwright::SResTable& table,
                                    const Formwright::SResTableString& entry) const {
  // A string's own constant takes precedence; without one, the string's text supplies the name.
  const TXString& name = entry.Constant.GetLength() > 0 ? entry.Constant : entry.Text;
  const TXString identifier = Identifier(context_.fLayout.ResourceConstantPrefix + name);
  // An empty identifier is treated as the digit '0', so it is refused along with identifiers that
  // begin with a digit.
  const char first = identifier.GetLength() > 0 ? identifier.GetText()[0] : '0';
  if (first >= '0' && first <= '9') throw CExportRefused::StringConstantUnusable(table, entry, identifier);
  return identifier;
}

uint32_t CPLSNaming::StringIndex(const Formwright::CControlData& data) const {
  // Only IDs above kLargestStringIndex are refused; an ID equal to the limit passes.
  if (data.ID > kLargestStringIndex) throw CExportRefused::IDTooLarge(data);
  return data.ID;
}

int32_t CPLSNaming::StringPosition(int32_t position) const {
  // Only the upper bound is checked, against the limit cast to int32_t.
  if (position > static_cast<int32_t>(kLargestStringIndex)) throw CExportRefused::StringPositionTooLarge(position);
  return position;
}

// The label "text list" names this list in the refusal when its start ID falls outside the
// resource range.
int32_t CPLSNaming::TextListID() const { return CheckedResourceID("text list", context_.fLayout.StringsStartID); }

int32_t CPLSNaming::HelpListID() const {
  return CheckedResourceID("help text list", context_.fLayout.HelpStrStartID);
}

int32_t CPLSNaming::TableListID(const Formwright::SResTable& table) const {
  // The refusal names the table by a quoted excerpt of its name.
  return CheckedResourceID("table " + Formwright::QuotedExcerpt(table.Name), table.ID);
}

}  // namespace PLSExporter
