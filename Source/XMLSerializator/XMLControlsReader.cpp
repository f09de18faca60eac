// The Control elements of a layout document made into objects on the active layer.
//
// Pass 1 makes and places one object per element: the first of each kind is created,
// later ones are Planora's copies of that first object, taken before any parameter is
// set, so every object starts from its kind's own values (Source/ObjectsByKind.h).
// Pass 2 then sets the parameters the document gives, and the defaults it left out.
// Nothing already on the layer is removed: the imported objects join it.

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "PNFC/Math/PNPoint2D.h"
#include "PNFC/Math/PNPoint3D.h"
#include "PNFC/Math/PNTransformMatrix.h"
#include "PNFC/Objects/HostObjectOperations.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "PNFC/Records/RecordTypes.h"
#include "Source/AlertText.h"
#include "Source/ObjectsByKind.h"
#include "Source/XMLSerializator/CXMLSerializator.h"
#include "Source/XMLSerializator/ImportRegeneration.h"
#include "Source/XMLSerializator/ImportedUUIDs.h"
#include "Source/XMLSerializator/XMLDocumentNames.h"
#include "Source/XMLSerializator/XMLElementRef.h"

namespace Serializator {

using Planora::IHostXMLElement;
using PNFC::PNObjects::PNParametricObj;

namespace {

// The field types that Planora shows and reads as lengths with units.
constexpr int32_t kLengthTypes[] = {7, 10, 11};
// A length written without any of these has no unit, and is taken in millimetres.
constexpr const char* kUnitMarks = "\"'m";
constexpr const char* kMillimetres = "mm";
// The most characters a counted text, such as a number Planora formats, holds.
constexpr int32_t kCountedTextCapacity = 255;

using NameMap = std::map<TXString, TXString, NoCaseLess>;

// Afterwards the object stands at (x, y), unturned.
void PlaceAt(HostObjectHandle object, double x, double y) {
  const PNFC::Math::PNTransformMatrix placement(PNFC::Math::PNPoint3D(x, y, 0.0));
  PNFC::PNObjects::PlaceByMatrix(object, *placement.ToHostMatrix());
}

bool IsLengthType(int32_t fieldType) {
  for (const int32_t lengthType : kLengthTypes)
    if (fieldType == lengthType) return true;
  return false;
}

bool HasUnitMark(const TXString& value) {
  for (const char* mark = kUnitMarks; *mark != 0; ++mark)
    if (value.Find(*mark) >= 0) return true;
  return false;
}

// The Control's parameters by name; the first of a name wins, and a Parameter counts
// only when both its name and its text can be read.
NameMap ReadParameters(IHostXMLElement* controlElement) {
  NameMap parameters;
  for (const XMLElementRef& parameterElement : ChildElements(controlElement, kParameterElement)) {
    TXString name;
    TXString text;
    if (ReadAttribute(parameterElement.Get(), kParameterNameAttribute, name) &&
        ReadElementText(parameterElement.Get(), text))
      parameters.emplace(name, text);
  }
  return parameters;
}

// How the alert names the element: by the control's name in the document, or by its
// place among the Control elements (from 1).
TXString ElementWords(const NameMap& parameters, std::size_t place) {
  TXString otherwise;
  otherwise.Format("Control element %d", static_cast<int>(place));
  const auto name = parameters.find(kControlNameParameter);
  return Formwright::ControlWordsForAlert(name != parameters.end() ? name->second : TXString(), otherwise);
}

// The document holds a control's place as whole 32-bit numbers: a coordinate beyond
// them, or no number at all, could not be written back as it was read.
bool IsStorableCoordinate(double value) {
  if (!std::isfinite(value)) return false;
  const double whole = std::trunc(value);
  return whole >= static_cast<double>(std::numeric_limits<int32_t>::min()) &&
         whole <= static_cast<double>(std::numeric_limits<int32_t>::max());
}

// The coordinate the attribute gives, or 0 when it cannot be stored as given; then the
// attribute is noted for the user.
double ReadCoordinate(IHostXMLElement* controlElement, const char* attribute, std::size_t place,
                      Formwright::CUnstoredValues& unstored, bool& numberUnstored) {
  TXString text;
  ReadAttribute(controlElement, attribute, text);
  const double value = text.ToReal();
  if (IsStorableCoordinate(value)) return value;
  unstored.Add(ElementWords(ReadParameters(controlElement), place), attribute);
  numberUnstored = true;
  return 0.0;
}

// A number whose text fills all that a counted text holds was cut: the export could not
// write it back whole.
bool ShowsWhole(const TXString& text) { return text.GetLength() < kCountedTextCapacity; }

}  // namespace

void CXMLSerializator::ReadControls(HostObjectHandle layer, IHostXMLElement* controlsElement) {
  // Pass 1. Every object is made at the origin, as a copy where it can be, then placed.
  // An element whose kind Planora cannot make gets no object (a null entry), and the
  // user is told of it.
  fUnstored = Formwright::CUnstoredValues();
  fNumberUnstored = false;
  CImportedUUIDs UUIDs(layer);
  fElementsNotMade = 0;
  Formwright::CObjectsByKind objects;
  std::vector<HostObjectHandle> made;
  for (const XMLElementRef& controlElement : ChildElements(controlsElement, kControlElement)) {
    TXString kind = kDefaultObjectKind;
    ReadAttribute(controlElement.Get(), kKindAttribute, kind);
    const std::size_t place = made.size() + 1;
    const double x = ReadCoordinate(controlElement.Get(), kXAttribute, place, fUnstored, fNumberUnstored);
    const double y = ReadCoordinate(controlElement.Get(), kYAttribute, place, fUnstored, fNumberUnstored);

    const HostObjectHandle object = objects.Make(kind, PNFC::Math::PNPoint2D(0.0, 0.0));
    if (object != nullptr) {
      PlaceAt(object, x, y);
    } else {
      fUnstored.Add(ElementWords(ReadParameters(controlElement.Get()), place),
                    "its kind " + Formwright::QuotedExcerpt(kind) + " could not be made");
      ++fElementsNotMade;
    }
    made.push_back(object);
  }
  UUIDs.GiveFreshUUIDs(made);

  // Pass 2, over the same elements in the same order. A text Planora cannot store (the
  // texts of one object no longer fit its record together) leaves that parameter as it
  // was; the others are set all the same, and the texts not stored are kept for the
  // user. So is a plain real that cannot be stored as given: one that is no finite
  // number, or one too long to be written back whole. (Other texts that do not read as
  // a number or length keep the parameter as it was too, as the parse rules have it.)
  std::size_t next = 0;
  for (const XMLElementRef& controlElement : ChildElements(controlsElement, kControlElement)) {
    if (next >= made.size()) break;
    const HostObjectHandle object = made[next++];
    if (object == nullptr) continue;
    // Without any Parameter the object keeps the values it was made with.
    if (!FirstChildElement(controlElement.Get(), kParameterElement)) continue;
    const NameMap parameters = ReadParameters(controlElement.Get());

    PNParametricObj parametric(object);
    const int16_t count = parametric.GetParameterCount();
    for (int32_t index = 0; index < count; ++index) {
      const TXString name = parametric.GetParameterName(index);
      const auto given = parameters.find(name);
      const TXString* defaultText = FindParameterDefault(name);
      if (given == parameters.end() && defaultText == nullptr) continue;
      TXString value = given != parameters.end() ? given->second : *defaultText;
      const int32_t type = parametric.GetParameterType(index);
      if (IsLengthType(type) && !HasUnitMark(value)) value.Append(kMillimetres);
      const TXString before = parametric.GetParameterAsText(index);
      if (before.CompareNoCase(value.GetText()) == 0) continue;
      const bool set = parametric.SetParameterFromText(index, value);
      const FieldGroup group = FieldGroupOf(type);
      bool stored = set || group != FieldGroup::kText;
      if (group == FieldGroup::kReal && !IsLengthType(type)) {
        stored = set && ShowsWhole(parametric.GetParameterAsText(index));
        if (set && !stored) parametric.SetParameterFromText(index, before);
        fNumberUnstored = fNumberUnstored || !stored;
      }
      if (!stored) fUnstored.Add(ElementWords(parameters, next), name);
    }
  }

  // Planora regenerates each object once its parameters are all in place, and the
  // controls' UUIDs are their own.
  UUIDs.MakeOwn(made);
  RegenerateImportedObjects(layer, made);
}

}  // namespace Serializator
