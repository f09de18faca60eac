/*
 * Builds the alerts that refuse an export. Each named constructor composes one sentence saying
 * what cannot be written and why: a control, the layout, a variable, a table string, a file name
 * or a resource ID, quoted as excerpts. It pairs that sentence with advice that ends in "Nothing
 * was written.", and Show puts both in one critical alert. The shared reason and advice texts and
 * the AdviceFor and ReservedNameAdvice switches keep the same wording across the constructors.
 * Where one alert quotes several texts, FittedText shortens all their excerpts together until the
 * alert shows whole. ControlWords, which writes a control as its ID and quoted name, also serves
 * alerts outside this file, such as the list of controls left out.
 */
#include "Source/CodeWriting/CExportRefused.h"

#include <cstring>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/LayoutData/SResTable.h"
#include "PNFC/UI/Alerts.h"
#include "Source/AlertText.h"

namespace CodeWriting {

namespace {

using Formwright::QuotedExcerpt;

// The advice for a name with no identifier characters left, and the fallback AdviceFor returns for
// any reason it has no case for.
constexpr const char* kIdentifierAdvice =
    "Use letters, digits and underscores, then export again. Nothing was written.";
constexpr const char* kLeadingDigitAdvice =
    "Begin it with a letter or an underscore, then export again. Nothing was written.";
// Begins with a space because it is appended straight after a quoted excerpt. The control, layout,
// variable and prefix alerts share it, so they all word a leading digit the same way.
constexpr const char* kLeadingDigitReason = " begins with a digit, which no name in the script may.";

constexpr const char* kReservedWordReason = " is a word of PlanoScript itself.";
constexpr const char* kReservedWordAdvice = "Choose another word, then export again. Nothing was written.";

// kNoIdentifierCharacters breaks out of the switch on purpose. It shares the fallback with any
// value outside the enumerators, so every reason gets some advice.
const char* AdviceFor(EUnusableName why) {
  switch (why) {
    case EUnusableName::kLeadingDigit:
      return kLeadingDigitAdvice;
    case EUnusableName::kReservedWord:
      return kReservedWordAdvice;
    case EUnusableName::kNoIdentifierCharacters:
      break;
  }
  return kIdentifierAdvice;
}

// Room for an alert that quotes three texts.
constexpr int32_t kShortExcerptBytes = 24;

// Shared by the alerts for a control's text and for a dialog text that holds a line break.
constexpr const char* kLineBreakAdvice = "Write the text on one line, then export again. Nothing was written.";

// The text composed with the longest excerpts (of bytes each) that let it show whole,
// its reason at the end included.
template <class Compose>
TXString FittedText(const Compose& compose) {
  // The loop starts at Formwright::kExcerptBytes and lowers the excerpt length by 4 each round. It
  // returns the first text within kMostAlertBytes, or stops when one more step would go below 8.
  // Traced from 12 bytes: the next step gives 8, which is not below 8, so 8 is tried too; at 8 the
  // next step would give 4, so the text composed with 8 is returned, even if it is still too long.
  constexpr int32_t kLeastExcerptBytes = 8;
  constexpr int32_t kExcerptStep = 4;
  for (int32_t bytes = Formwright::kExcerptBytes;; bytes -= kExcerptStep) {
    const TXString text = compose(bytes);
    if (text.GetLength() <= Formwright::kMostAlertBytes || bytes - kExcerptStep < kLeastExcerptBytes) return text;
  }
}

// Whose the name is, its texts quoted as excerpts of at most bytes each.
TXString OwnerWords(const SNameOwner& owner, int32_t bytes) {
  // Both control kinds are worded alike. owner.text is the control's own name here, not the
  // generated name, so the user finds the control in the layout.
  switch (owner.kind) {
    case SNameOwner::EKind::kControlConstant:
    case SNameOwner::EKind::kControlMember:
      return "the name of " + ControlWords(owner.controlID, owner.text, bytes);
    case SNameOwner::EKind::kLayoutName:
      return "the layout's name " + QuotedExcerpt(owner.text, bytes);
    case SNameOwner::EKind::kVariable:
      return "the name of the layout variable " + QuotedExcerpt(owner.text, bytes);
    case SNameOwner::EKind::kTableString:
      return "the string " + QuotedExcerpt(owner.text, bytes) + " of the table " + QuotedExcerpt(owner.table, bytes);
  }
  // Reached only for a kind outside the enumerators; the alert then describes that owner with
  // empty words.
  return TXString();
}

// What the user can change to free a name the file uses for its own: a prefix helps
// only the names it stands before.
const char* ReservedNameAdvice(SNameOwner::EKind kind) {
  // A prefix helps only a control constant, which is prefix and name. The member advice therefore
  // tells the user that changing the prefix will not free the name.
  switch (kind) {
    case SNameOwner::EKind::kControlConstant:
      return "Rename the control, or give the layout another control prefix, which stands before every control's "
             "name, then export again. Nothing was written.";
    case SNameOwner::EKind::kControlMember:
      return "Rename the control: this name is made of the control's name alone, without the control prefix. Then "
             "export again. Nothing was written.";
    case SNameOwner::EKind::kLayoutName:
      return "Rename the layout in its properties, then export again. Nothing was written.";
    case SNameOwner::EKind::kVariable:
      return "Rename the variable in the layout's properties, then export again. Nothing was written.";
    case SNameOwner::EKind::kTableString:
      return "Give the string another constant name, or give the layout another resource-constant prefix, then "
             "export again. Nothing was written.";
  }
  return "Rename it, then export again. Nothing was written.";
}

}  // namespace

// The ID is read as int32_t before %d, so an ID above INT32_MAX shows negative, as IDTooLarge also
// reads it. For example, 0xFFFFFFFF is shown as control -1.
TXString ControlWords(uint32_t id, const TXString& name, int32_t mostNameBytes) {
  TXString words;
  words.Format("control %d %s", static_cast<int>(static_cast<int32_t>(id)),
               QuotedExcerpt(name, mostNameBytes).GetText());
  return words;
}

// Quotes the name at the full excerpt length; alerts that quote several texts call the
// three-argument form with fewer bytes.
TXString ControlWords(const Formwright::CControlData& data) {
  return ControlWords(data.ID, data.name, Formwright::kExcerptBytes);
}

CExportRefused CExportRefused::ControlNameUnusable(const Formwright::CControlData& data, EUnusableName why) {
  // The advice for a leading digit also offers a control prefix, because a control's name may
  // begin with a digit when a prefix stands before it.
  if (why == EUnusableName::kLeadingDigit)
    return CExportRefused("The layout cannot be exported: the name of " + ControlWords(data) + kLeadingDigitReason,
                          "Begin the name with a letter or an underscore, or give the layout a control prefix, "
                          "then export again. Nothing was written.");
  return CExportRefused("The layout cannot be exported: the name of " + ControlWords(data) +
                            " has no letter, digit or underscore to name it in the script.",
                        kIdentifierAdvice);
}

CExportRefused CExportRefused::LayoutNameUnusable(const TXString& name, EUnusableName why) {
  // Every reason other than kLeadingDigit gets the sentence about letters, digits and underscores,
  // while AdviceFor still picks the advice by why.
  const TXString reason = why == EUnusableName::kLeadingDigit
                              ? TXString(kLeadingDigitReason)
                              : TXString(" has no letter, digit or underscore to name the script's procedure.");
  return CExportRefused("The layout cannot be exported: its name " + QuotedExcerpt(name) + reason, AdviceFor(why));
}

CExportRefused CExportRefused::VariableUnusable(const TXString& variableName, const char* what, const TXString& text,
                                                EUnusableName why) {
  // The only alert that words all three reasons. what names which text of the variable failed, and
  // it is quoted before the variable's own name.
  const TXString reason = why == EUnusableName::kLeadingDigit   ? TXString(kLeadingDigitReason)
                          : why == EUnusableName::kReservedWord ? TXString(kReservedWordReason)
                                                                : TXString(" has no letter, digit or underscore.");
  return CExportRefused("The layout cannot be exported: the " + TXString(what) + " " + QuotedExcerpt(text) +
                            " of the layout variable " + QuotedExcerpt(variableName) + reason,
                        AdviceFor(why));
}

// The advice gives sample types that the user can copy.
CExportRefused CExportRefused::VariableTypeUnreadable(const TXString& variableName, const TXString& type) {
  return CExportRefused("The layout cannot be exported: the type " + QuotedExcerpt(type) + " of the layout variable " +
                            QuotedExcerpt(variableName) + " is no type PlanoScript reads.",
                        "Write a type such as INTEGER, ARRAY[1..3] OF REAL or DYNARRAY[] OF CHAR, then export again. "
                        "Nothing was written.");
}

// fault is placed after a space and followed by a period, so the caller passes a bare phrase
// without closing punctuation.
CExportRefused CExportRefused::VariableValueUnusable(const TXString& variableName, const char* which,
                                                     const TXString& value, const char* fault) {
  return CExportRefused("The layout cannot be exported: the " + TXString(which) + " " + QuotedExcerpt(value) +
                            " of the layout variable " + QuotedExcerpt(variableName) + " " + fault + ".",
                        "Write the value as one expression, without \";\" or line breaks, closing each quote, "
                        "comment and bracket it opens, then export again. Nothing was written.");
}

// Worded for the leading digit alone: an empty prefix is allowed, so a prefix is refused only when
// it begins with a digit.
CExportRefused CExportRefused::ControlPrefixUnusable(const TXString& prefix) {
  return CExportRefused(
      "The layout cannot be exported: its control prefix " + QuotedExcerpt(prefix) + kLeadingDigitReason,
      "Begin the prefix with a letter or an underscore, or leave it empty, then export again. "
      "Nothing was written.");
}

CExportRefused CExportRefused::NotANumber(const Formwright::CControlData& data, const char* what,
                                          const TXString& text) {
  return CExportRefused("The layout cannot be exported: the " + TXString(what) + " of " + ControlWords(data) + " is " +
                            QuotedExcerpt(text) + ", which cannot stand where the script needs a number.",
                        "Write a number, such as 12 or -2.5, or a $ and the name of a value, such as $width, then "
                        "export again. Nothing was written.");
}

CExportRefused CExportRefused::NumberValueUnknown(const Formwright::CControlData& data, const char* what,
                                                  const TXString& text) {
  return CExportRefused("The layout cannot be exported: the " + TXString(what) + " of " + ControlWords(data) + " is " +
                            QuotedExcerpt(text) +
                            ", whose value decides what the export writes, and the export "
                            "cannot work it out.",
                        "Write a number, such as 12 or -2.5, or an expression of numbers only, such as 2*15, then "
                        "export again. Nothing was written.");
}

CExportRefused CExportRefused::IDTooLarge(const Formwright::CControlData& data) {
  // The unsigned ID is read as signed to choose the sentence. A value at or above 0x80000000
  // becomes negative and gets the "from 1 on" wording; any other value gets the 32767 wording.
  const int32_t ID = static_cast<int32_t>(data.ID);
  TXString text;
  text.Format(ID < 0 ? "The layout cannot be exported: %s has the ID %d, and a string list holds texts from 1 on only."
                     : "The layout cannot be exported: %s has the ID %d, and no string list holds a text beyond 32767.",
              ControlWords(data).GetText(), static_cast<int>(ID));
  return CExportRefused(text, "Renumber the controls so that every ID lies between 4 and 32767. Nothing was written.");
}

// The range quoted is that of a signed 16-bit number.
CExportRefused CExportRefused::ResourceIDOutOfRange(const TXString& what, int32_t id) {
  TXString text;
  text.Format(
      "The layout cannot be exported: the ID %d of its %s is no resource ID, which lies between -32768 and "
      "32767.",
      static_cast<int>(id), what.GetText());
  return CExportRefused(text, "Change the ID in the layout's properties, then export again. Nothing was written.");
}

// first and second are the descriptions of the two lists, written as they are after "its".
CExportRefused CExportRefused::ResourceIDShared(const TXString& first, const TXString& second, int32_t id) {
  TXString text;
  text.Format(
      "The layout cannot be exported: its %s and its %s have the one ID %d, and no two string lists may "
      "share a resource ID.",
      first.GetText(), second.GetText(), static_cast<int>(id));
  return CExportRefused(text,
                        "Give each list an ID of its own in the layout's properties, then export again. "
                        "Nothing was written.");
}

// The advice explains how positions grow: help texts follow the largest control ID's text, and
// tables follow the help texts. This is why smaller IDs or separate lists bring the position back
// within range.
CExportRefused CExportRefused::StringPositionTooLarge(int32_t position) {
  TXString text;
  text.Format(
      "The layout cannot be exported: its texts would need position %d of a string list, and no string list "
      "holds a text beyond 32767.",
      static_cast<int>(position));
  return CExportRefused(text,
                        "Help texts kept in the text list follow the text of the largest control ID, and tables added "
                        "to it follow them. Give the controls smaller IDs, or keep the help texts or the tables in "
                        "lists of their own. Nothing was written.");
}

// largestID is cast to int for %d, so an ID above INT32_MAX would print negative, as in
// ControlWords.
CExportRefused CExportRefused::TextNumbersExhausted(uint32_t largestID) {
  TXString text;
  text.Format(
      "The layout cannot be exported: the test script numbers its texts up to 32767, which leaves no room to keep "
      "the labels and the help texts of controls up to ID %d apart.",
      static_cast<int>(largestID));
  return CExportRefused(text, "Give the controls smaller IDs, then export again. Nothing was written.");
}

// The marker is written bare rather than as a quoted excerpt, and what names the piece of code
// that holds it.
CExportRefused CExportRefused::CodeHoldsLayoutMarker(const TXString& what, const char* marker) {
  TXString text;
  text.Format(
      "The layout cannot be exported: the marker %s, where the layout inside the script begins, stands in "
      "%s, so the script could not be imported again.",
      marker, what.GetText());
  return CExportRefused(text,
                        "Write the marker differently in the code, for instance split by a space, then export "
                        "again. Nothing was written.");
}

CExportRefused CExportRefused::LineBreakInText(const Formwright::CControlData& data, const char* what,
                                               const TXString& text) {
  return CExportRefused("The layout cannot be exported: the " + TXString(what) + " of " + ControlWords(data) + " is " +
                            QuotedExcerpt(text) + ", which holds a line break that a PlanoScript text cannot hold.",
                        kLineBreakAdvice);
}

CExportRefused CExportRefused::LineBreakInDialogText(const char* what, const TXString& text) {
  return CExportRefused("The layout cannot be exported: the dialog's " + TXString(what) + " is " + QuotedExcerpt(text) +
                            ", which holds a line break that a PlanoScript text cannot hold.",
                        kLineBreakAdvice);
}

// The three texts together must fit one alert. The entry's text keeps the full excerpt length,
// while the table name and the constant are cut to kShortExcerptBytes.
CExportRefused CExportRefused::StringConstantUnusable(const Formwright::SResTable& table,
                                                      const Formwright::SResTableString& entry,
                                                      const TXString& constant) {
  // Three excerpts and the reason fit one alert only with the names' excerpts shorter.
  return CExportRefused("The layout cannot be exported: the string " + QuotedExcerpt(entry.Text) + " of the table " +
                            QuotedExcerpt(table.Name, kShortExcerptBytes) + " would be named " +
                            QuotedExcerpt(constant, kShortExcerptBytes) +
                            ": a constant's name needs a letter or an underscore first.",
                        "Give the string a constant name that begins with a letter, then export again. Nothing was "
                        "written.");
}

// index is int64_t and printed with %lld, so a position computed past 32767 shows its exact value
// rather than a wrapped one.
CExportRefused CExportRefused::StringIndexTooLarge(const Formwright::SResTable& table,
                                                   const Formwright::SResTableString& entry, int64_t index) {
  TXString text;
  text.Format(
      "The layout cannot be exported: the string %s of the table %s would be item %lld of its "
      "string list, and no string list holds a text beyond 32767.",
      QuotedExcerpt(entry.Text).GetText(), QuotedExcerpt(table.Name).GetText(), static_cast<long long>(index));
  return CExportRefused(text,
                        "Keep the table apart from the dialog's texts, or renumber the controls with lower IDs. "
                        "Nothing was written.");
}

// A clash between a control constant and a control member gets its own wording, whichever of the
// two claimed the name first. Every other pair falls through to the general sentence.
CExportRefused CExportRefused::NamesMeet(const TXString& name, const char* file, const SNameOwner& owner,
                                         const SNameOwner& other) {
  using EKind = SNameOwner::EKind;
  const bool constantFirst = owner.kind == EKind::kControlConstant && other.kind == EKind::kControlMember;
  const bool memberFirst = owner.kind == EKind::kControlMember && other.kind == EKind::kControlConstant;
  // Sorts the pair into constant and member, so the sentence reads the same in both claim orders.
  if (constantFirst || memberFirst) {
    const SNameOwner& constant = constantFirst ? owner : other;
    const SNameOwner& member = constantFirst ? other : owner;
    // Same ID and byte-equal name mean the member belongs to the very control whose constant
    // clashes. Then only another prefix helps, and the advice offers nothing else.
    const bool sameControl =
        constant.controlID == member.controlID && std::strcmp(constant.text.GetText(), member.text.GetText()) == 0;
    return CExportRefused(
        FittedText([&](int32_t bytes) {
          return "The layout cannot be exported: its control prefix " + QuotedExcerpt(constant.prefix, bytes) +
                 " gives " + ControlWords(constant.controlID, constant.text, bytes) + " the constant " +
                 QuotedExcerpt(name, bytes) + ", which " + TXString(file) + " also gives " +
                 (sameControl ? TXString("that control's member or handler.")
                              : "a member or handler of " + ControlWords(member.controlID, member.text, bytes) + ".");
        }),
        sameControl ? "Give the layout another control prefix: the class names a control's members and handlers "
                      "with f and On before its name. Then export again. Nothing was written."
                    : "Give the layout another control prefix (the class names a control's members and handlers "
                      "with f and On before its name), or rename one of the controls. Then export again. Nothing "
                      "was written.");
  }
  // The general case describes both owners with OwnerWords. FittedText keeps both descriptions and
  // the name within one alert.
  return CExportRefused(FittedText([&](int32_t bytes) {
                          return "The layout cannot be exported: " + OwnerWords(owner, bytes) + " and " +
                                 OwnerWords(other, bytes) + " both give the name " + QuotedExcerpt(name, bytes) +
                                 " in " + TXString(file) + ", which can declare it once only.";
                        }),
                        "Rename one of them, then export again. Nothing was written.");
}

// The advice depends on the owner's kind, since only some kinds can be freed by changing a prefix.
CExportRefused CExportRefused::NameReserved(const TXString& name, const char* file, const SNameOwner& owner) {
  return CExportRefused(FittedText([&](int32_t bytes) {
                          return "The layout cannot be exported: " + OwnerWords(owner, bytes) + " gives the name " +
                                 QuotedExcerpt(name, bytes) + ", which " + TXString(file) +
                                 " already uses for its own.";
                        }),
                        ReservedNameAdvice(owner.kind));
}

CExportRefused CExportRefused::FileNameUnusable(const TXString& name) {
  return CExportRefused("The layout cannot be exported: the file name " + QuotedExcerpt(name) +
                            " cannot be written in an #include, which ends at a quote or a line break and "
                            "reads ?? and a mark after it as another character.",
                        "Choose a file name without quotes, line breaks or two question marks in a row. Nothing "
                        "was written.");
}

CExportRefused CExportRefused::FileNameIncluded(const char* what, const TXString& fileName) {
  return CExportRefused("The layout cannot be exported: " + TXString(what) + " would be the file " +
                            QuotedExcerpt(fileName) + ", which the generated code includes for its own.",
                        "Choose another file name, then export again. Nothing was written.");
}

// Shows the composed text and its advice together as one critical alert.
void CExportRefused::Show() const { PNFC::PNUI::ShowCriticalAlert(text_, advice_); }

}  // namespace CodeWriting
