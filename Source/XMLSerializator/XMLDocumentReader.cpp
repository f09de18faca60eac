// Reading the layout document: its root, its layout settings onto the active layer,
// then its controls (XMLControlsReader.cpp). Values that do not parse are no errors:
// a flag other than "TRUE" is false, an integer without digits is 0, an absent
// element or attribute is its default.

#include <array>
#include <vector>

#include "Formwright/LayoutData/CLayoutData.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "Source/XMLSerializator/CXMLSerializator.h"
#include "Source/XMLSerializator/XMLDocumentNames.h"
#include "Source/XMLSerializator/XMLElementRef.h"

namespace Serializator {

using Formwright::CLayoutData;
using Planora::IHostXMLDocument;
using Planora::IHostXMLElement;

namespace {

// The attribute's text, or empty when the element has none.
TXString AttributeOrEmpty(IHostXMLElement* element, const char* name) {
  TXString value;
  ReadAttribute(element, name, value);
  return value;
}

// The text of the element's first child of that name, or empty when there is none.
TXString ChildTextOrEmpty(IHostXMLElement* parent, const char* name) {
  TXString text;
  if (const XMLElementRef child = FirstChildElement(parent, name)) ReadElementText(child.Get(), text);
  return text;
}

std::vector<Formwright::SResTable> ReadTables(IHostXMLElement* tablesElement) {
  std::vector<Formwright::SResTable> tables;
  for (const XMLElementRef& tableElement : ChildElements(tablesElement, kTableElement)) {
    Formwright::SResTable table;
    table.ID = AttributeOrEmpty(tableElement.Get(), kTableIDAttribute).ToInteger();
    table.Name = AttributeOrEmpty(tableElement.Get(), kTableNameAttribute);
    const XMLElementRef valuesElement = FirstChildElement(tableElement.Get(), kValuesElement);
    for (const XMLElementRef& valueElement : ChildElements(valuesElement.Get(), kValueElement)) {
      Formwright::SResTableString string;
      ReadElementText(valueElement.Get(), string.Text);
      string.Constant = AttributeOrEmpty(valueElement.Get(), kConstantAttribute);
      table.Strings.push_back(string);
    }
    tables.push_back(table);
  }
  return tables;
}

// A variable without a name is not kept. Either platform's value may be empty: the
// export leaves an empty one out, and the variable still comes back.
std::vector<Formwright::SLayoutVariable> ReadVariables(IHostXMLElement* variablesElement) {
  std::vector<Formwright::SLayoutVariable> variables;
  for (const XMLElementRef& variableElement : ChildElements(variablesElement, kVarElement)) {
    Formwright::SLayoutVariable variable;
    variable.Name = ChildTextOrEmpty(variableElement.Get(), kVarNameElement);
    variable.Type = ChildTextOrEmpty(variableElement.Get(), kVarTypeElement);
    variable.WinValue = ChildTextOrEmpty(variableElement.Get(), kVarWinValueElement);
    variable.MacValue = ChildTextOrEmpty(variableElement.Get(), kVarMacValueElement);
    if (variable.Name.GetLength() > 0) variables.push_back(variable);
  }
  return variables;
}

}  // namespace

EDocumentRead CXMLSerializator::ReadDocument(IHostXMLDocument* document, Formwright::ILayoutDataQuestions& questions) {
  const XMLElementRef root = XMLElementRef::RootOf(document);
  TXString rootName;
  if (!ReadElementName(root.Get(), rootName) || rootName.CompareNoCase(kRootElement) != 0)
    return EDocumentRead::kNotALayout;
  const XMLElementRef layoutDataElement = FirstChildElement(root.Get(), kLayoutDataElement);
  if (!layoutDataElement) return EDocumentRead::kNotALayout;

  // Started new, not from the layer: settings the document does not carry are gone.
  CLayoutData layoutData;
  ReadLayoutData(layoutData, layoutDataElement.Get());
  layoutData.Normalize();
  const HostObjectHandle layer = PNFC::PNObjects::GetActiveLayer();
  // Settings stored on the layer that cannot be read are replaced only when the user
  // agrees; otherwise the import stops here and the drawing stays as it was. The block
  // still unreadable afterwards is the user's choice to keep it.
  if (!layoutData.ReplaceOnLayer(layer, questions)) {
    const bool kept =
        CLayoutData::InspectObject(layer, Formwright::kLayoutDataTag) == Formwright::EStoredBlock::kUnreadable;
    return kept ? EDocumentRead::kKeptAtUserWish : EDocumentRead::kNotStored;
  }

  if (const XMLElementRef controlsElement = FirstChildElement(root.Get(), kControlsElement))
    ReadControls(layer, controlsElement.Get());
  return EDocumentRead::kImported;
}

void CXMLSerializator::ReadLayoutData(CLayoutData& layoutData, IHostXMLElement* layoutDataElement) {
  // The flags behind accessors go in after all settings are read.
  std::array<bool, kLayoutSettingCount> accessorFlags{};
  for (std::size_t i = 0; i < kLayoutSettingCount; ++i) {
    const SLayoutSetting& setting = LayoutSettings()[i];
    switch (setting.form) {
      case ESettingForm::kText:
        ReadElement(setting.element, layoutData.*setting.text, layoutDataElement, setting.textDefault);
        break;
      case ESettingForm::kFlag:
        ReadBoolElement(setting.element, setting.IsAccessorFlag() ? accessorFlags[i] : layoutData.*setting.flag,
                        layoutDataElement, setting.flagDefault);
        break;
      case ESettingForm::kInteger:
        ReadIntElement(setting.element, layoutData.*setting.integer, layoutDataElement, setting.integerDefault);
        break;
    }
  }
  for (std::size_t i = 0; i < kLayoutSettingCount; ++i) {
    const SLayoutSetting& setting = LayoutSettings()[i];
    if (setting.IsAccessorFlag()) (layoutData.*setting.setFlag)(accessorFlags[i]);
  }

  // Without the list in the document, the layout's own list stays as it is.
  if (const XMLElementRef tablesElement = FirstChildElement(layoutDataElement, kResTablesElement))
    layoutData.SetTables(ReadTables(tablesElement.Get()));
  if (const XMLElementRef variablesElement = FirstChildElement(layoutDataElement, kVarsElement))
    layoutData.SetVariables(ReadVariables(variablesElement.Get()));
}

void CXMLSerializator::ReadElement(const TXString& name, TXString& out, IHostXMLElement* parent,
                                   const TXString& defaultValue) {
  const XMLElementRef child = FirstChildElement(parent, name);
  if (!child) {
    out = defaultValue;
    return;
  }
  TXString text;
  ReadElementText(child.Get(), text);
  out = text;
}

void CXMLSerializator::ReadBoolElement(const TXString& name, bool& out, IHostXMLElement* parent, bool defaultValue) {
  TXString text;
  ReadElement(name, text, parent, defaultValue ? kTrueText : kFalseText);
  out = text.CompareNoCase(kTrueText) == 0;
}

void CXMLSerializator::ReadIntElement(const TXString& name, int32_t& out, IHostXMLElement* parent,
                                      int32_t defaultValue) {
  TXString defaultText;
  defaultText.Format("%d", defaultValue);
  TXString text;
  ReadElement(name, text, parent, defaultText);
  out = text.ToInteger();
}

}  // namespace Serializator
