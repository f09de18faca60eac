#pragma once
// The one naming authority of generated code: it decides how the layout, its controls
// and its variables are named in every file a code writer composes, the PlanoScript
// scripts and the C++ class alike. Every identifier position of either writer goes
// through here, so a name is spelt the same wherever it is declared or used: only ASCII
// letters, digits and underscores pass, the filter the creation statements always
// applied. For names that are identifiers already, nothing changes. (A variable's type is
// no name: it is written as typed when PlanoScript reads it as a type, and refused
// otherwise.) What differs between
// the targets is which words each file already uses, and whether case tells names apart
// (ReservedNames.h knows that for each file).
//
// A name with nothing left after the filter cannot name anything, and one that would
// begin with a digit would be read as a number: either refuses the export
// (CExportRefused), and the alert names the control, the layout, the variable or the
// setting. The control prefix may be empty, but may not begin with a digit; a control's
// name may begin with one when a prefix stands before it.
//
// Every name handed out for a generated file is claimed in that file's CGeneratedNames,
// while one is in force (CNamesInForce): a name that is a word the file already uses
// (its language's keywords, the framework names and routines it calls, what its fixed
// lines declare, what the headers it includes define: the writer hands over what it
// knows of these), or that another control, variable, table string or the layout itself
// took in the same file, refuses the export, the alert naming both. Composing precedes
// all writing, so nothing is written then.
//
// The IDs of the string lists the export writes are checked here too: each must be a
// resource ID, and each position in a list no larger than a list can hold.

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "Formwright/LayoutData/SLayoutVariable.h"
#include "Formwright/LayoutData/SResTable.h"
#include "PNFC/Strings/TXString.h"
#include "Source/CodeWriting/CExportRefused.h"
#include "Source/CodeWriting/ReservedNames.h"
#include "Source/CodeWriting/SExportContext.h"

namespace Formwright {
class CControlData;
}

namespace CodeWriting {

// The item ID Planora gives the dialog's left control, whatever its own ID.
inline constexpr int32_t kLeftControlItemID = 12605;
// The largest index of a string list entry: higher control IDs have no text.
inline constexpr uint32_t kLargestStringIndex = 32767;

// Whether an identifier (a text filtered to identifier characters) can be a name: not
// when it is empty or begins with a digit, and why then says which. The rule of every
// identifier position.
bool IsUsableIdentifier(const TXString& identifier, EUnusableName& why);

// The names one generated file declares, each with the text of the layout it came from.
class CGeneratedNames {
 public:
  // words: what the writer of the file knows the file uses besides the words kept for
  // it (ReservedNames.h).
  explicit CGeneratedNames(EGeneratedFile file, SWriterWords words = {}) : file_(file), words_(std::move(words)) {}

  // The name, written in the file for the owner (a key that tells owners apart), whose
  // an alert says it is. Throws CExportRefused when the file uses the name for its own,
  // or another owner claimed it; the same owner may claim it again.
  void Claim(const TXString& name, const std::string& owner, const SNameOwner& whose);

 private:
  struct SClaim {
    std::string owner;
    SNameOwner whose;
  };
  EGeneratedFile file_;
  SWriterWords words_;
  std::map<std::string, SClaim> claims_;
};

// Puts a file's names in force for what is composed with the context, until it ends.
class CNamesInForce {
 public:
  CNamesInForce(SExportContext& context, CGeneratedNames& names) : context_(context) { context_.fNames = &names; }
  ~CNamesInForce() { context_.fNames = nullptr; }
  CNamesInForce(const CNamesInForce&) = delete;
  CNamesInForce& operator=(const CNamesInForce&) = delete;

 private:
  SExportContext& context_;
};

class CCodeNaming {
 public:
  explicit CCodeNaming(const SExportContext& context) : context_(context) {}

  // The layout's control prefix as identifier characters; it may be empty.
  TXString Prefix() const;
  // The control's name as identifier characters, without the prefix.
  TXString ControlIdentifier(const Formwright::CControlData& data) const;
  // The control's constant: prefix and name; claimed.
  TXString ControlName(const Formwright::CControlData& data) const;
  // A name made of the control's name in the form given (e.g. "f%sIndex"); claimed.
  TXString ControlDerivedName(const char* form, const Formwright::CControlData& data) const;

  // The layout's name as identifier characters.
  TXString LayoutName() const;
  // A name made of the layout's name in the form given (the procedure "%s", the class
  // "C%s"); claimed.
  TXString LayoutDerivedName(const char* form) const;
  TXString VariableName(const Formwright::SLayoutVariable& variable) const;
  // The variable's type as typed; refused unless PlanoScript reads it as a type
  // (PlanoScriptType.h).
  TXString VariableType(const Formwright::SLayoutVariable& variable) const;
  // Claims the names of all the layout's variables, which one script declares together.
  void ClaimVariableNames() const;

  // The constant of a custom table's entry: the resource-constant prefix and the
  // entry's constant name, or its text when it has none, as identifier characters.
  // Refused when nothing is left or it begins with a digit, since it names a macro;
  // claimed.
  TXString StringConstant(const Formwright::SResTable& table, const Formwright::SResTableString& entry) const;

  // The control's ID as the index of its text in the dialog's string list.
  uint32_t StringIndex(const Formwright::CControlData& data) const;
  // A position in a string list, as written; refused beyond 32767.
  int32_t StringPosition(int32_t position) const;
  // The resource IDs of the dialog's text list, of its help text list and of a table's
  // own list, as written; refused outside the IDs a resource can have.
  int32_t TextListID() const;
  int32_t HelpListID() const;
  int32_t TableListID(const Formwright::SResTable& table) const;

 private:
  void Claim(const TXString& name, const std::string& owner, const SNameOwner& whose) const;

  const SExportContext& context_;
};

}  // namespace CodeWriting
