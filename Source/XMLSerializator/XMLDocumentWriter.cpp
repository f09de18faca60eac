// Writing the layout document: the layout settings, then one Control element for
// every parametric object among the active layer's direct members, both as the
// routine read them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Formwright/LayoutData/CLayoutData.h"
#include "PNFC/Math/PNTransformMatrix.h"
#include "PNFC/Math/Scalars.h"
#include "PNFC/Objects/PNObject.h"
#include "PNFC/Objects/PNParameterReader.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "Source/AlertText.h"
#include "Source/LibraryTexts.h"
#include "Source/XMLSerializator/CXMLSerializator.h"
#include "Source/XMLSerializator/XMLDocumentNames.h"
#include "Source/XMLSerializator/XMLElementRef.h"

namespace Serializator {

using Formwright::CLayoutData;
using Planora::IHostXMLDocument;
using Planora::IHostXMLElement;
using PNFC::PNObjects::PNParametricObj;

namespace {

// Booleans become the texts kTrueText and kFalseText, so WriteBoolElement compares a flag with its
// default through the same two texts.
TXString FlagText(bool value) { return value ? kTrueText : kFalseText; }

// Decimal text of a signed 32-bit value, e.g. -5 becomes "-5"; used both for attributes and for
// comparing integer settings with their defaults.
TXString IntegerText(int32_t value) {
  TXString text;
  text.Format("%d", value);
  return text;
}

// XML 1.0 holds no control characters but tab, line feed and carriage return, written
// or as references. (No trail byte of a double-byte character lies below 0x40.)
bool HoldsCharacterXMLCannotHold(const TXString& text) {
  const char* bytes = text.GetText();
  // Checks GetLength bytes and stops at the first byte below 0x20 that is not tab, line feed or
  // carriage return; e.g. a text holding byte 0x07 answers true.
  for (int32_t i = 0; i < text.GetLength(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return true;
  }
  return false;
}

TXString Quoted(const TXString& text) { return Formwright::QuotedExcerpt(text); }

// How the alert names a control: by its name, or by its place on the layer (from 1).
TXString ControlWords(const std::vector<TXString>& values, const PNFC::PNObjects::PNParameterReader* reader,
                      int32_t place) {
  // The fallback is built first: it is returned when no parameter has the control-name parameter's
  // name, and it is handed to ControlWordsForAlert otherwise.
  TXString otherwise;
  otherwise.Format("object %d of the layer", static_cast<int>(place));
  // values and the reader's names share indexes, as WriteControl fills values from this same
  // reader; the name match ignores letter case and the first match wins.
  for (std::size_t index = 0; index < values.size(); ++index)
    if (reader->GetName(static_cast<int32_t>(index)).CompareNoCase(kControlNameParameter) == 0)
      return Formwright::ControlWordsForAlert(values[index], otherwise);
  return otherwise;
}

// How the alert names a layout variable that has no name: by its place in the list
// (from 1), and its type when it has one.
TXString VariableWords(const Formwright::SLayoutVariable& variable, int32_t place) {
  // E.g. the third variable, whose type is "Int", reads as "layout variable 3 of type" followed by
  // the quoted type.
  TXString words;
  words.Format("layout variable %d", static_cast<int>(place));
  if (variable.Type.GetLength() > 0) words = words + " of type " + Quoted(variable.Type);
  return words;
}

}  // namespace

bool CXMLSerializator::WriteDocument(IHostXMLDocument* document, const Formwright::SActiveLayout& layout) {
  // Normalised when read: the written name is never empty and has no blanks, and the
  // title is never empty.
  const CLayoutData& layoutData = layout.layoutData;
  // Both are cleared so that an earlier export leaves nothing behind: NoteIfUnwritable records
  // only while the text is empty, and would otherwise keep an older report.
  fUnwritable = "";
  fLeftOut = Formwright::CUnstoredValues();
  // Without a root no element can be added, so false is answered before anything is written.
  if (!CreateDocument(document, kRootElement)) return false;

  const XMLElementRef root = XMLElementRef::RootOf(document);
  // The layout data element comes before the controls element; if either cannot be added, only
  // that part is left out.
  if (const XMLElementRef layoutDataElement = AddChildElement(root.Get(), kLayoutDataElement))
    WriteLayoutData(layoutData, layoutDataElement.Get());
  if (const XMLElementRef controlsElement = AddChildElement(root.Get(), kControlsElement))
    WriteControls(layout.members, controlsElement.Get());
  // The document exists once its root does; whatever could not be added is left out.
  return fUnwritable.GetLength() == 0;
}

void CXMLSerializator::WriteLayoutData(const CLayoutData& layoutData, IHostXMLElement* layoutDataElement) {
  // Each setting carries its element name, its form, a member pointer into CLayoutData and a
  // default; WriteElement leaves out any value equal to its default.
  for (const SLayoutSetting& setting : LayoutSettings()) {
    switch (setting.form) {
      case ESettingForm::kText:
        // The check comes before the write, but the element is written either way; only the first
        // unwritable text of the whole document is recorded.
        NoteIfUnwritable(layoutData.*setting.text, "the layout's setting " + Quoted(setting.element));
        WriteElement(setting.element, layoutData.*setting.text, layoutDataElement, setting.textDefault);
        break;
      case ESettingForm::kFlag: {
        // A flag setting is read through a member function or straight from a data member, as the
        // setting says.
        const bool value = setting.IsAccessorFlag() ? (layoutData.*setting.getFlag)() : layoutData.*setting.flag;
        WriteBoolElement(setting.element, value, layoutDataElement, setting.flagDefault);
        break;
      }
      case ESettingForm::kInteger:
        WriteIntElement(setting.element, layoutData.*setting.integer, layoutDataElement, setting.integerDefault);
        break;
    }
  }

  // The tables element is added only when there is at least one table, so an empty list leaves no
  // element.
  const std::vector<Formwright::SResTable> tables = layoutData.GetTables();
  if (!tables.empty()) {
    if (const XMLElementRef tablesElement = AddChildElement(layoutDataElement, kResTablesElement)) {
      for (const Formwright::SResTable& table : tables) {
        // Every text of a table is checked before its element is made, so the report names the
        // table even when its element cannot be added.
        const TXString tableWords = "the table " + Quoted(table.Name);
        NoteIfUnwritable(table.Name, "the name of " + tableWords);
        for (const Formwright::SResTableString& string : table.Strings) {
          NoteIfUnwritable(string.Text, "a string of " + tableWords);
          NoteIfUnwritable(string.Constant, "a constant of " + tableWords);
        }
        const XMLElementRef tableElement = AddChildElement(tablesElement.Get(), kTableElement);
        if (!tableElement) continue;
        WriteAttribute(tableElement.Get(), kTableIDAttribute, IntegerText(table.ID));
        WriteAttribute(tableElement.Get(), kTableNameAttribute, table.Name);
        const XMLElementRef valuesElement = AddChildElement(tableElement.Get(), kValuesElement);
        // If the values element cannot be added, the table keeps its ID and name attributes but
        // has no values.
        if (!valuesElement) continue;
        for (const Formwright::SResTableString& string : table.Strings) {
          const XMLElementRef valueElement = AddChildElement(valuesElement.Get(), kValueElement);
          if (!valueElement) continue;
          WriteElementText(valueElement.Get(), string.Text);
          // An empty constant gets no attribute, so the attribute appears only on strings that
          // have a constant.
          if (string.Constant.GetLength() > 0) WriteAttribute(valueElement.Get(), kConstantAttribute, string.Constant);
        }
      }
    }
  }

  const std::vector<Formwright::SLayoutVariable> variables = layoutData.GetVariables();
  if (!variables.empty()) {
    if (const XMLElementRef variablesElement = AddChildElement(layoutDataElement, kVarsElement)) {
      // place counts every variable, written or not, so the number given in the alert matches the
      // variable's position in the list, from 1.
      int32_t place = 0;
      for (const Formwright::SLayoutVariable& variable : variables) {
        ++place;
        // The document names a variable by its name: one without is not written, and
        // the user hears of it.
        if (variable.Name.GetLength() == 0) {
          fLeftOut.Add(VariableWords(variable, place), Formwright::LibraryTexts::kVariableWithoutName);
          continue;
        }
        const XMLElementRef variableElement = AddChildElement(variablesElement.Get(), kVarElement);
        if (!variableElement) continue;
        // Checks the text, then adds a named child holding it; a failed add skips only that child.
        const auto writeChild = [&](const char* name, const TXString& text) {
          NoteIfUnwritable(text, "the layout variable " + Quoted(variable.Name));
          if (const XMLElementRef child = AddChildElement(variableElement.Get(), name))
            WriteElementText(child.Get(), text);
        };
        writeChild(kVarNameElement, variable.Name);
        writeChild(kVarTypeElement, variable.Type);
        // Empty platform values are left out, while name and type are written even when empty.
        if (variable.WinValue.GetLength() > 0) writeChild(kVarWinValueElement, variable.WinValue);
        if (variable.MacValue.GetLength() > 0) writeChild(kVarMacValueElement, variable.MacValue);
      }
    }
  }
}

void CXMLSerializator::WriteControls(const std::vector<HostObjectHandle>& members, IHostXMLElement* controlsElement) {
  PNFC::PNObjects::PNParameterReaders readers;
  // place counts parametric objects only, so other members do not shift the numbers the alerts
  // give; one readers set serves every control.
  int32_t place = 0;
  // place is incremented before the call, so the first parametric object is place 1.
  for (const HostObjectHandle object : members)
    if (PNParametricObj::IsParametricObject(object)) WriteControl(object, controlsElement, readers, ++place);
}

void CXMLSerializator::WriteControl(HostObjectHandle object, IHostXMLElement* controlsElement,
                                    PNFC::PNObjects::PNParameterReaders& readers, int32_t place) {
  const XMLElementRef controlElement = AddChildElement(controlsElement, kControlElement);
  // Without its element, nothing of this control is read or reported.
  if (!controlElement) return;

  PNFC::Math::PNTransformMatrix placement;
  PNFC::PNObjects::PNObject(object).GetEntityMatrix(placement);
  const PNFC::Math::PNPoint3D offset = placement.GetOffset();
  // Every value read before anything is written: nothing may come between the binding
  // of a record and its reading (the names are the format's, read once).
  const PNFC::PNObjects::PNParameterReaders::SBound bound = readers.Bind(object);
  std::vector<TXString> values;
  // An object with no bound reader gives no values, so its control gets its attributes and no
  // parameters.
  if (bound.reader != nullptr) {
    const int16_t count = bound.reader->GetCount();
    values.reserve(static_cast<std::size_t>(count));
    for (int32_t index = 0; index < count; ++index) values.push_back(bound.reader->GetAsText(index));
  }
  // Once any text has been recorded, no further value is checked; the extra character test keeps
  // ControlWords from being built for values that would not be recorded.
  for (std::size_t index = 0; index < values.size(); ++index)
    if (fUnwritable.GetLength() == 0 && HoldsCharacterXMLCannotHold(values[index]))
      NoteIfUnwritable(values[index], "the parameter " + Quoted(bound.reader->GetName(static_cast<int32_t>(index))) +
                                          " of " + ControlWords(values, bound.reader, place));
  // Without a bound kind, the kind attribute is written empty.
  WriteAttribute(controlElement.Get(), kKindAttribute, bound.kind != nullptr ? *bound.kind : TXString());
  // Only x and y of the entity matrix's offset are written, each as a 32-bit integer from
  // TruncateToInt32.
  WriteAttribute(controlElement.Get(), kXAttribute, IntegerText(PNFC::Math::TruncateToInt32(offset.x)));
  WriteAttribute(controlElement.Get(), kYAttribute, IntegerText(PNFC::Math::TruncateToInt32(offset.y)));

  for (std::size_t index = 0; index < values.size(); ++index) {
    const TXString& name = bound.reader->GetName(static_cast<int32_t>(index));
    const TXString& value = values[index];
    // A value equal, ignoring case, to its parameter's default is left out; a parameter with no
    // default is always written.
    const TXString* defaultText = FindParameterDefault(name);
    if (defaultText != nullptr && value.CompareNoCase(defaultText->GetText()) == 0) continue;
    const XMLElementRef parameterElement = AddChildElement(controlElement.Get(), kParameterElement);
    if (!parameterElement) continue;
    WriteAttribute(parameterElement.Get(), kParameterNameAttribute, name);
    WriteElementText(parameterElement.Get(), value);
  }
}

void CXMLSerializator::NoteIfUnwritable(const TXString& text, const TXString& where) {
  // Only the first unwritable text is kept, so the alert names the first place met in writing
  // order.
  if (fUnwritable.GetLength() > 0 || !HoldsCharacterXMLCannotHold(text)) return;
  fUnwritable =
      "The layout cannot be exported: " + where + " is " + Quoted(text) + Formwright::LibraryTexts::kUnwritableInXML;
}

void CXMLSerializator::WriteElement(const TXString& name, const TXString& value, IHostXMLElement* parent,
                                    const TXString& defaultValue) {
  // The comparison ignores letter case, so "TRUE" against the default "true" is also left out; the
  // element exists only when the value differs.
  if (value.CompareNoCase(defaultValue.GetText()) == 0) return;
  if (const XMLElementRef child = AddChildElement(parent, name)) WriteElementText(child.Get(), value);
}

void CXMLSerializator::WriteBoolElement(const TXString& name, bool value, IHostXMLElement* parent, bool defaultValue) {
  WriteElement(name, FlagText(value), parent, FlagText(defaultValue));
}

void CXMLSerializator::WriteIntElement(const TXString& name, int32_t value, IHostXMLElement* parent,
                                       int32_t defaultValue) {
  // E.g. value 0 with default 0 writes nothing, while value 12 with default 0 writes an element
  // holding "12".
  WriteElement(name, IntegerText(value), parent, IntegerText(defaultValue));
}

}  // namespace Serializator
