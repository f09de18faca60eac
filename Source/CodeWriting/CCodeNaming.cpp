/*
 * Turns the texts of a layout, its controls, variables and string tables into identifiers for
 * generated code, throwing CExportRefused for any text that cannot serve. Each name that reaches
 * the file is claimed in the context's CGeneratedNames, which refuses reserved or writer words and
 * a name that two different owners want. Owners are told apart by address-based keys, so asking
 * twice for one owner's name is harmless. Resource IDs and string indices are checked against
 * their limits as they are read, so one bad value refuses the whole export.
 */
#include "Source/CodeWriting/CCodeNaming.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/LayoutData/ResourceIDRange.h"
#include "Source/AlertText.h"
#include "Source/CNameTools.h"
#include "Source/CodeWriting/CExportRefused.h"
#include "Source/CodeWriting/PlanoScriptType.h"

namespace CodeWriting {

namespace {

TXString Identifier(const TXString& text) { return Formwright::CNameTools(text).MakeIdentifier(); }

// False for an empty identifier, so an empty text is never taken for a leading digit.
bool BeginsWithDigit(const TXString& identifier) {
  return identifier.GetLength() > 0 && identifier.GetText()[0] >= '0' && identifier.GetText()[0] <= '9';
}

// The key that tells a name's owners apart; letters folded where the file ignores case.
std::string NameKey(const TXString& name, bool ignoreCase) {
  // Copied by length, then folded byte by byte; tolower goes through unsigned char so that bytes
  // above 127 are never passed as negative values.
  std::string key(name.GetText(), static_cast<std::size_t>(name.GetLength()));
  if (ignoreCase)
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

// An owner with the form its name takes: a control's constant and a member of the
// same control are two names, which may not meet either.
std::string OwnerKey(const char* kind, const void* address, const char* form) {
  // The address ties the owner to one object for the export, so the same control asked twice for
  // the same form gives the same key and matches its own claim.
  char key[64];
  std::snprintf(key, sizeof key, "%s@%p:", kind, address);
  return key + std::string(form);
}

SNameOwner ControlOwner(SNameOwner::EKind kind, const Formwright::CControlData& data) {
  return SNameOwner{.kind = kind, .controlID = data.ID, .text = data.name};
}

int32_t CheckedResourceID(const TXString& what, int32_t id) {
  if (!Formwright::IsResourceID(id)) throw CExportRefused::ResourceIDOutOfRange(what, id);
  return id;
}

}  // namespace

// why is written only when the answer is false, so callers set it beforehand.
bool IsUsableIdentifier(const TXString& identifier, EUnusableName& why) {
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

void CGeneratedNames::Claim(const TXString& name, const std::string& owner, const SNameOwner& whose) {
  // A member or handler is declared inside the class: it may hide a global name there.
  const bool insideClass = whose.kind == SNameOwner::EKind::kControlMember;
  // Checked before anything is recorded, so a refused name leaves the claims as they were.
  if (IsReservedIn(file_, name) || TakesWriterWord(file_, words_, name, insideClass))
    throw CExportRefused::NameReserved(name, FileWords(file_), whose);
  const auto [at, claimed] = claims_.try_emplace(NameKey(name, IgnoresCase(file_)), SClaim{owner, whose});
  // try_emplace keeps the first claim; a second claim on the same key passes only from the same
  // owner key, so "OK" and "ok" of two controls meet in a file that ignores case.
  if (!claimed && at->second.owner != owner)
    throw CExportRefused::NamesMeet(name, FileWords(file_), whose, at->second.whose);
}

void CCodeNaming::Claim(const TXString& name, const std::string& owner, const SNameOwner& whose) const {
  // Without a name table the names are still built and checked, but never compared with each
  // other.
  if (context_.fNames != nullptr) context_.fNames->Claim(name, owner, whose);
}

TXString CCodeNaming::Prefix() const {
  const TXString prefix = Identifier(context_.fLayout.ControlPrefix);
  // The prefix is filtered like a name: "3d_" is refused, while an empty prefix is allowed.
  if (BeginsWithDigit(prefix)) throw CExportRefused::ControlPrefixUnusable(context_.fLayout.ControlPrefix);
  return prefix;
}

TXString CCodeNaming::ControlIdentifier(const Formwright::CControlData& data) const {
  const TXString identifier = Identifier(data.name);
  EUnusableName why = EUnusableName::kNoIdentifierCharacters;
  // After a prefix (which never begins with a digit) the name may begin with one.
  if (!IsUsableIdentifier(identifier, why) && (why != EUnusableName::kLeadingDigit || Prefix().GetLength() == 0))
    throw CExportRefused::ControlNameUnusable(data, why);
  return identifier;
}

TXString CCodeNaming::ControlName(const Formwright::CControlData& data) const {
  const TXString name = Prefix() + ControlIdentifier(data);
  SNameOwner whose = ControlOwner(SNameOwner::EKind::kControlConstant, data);
  whose.prefix = context_.fLayout.ControlPrefix;
  // The tail "constant" differs from every derived form, so a control's constant and its members
  // are separate owners that may not share a name.
  Claim(name, OwnerKey("control", &data, "constant"), whose);
  return name;
}

TXString CCodeNaming::ControlDerivedName(const char* form, const Formwright::CControlData& data) const {
  TXString name;
  // form holds one %s that takes the identifier, and is also the owner key's tail, so each form is
  // an owner of its own.
  name.Format(form, ControlIdentifier(data).GetText());
  Claim(name, OwnerKey("control", &data, form), ControlOwner(SNameOwner::EKind::kControlMember, data));
  return name;
}

TXString CCodeNaming::LayoutName() const {
  const TXString identifier = Identifier(context_.fLayout.Name);
  EUnusableName why = EUnusableName::kNoIdentifierCharacters;
  if (!IsUsableIdentifier(identifier, why)) throw CExportRefused::LayoutNameUnusable(context_.fLayout.Name, why);
  return identifier;
}

TXString CCodeNaming::LayoutDerivedName(const char* form) const {
  TXString name;
  name.Format(form, LayoutName().GetText());
  Claim(name, OwnerKey("layout", &context_.fLayout, form),
        SNameOwner{.kind = SNameOwner::EKind::kLayoutName, .text = context_.fLayout.Name});
  return name;
}

TXString CCodeNaming::VariableName(const Formwright::SLayoutVariable& variable) const {
  const TXString identifier = Identifier(variable.Name);
  EUnusableName why = EUnusableName::kNoIdentifierCharacters;
  if (!IsUsableIdentifier(identifier, why))
    throw CExportRefused::VariableUnusable(variable.Name, "name", variable.Name, why);
  return identifier;
}

// A type is more than a name: the filter of names would make ARRAY[1..3] OF INTEGER the
// name ARRAY13OFINTEGER. So it is written as typed, or not at all.
TXString CCodeNaming::VariableType(const Formwright::SLayoutVariable& variable) const {
  if (!IsPlanoScriptType(variable.Type)) throw CExportRefused::VariableTypeUnreadable(variable.Name, variable.Type);
  return variable.Type;
}

void CCodeNaming::ClaimVariableNames() const {
  // The list is a copy, so each owner is named by its position rather than an address; two
  // variables filtered to the same identifier still meet.
  const std::vector<Formwright::SLayoutVariable> variables = context_.fLayout.GetVariables();
  for (std::size_t i = 0; i < variables.size(); ++i)
    Claim(VariableName(variables[i]), "variable#" + std::to_string(i),
          SNameOwner{.kind = SNameOwner::EKind::kVariable, .text = variables[i].Name});
}

TXString CCodeNaming::StringConstant(const Formwright::SResTable& table,
                                     const Formwright::SResTableString& entry) const {
  // A non-empty Constant wins over Text; the prefix is joined before filtering, so prefix "str"
  // and text "Hello world" give "strHelloworld".
  const TXString& name = entry.Constant.GetLength() > 0 ? entry.Constant : entry.Text;
  const TXString identifier = Identifier(context_.fLayout.ResourceConstantPrefix + name);
  // An empty identifier counts as beginning with '0', so it is refused with those that begin with
  // a digit.
  const char first = identifier.GetLength() > 0 ? identifier.GetText()[0] : '0';
  if (first >= '0' && first <= '9') throw CExportRefused::StringConstantUnusable(table, entry, identifier);
  Claim(identifier, OwnerKey("string", &entry, "constant"),
        SNameOwner{.kind = SNameOwner::EKind::kTableString, .text = entry.Text, .table = table.Name});
  return identifier;
}

uint32_t CCodeNaming::StringIndex(const Formwright::CControlData& data) const {
  // The ID comes back unchanged when it lies within the limit.
  if (data.ID > kLargestStringIndex) throw CExportRefused::IDTooLarge(data);
  return data.ID;
}

int32_t CCodeNaming::StringPosition(int32_t position) const {
  if (position > static_cast<int32_t>(kLargestStringIndex)) throw CExportRefused::StringPositionTooLarge(position);
  return position;
}

// The label names the list in the refusal's message.
int32_t CCodeNaming::TextListID() const { return CheckedResourceID("text list", context_.fLayout.StringsStartID); }

int32_t CCodeNaming::HelpListID() const { return CheckedResourceID("help text list", context_.fLayout.HelpStrStartID); }

int32_t CCodeNaming::TableListID(const Formwright::SResTable& table) const {
  return CheckedResourceID("table " + Formwright::QuotedExcerpt(table.Name), table.ID);
}

}  // namespace CodeWriting
