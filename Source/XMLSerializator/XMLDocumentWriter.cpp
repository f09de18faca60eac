// Writing the layout document: the layout settings, then one Control element for
// every parametric object among the active layer's direct members.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Formwright/LayoutData/CLayoutData.h"
#include "PNFC/Math/PNTransformMatrix.h"
#include "PNFC/Math/Scalars.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "PNFC/Objects/PNObject.h"
#include "PNFC/Objects/PNParameterReader.h"
#include "PNFC/Objects/PNLayerObj.h"
#include "PNFC/Objects/PNObjectIterator.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "Source/XMLSerializator/CXMLSerializator.h"
#include "Source/XMLSerializator/XMLDocumentNames.h"
#include "Source/XMLSerializator/XMLElementRef.h"

namespace Serializator {

using Formwright::CLayoutData;
using Planora::IHostXMLDocument;
using Planora::IHostXMLElement;
using PNFC::PNObjects::PNLayerObj;
using PNFC::PNObjects::PNObjectIterator;
using PNFC::PNObjects::PNParametricObj;

namespace {

TXString FlagText(bool value) { return value ? kTrueText : kFalseText; }

TXString IntegerText(int32_t value) {
  TXString text;
  text.Format("%d", value);
  return text;
}

}  // namespace

bool CXMLSerializator::WriteDocument(IHostXMLDocument* document) {
  const HostObjectHandle layer = PNFC::PNObjects::GetActiveLayer();
  CLayoutData layoutData;
  layoutData.LoadFromLayer(layer);
  // So the written name is never empty and has no blanks, and the title is never empty.
  layoutData.Normalize();

  if (!CreateDocument(document, kRootElement)) return false;

  const XMLElementRef root = XMLElementRef::RootOf(document);
  if (const XMLElementRef layoutDataElement = AddChildElement(root.Get(), kLayoutDataElement))
    WriteLayoutData(layoutData, layoutDataElement.Get());
  if (const XMLElementRef controlsElement = AddChildElement(root.Get(), kControlsElement))
    WriteControls(layer, controlsElement.Get());
  // The document exists once its root does; whatever could not be added is left out.
  return true;
}

void CXMLSerializator::WriteLayoutData(const CLayoutData& layoutData, IHostXMLElement* layoutDataElement) {
  for (const SLayoutSetting& setting : LayoutSettings()) {
    switch (setting.form) {
      case ESettingForm::kText:
        WriteElement(setting.element, layoutData.*setting.text, layoutDataElement, setting.textDefault);
        break;
      case ESettingForm::kFlag: {
        const bool value = setting.IsAccessorFlag() ? (layoutData.*setting.getFlag)() : layoutData.*setting.flag;
        WriteBoolElement(setting.element, value, layoutDataElement, setting.flagDefault);
        break;
      }
      case ESettingForm::kInteger:
        WriteIntElement(setting.element, layoutData.*setting.integer, layoutDataElement, setting.integerDefault);
        break;
    }
  }

  const std::vector<Formwright::SResTable> tables = layoutData.GetTables();
  if (!tables.empty()) {
    if (const XMLElementRef tablesElement = AddChildElement(layoutDataElement, kResTablesElement)) {
      for (const Formwright::SResTable& table : tables) {
        const XMLElementRef tableElement = AddChildElement(tablesElement.Get(), kTableElement);
        if (!tableElement) continue;
        WriteAttribute(tableElement.Get(), kTableIDAttribute, IntegerText(table.ID));
        WriteAttribute(tableElement.Get(), kTableNameAttribute, table.Name);
        const XMLElementRef valuesElement = AddChildElement(tableElement.Get(), kValuesElement);
        if (!valuesElement) continue;
        for (const Formwright::SResTableString& string : table.Strings) {
          const XMLElementRef valueElement = AddChildElement(valuesElement.Get(), kValueElement);
          if (!valueElement) continue;
          WriteElementText(valueElement.Get(), string.Text);
          if (string.Constant.GetLength() > 0)
            WriteAttribute(valueElement.Get(), kConstantAttribute, string.Constant);
        }
      }
    }
  }

  const std::vector<Formwright::SLayoutVariable> variables = layoutData.GetVariables();
  if (!variables.empty()) {
    if (const XMLElementRef variablesElement = AddChildElement(layoutDataElement, kVarsElement)) {
      for (const Formwright::SLayoutVariable& variable : variables) {
        if (variable.Name.GetLength() == 0) continue;
        const XMLElementRef variableElement = AddChildElement(variablesElement.Get(), kVarElement);
        if (!variableElement) continue;
        const auto writeChild = [&](const char* name, const TXString& text) {
          if (const XMLElementRef child = AddChildElement(variableElement.Get(), name))
            WriteElementText(child.Get(), text);
        };
        writeChild(kVarNameElement, variable.Name);
        writeChild(kVarTypeElement, variable.Type);
        if (variable.WinValue.GetLength() > 0) writeChild(kVarWinValueElement, variable.WinValue);
        if (variable.MacValue.GetLength() > 0) writeChild(kVarMacValueElement, variable.MacValue);
      }
    }
  }
}

void CXMLSerializator::WriteControls(HostObjectHandle layer, IHostXMLElement* controlsElement) {
  if (!PNLayerObj::IsLayer(layer)) return;
  PNFC::PNObjects::PNParameterReaders readers;
  PNObjectIterator member = PNLayerObj(layer).GetMemberIterator();
  for (HostObjectHandle object = member.GetCurrent(); object != nullptr; object = ++member)
    if (PNParametricObj::IsParametricObject(object)) WriteControl(object, controlsElement, readers);
}

void CXMLSerializator::WriteControl(HostObjectHandle object, IHostXMLElement* controlsElement,
                                    PNFC::PNObjects::PNParameterReaders& readers) {
  const XMLElementRef controlElement = AddChildElement(controlsElement, kControlElement);
  if (!controlElement) return;

  PNFC::Math::PNTransformMatrix placement;
  PNFC::PNObjects::PNObject(object).GetEntityMatrix(placement);
  const PNFC::Math::PNPoint3D offset = placement.GetOffset();
  // Every value read before anything is written: nothing may come between the binding
  // of a record and its reading (the names are the format's, read once).
  const PNFC::PNObjects::PNParameterReaders::SBound bound = readers.Bind(object);
  std::vector<TXString> values;
  if (bound.reader != nullptr) {
    const int16_t count = bound.reader->GetCount();
    values.reserve(static_cast<std::size_t>(count));
    for (int32_t index = 0; index < count; ++index) values.push_back(bound.reader->GetAsText(index));
  }
  WriteAttribute(controlElement.Get(), kKindAttribute, bound.kind != nullptr ? *bound.kind : TXString());
  WriteAttribute(controlElement.Get(), kXAttribute, IntegerText(PNFC::Math::TruncateToInt32(offset.x)));
  WriteAttribute(controlElement.Get(), kYAttribute, IntegerText(PNFC::Math::TruncateToInt32(offset.y)));

  for (std::size_t index = 0; index < values.size(); ++index) {
    const TXString& name = bound.reader->GetName(static_cast<int32_t>(index));
    const TXString& value = values[index];
    const TXString* defaultText = FindParameterDefault(name);
    if (defaultText != nullptr && value.CompareNoCase(defaultText->GetText()) == 0) continue;
    const XMLElementRef parameterElement = AddChildElement(controlElement.Get(), kParameterElement);
    if (!parameterElement) continue;
    WriteAttribute(parameterElement.Get(), kParameterNameAttribute, name);
    WriteElementText(parameterElement.Get(), value);
  }
}

void CXMLSerializator::WriteElement(const TXString& name, const TXString& value, IHostXMLElement* parent,
                                    const TXString& defaultValue) {
  if (value.CompareNoCase(defaultValue.GetText()) == 0) return;
  if (const XMLElementRef child = AddChildElement(parent, name)) WriteElementText(child.Get(), value);
}

void CXMLSerializator::WriteBoolElement(const TXString& name, bool value, IHostXMLElement* parent, bool defaultValue) {
  WriteElement(name, FlagText(value), parent, FlagText(defaultValue));
}

void CXMLSerializator::WriteIntElement(const TXString& name, int32_t value, IHostXMLElement* parent,
                                       int32_t defaultValue) {
  WriteElement(name, IntegerText(value), parent, IntegerText(defaultValue));
}

}  // namespace Serializator
