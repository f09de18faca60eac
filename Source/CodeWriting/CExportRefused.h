#pragma once
// A user text that cannot take its place in generated code without changing the code's
// structure: a name with nothing of an identifier in it or one that would begin with a
// digit, a number that carries code, an ID no string list can index, a resource ID or
// string-list position beyond what a resource holds, two string lists of one ID, code
// that holds the marker of the embedded layout. Composing stops where such a text is met; the export shows the alert
// this carries and writes nothing.
//
// The alerts quote the user's texts as bounded excerpts (Source/AlertText.h), so the
// sentence and its reason always show whole.

#include <cstdint>

#include "PNFC/Strings/TXString.h"

namespace Formwright {
class CControlData;
struct SResTable;
struct SResTableString;
}  // namespace Formwright

namespace CodeWriting {

// Why a text cannot be a name in generated code.
enum class EUnusableName {
  kNoIdentifierCharacters,  // nothing is left once the filter has kept the identifier characters
  kLeadingDigit,            // what is left begins with a digit
  kReservedWord,            // it is a word of the language itself
};

// "control 7 "Name"": the ID, as the signed number Planora stores, finds the control in the
// drawing; the name is quoted as the user typed it, cut to an excerpt of at most
// mostNameBytes (the alerts' usual excerpt unless given).
TXString ControlWords(uint32_t id, const TXString& name, int32_t mostNameBytes);
TXString ControlWords(const Formwright::CControlData& data);

// Whose a name in generated code is: what an alert says of it, and what it advises.
struct SNameOwner {
  enum class EKind {
    kControlConstant,  // a control's constant: the control prefix, then the control's name
    kControlMember,    // a name made of the control's name alone: a member, a handler
    kLayoutName,       // a name made of the layout's name: the procedure, the class
    kVariable,         // the name of a layout variable
    kTableString,      // the constant of a custom table's string
  };
  EKind kind = EKind::kControlConstant;
  uint32_t controlID = 0;  // a control's
  TXString text = {};      // the control's, the layout's or the variable's name; the string's text
  TXString table = {};     // a table string's table's name
  TXString prefix = {};    // a control constant's control prefix, as typed
};

class CExportRefused {
 public:
  CExportRefused(const TXString& text, const TXString& advice) : text_(text), advice_(advice) {}

  // The name of a control is its only identifier in generated code; with a leading
  // digit, only when no control prefix stands before it.
  static CExportRefused ControlNameUnusable(const Formwright::CControlData& data,
                                            EUnusableName why = EUnusableName::kNoIdentifierCharacters);
  static CExportRefused LayoutNameUnusable(const TXString& name,
                                           EUnusableName why = EUnusableName::kNoIdentifierCharacters);
  // what: "name" or "type".
  static CExportRefused VariableUnusable(const TXString& variableName, const char* what, const TXString& text,
                                         EUnusableName why = EUnusableName::kNoIdentifierCharacters);
  // A layout variable's type that PlanoScript does not read as a type.
  static CExportRefused VariableTypeUnreadable(const TXString& variableName, const TXString& type);
  // A layout variable's value that is not one expression; which names the value ("Mac
  // value"), and the fault says what it holds, e.g. "opens a quote it does not close".
  static CExportRefused VariableValueUnusable(const TXString& variableName, const char* which, const TXString& value,
                                              const char* fault);
  // A prefix may be empty, but may not begin with a digit.
  static CExportRefused ControlPrefixUnusable(const TXString& prefix);
  // what names the setting, e.g. "width" or "horizontal offset".
  static CExportRefused NotANumber(const Formwright::CControlData& data, const char* what, const TXString& text);
  // A number whose value decides what a writer writes, and whose value the export cannot
  // work out; what as NotANumber's.
  static CExportRefused NumberValueUnknown(const Formwright::CControlData& data, const char* what,
                                           const TXString& text);
  // An ID that is no string-list index: beyond 32767, or negative.
  static CExportRefused IDTooLarge(const Formwright::CControlData& data);
  // what names the list, e.g. "text list" or "help text list".
  static CExportRefused ResourceIDOutOfRange(const TXString& what, int32_t id);
  // Two string lists of one resource ID; first and second name them as ResourceIDOutOfRange's what.
  static CExportRefused ResourceIDShared(const TXString& first, const TXString& second, int32_t id);
  // An item of a string list numbered beyond 32767.
  static CExportRefused StringPositionTooLarge(int32_t position);
  // The test script's texts, of controls up to largestID, cannot all have numbers of
  // their own up to 32767.
  static CExportRefused TextNumbersExhausted(uint32_t largestID);
  // what names the code, e.g. "its precode"; marker is the one it holds.
  static CExportRefused CodeHoldsLayoutMarker(const TXString& what, const char* marker);
  // A PlanoScript text cannot hold a line break. what names the text, e.g. "label".
  static CExportRefused LineBreakInText(const Formwright::CControlData& data, const char* what, const TXString& text);
  // The same for a text of the dialog's own, e.g. "OK text".
  static CExportRefused LineBreakInDialogText(const char* what, const TXString& text);
  // A custom table's entry: its constant names nothing, or its place lies beyond every
  // string list's last index.
  static CExportRefused StringConstantUnusable(const Formwright::SResTable& table,
                                               const Formwright::SResTableString& entry, const TXString& constant);
  static CExportRefused StringIndexTooLarge(const Formwright::SResTable& table,
                                            const Formwright::SResTableString& entry, int64_t index);
  // Two texts of the layout give one name in a generated file, which can declare it
  // once only. owner and other say whose, e.g. "the name of control 7 "Mode-1"". When a
  // control's constant meets a name made of a control's name alone (a member, a
  // handler), the control prefix is the cause: the alert names it and advises changing it.
  static CExportRefused NamesMeet(const TXString& name, const char* file, const SNameOwner& owner,
                                  const SNameOwner& other);
  // A text of the layout gives a name the generated file already uses for its own; the
  // advice says what the user can rename, by whose the name is.
  static CExportRefused NameReserved(const TXString& name, const char* file, const SNameOwner& owner);
  // The file the user chose cannot be named where generated code names it.
  static CExportRefused FileNameUnusable(const TXString& name);
  // A generated file would take the name of a file that generated code includes for its
  // own; what names the generated file, e.g. "the C++ class's header".
  static CExportRefused FileNameIncluded(const char* what, const TXString& fileName);

  const TXString& Text() const { return text_; }
  const TXString& Advice() const { return advice_; }

  // The critical alert that tells the user why nothing was written.
  void Show() const;

 private:
  TXString text_;
  TXString advice_;
};

}  // namespace CodeWriting
