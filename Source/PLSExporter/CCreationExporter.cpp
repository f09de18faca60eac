/*
 * Writes one creation statement per control from the script templates. OnElement hands this
 * exporter to the control's Accept, which calls the Visit method for that control's kind. Each
 * Visit fills a template with the item ID, the name and whatever numbers that kind needs. Widths,
 * heights, line counts and margins pass through NumberText with their own position, while a few
 * values are written directly as integers or as script constants.
 */
#include "Source/PLSExporter/CCreationExporter.h"

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/Controls/CFWControl.h"
#include "Source/CodeWriting/NumberPositions.h"
#include "Source/PLSExporter/PLSScriptTemplates.h"

using CodeWriting::CGeneratedLines;
using CodeWriting::ENumberPosition;
using CodeWriting::HasSeveralLines;
using CodeWriting::kLeftControlItemID;
using CodeWriting::NumberText;
using CodeWriting::NumberValue;
using CodeWriting::SExportContext;

namespace PLSExporter {

using Formwright::CControlData;
using Formwright::ERenderMode;
using Formwright::EViewMode;
namespace T = PLSScript;

namespace {

// Gives the script's own true and false words for the group boxes' frame flag.
const char* TrueOrFalse(bool flag) { return flag ? T::kTrue : T::kFalse; }

}  // namespace

// Maps each render mode to the number the script writes for it. A value outside the listed modes
// falls through the switch to 0, the same number kWireframe gets.
int RenderCode(ERenderMode mode) {
  switch (mode) {
    case ERenderMode::kWireframe:
      return 0;
    case ERenderMode::kUnshadPolygon:
      return 2;
    case ERenderMode::kShadPolygon:
      return 3;
    case ERenderMode::kShadPolyNoLines:
      return 4;
    case ERenderMode::kFinalShadPolygon:
      return 5;
    case ERenderMode::kHiddenLine:
      return 6;
    case ERenderMode::kDashedHiddenLine:
      return 7;
    case ERenderMode::kOpenGL:
      return 11;
    case ERenderMode::kFastLumora:
      return 12;
    case ERenderMode::kFastLumoraShadows:
      return 13;
    case ERenderMode::kFinalQualLumora:
      return 14;
    case ERenderMode::kCustomLumora:
      return 15;
    case ERenderMode::kArtisticLumora:
      return 17;
    case ERenderMode::kSketch:
      return 18;
  }
  return 0;
}

// A view numbered from kTopPlan to kBotLeftRIsom is written as its number plus 2, so a view
// numbered 3 in that range gives 5. Any number outside the range gives 2.
int ViewCode(EViewMode view) {
  const auto number = static_cast<int32_t>(view);
  const bool known =
      number >= static_cast<int32_t>(EViewMode::kTopPlan) && number <= static_cast<int32_t>(EViewMode::kBotLeftRIsom);
  return known ? number + 2 : 2;
}

CCreationExporter::CCreationExporter(CGeneratedLines* lines, const SExportContext* context)
    : lines_(lines), naming_(*context) {}

// A null control writes nothing; any other control reaches its Visit method below through Accept.
void CCreationExporter::OnElement(Formwright::CFWControl* control) {
  if (control != nullptr) control->Accept(this);
}

// On the left form the item ID is the template built from kLeftControlItemID and the control's
// name; elsewhere it is the name itself.
TXString CCreationExporter::MakeItemID(const CControlData& data, bool leftForm) const {
  if (!leftForm) return naming_.ControlName(data);
  TXString itemID;
  itemID.Format(T::kLeftItemID, kLeftControlItemID, naming_.ControlName(data).GetText());
  return itemID;
}

// These four each read one field through NumberText, using the position that field has in the
// statement.
TXString CCreationExporter::Width(const CControlData& data) const {
  return NumberText(data, ENumberPosition::kWidth, data.width);
}

TXString CCreationExporter::Height(const CControlData& data) const {
  return NumberText(data, ENumberPosition::kHeight, data.height);
}

TXString CCreationExporter::Lines(const CControlData& data) const {
  return NumberText(data, ENumberPosition::kLinesCount, data.linesCount);
}

TXString CCreationExporter::Margin(const CControlData& data) const {
  return NumberText(data, ENumberPosition::kMargin, data.margin);
}

// The Write helpers serve kinds whose statements differ only in template: ID alone; ID and name;
// ID and width; or, for group boxes, ID, name and frame flag.
void CCreationExporter::WriteWithID(const char* statement, const CControlData& data) {
  lines_->AddFormat(statement, ID(data).GetText());
}

void CCreationExporter::WriteWithIDAndName(const char* statement, const CControlData& data) {
  lines_->AddFormat(statement, ID(data).GetText(), Name(data).GetText());
}

void CCreationExporter::WriteWithIDAndWidth(const char* statement, const CControlData& data) {
  lines_->AddFormat(statement, ID(data).GetText(), Width(data).GetText());
}

void CCreationExporter::WriteGroupBox(const char* statement, const CControlData& data) {
  lines_->AddFormat(statement, ID(data).GetText(), Name(data).GetText(), TrueOrFalse(data.hasFrame));
}

void CCreationExporter::VisitSeparator(CControlData* data) { WriteWithIDAndWidth(T::kCreateSeparator, *data); }

void CCreationExporter::VisitStaticText(CControlData* data) {
  // A text sized to its content writes the script's kSizedToText in place of a width.
  const TXString width = data->sizeToText ? TXString(T::kSizedToText) : Width(*data);
  lines_->AddFormat(T::kCreateStaticText, ID(*data).GetText(), Name(*data).GetText(), width.GetText());
}

// A width whose value is below 0 gives the centred text its fallback width.
void CCreationExporter::VisitCenteredStaticText(CControlData* data) {
  // The width is read as a number, so -1 gives the fallback, while 0 or any positive width is
  // written through Width.
  const bool negative = NumberValue(*data, ENumberPosition::kWidth, data->width) < 0;
  const TXString width = negative ? TXString(T::kCenteredFallbackWidth) : Width(*data);
  lines_->AddFormat(T::kCreateCenteredStaticText, ID(*data).GetText(), Name(*data).GetText(), width.GetText());
}

void CCreationExporter::VisitPushButton(CControlData* data) { WriteWithIDAndName(T::kCreatePushButton, *data); }
void CCreationExporter::VisitColorButton(CControlData* data) { WriteWithID(T::kCreateColorButton, *data); }
void CCreationExporter::VisitCheckBox(CControlData* data) { WriteWithIDAndName(T::kCreateCheckBox, *data); }

void CCreationExporter::VisitThreeStateCheckBox(CControlData* data) {
  WriteWithIDAndName(T::kCreateThreeStateCheckBox, *data);
}

void CCreationExporter::VisitRadioButton(CControlData* data) { WriteWithIDAndName(T::kCreateRadioButton, *data); }

void CCreationExporter::VisitEditIntegerBox(CControlData* data) {
  // An empty value writes kEmptyEditValue as it stands; only a non-empty value goes through
  // NumberText.
  const TXString value = data->value.GetLength() == 0 ? TXString(T::kEmptyEditValue)
                                                      : NumberText(*data, ENumberPosition::kIntegerValue, data->value);
  lines_->AddFormat(T::kCreateEditInteger, ID(*data).GetText(), value.GetText(), Width(*data).GetText());
}

// Planora counts the kinds of real number from 1.
void CCreationExporter::VisitEditRealBox(CControlData* data) {
  // Unlike the integer box, an empty value is replaced first and then still passed through
  // NumberText.
  const TXString typed = data->value.GetLength() == 0 ? TXString(T::kEmptyEditValue) : data->value;
  const TXString value = NumberText(*data, ENumberPosition::kRealValue, typed);
  // A realEditType of 0 is written as 1, and 4 as 5.
  lines_->AddFormat(T::kCreateEditReal, ID(*data).GetText(), static_cast<int32_t>(data->realEditType) + 1,
                    value.GetText(), Width(*data).GetText());
}

void CCreationExporter::VisitEditTextBox(CControlData* data) {
  // HasSeveralLines chooses the box template, which also takes the line count, over the
  // single-line one.
  if (HasSeveralLines(*data))
    lines_->AddFormat(T::kCreateEditTextBox, ID(*data).GetText(), Name(*data).GetText(), Width(*data).GetText(),
                      Lines(*data).GetText());
  else
    lines_->AddFormat(T::kCreateEditText, ID(*data).GetText(), Name(*data).GetText(), Width(*data).GetText());
}

void CCreationExporter::VisitListBox(CControlData* data) {
  // List boxes and list browsers take the same arguments, ID, width and line count, in different
  // templates.
  lines_->AddFormat(T::kCreateListBox, ID(*data).GetText(), Width(*data).GetText(), Lines(*data).GetText());
}

void CCreationExporter::VisitListBrowser(CControlData* data) {
  lines_->AddFormat(T::kCreateListBrowser, ID(*data).GetText(), Width(*data).GetText(), Lines(*data).GetText());
}

void CCreationExporter::VisitTextPopup(CControlData* data) { WriteWithIDAndWidth(T::kCreatePulldownMenu, *data); }

void CCreationExporter::VisitTextEnhancedPopup(CControlData* data) {
  WriteWithIDAndWidth(T::kCreateEnhancedPullDownMenu, *data);
}

void CCreationExporter::VisitMarkerPopup(CControlData* data) { WriteWithID(T::kCreateMarkerPopup, *data); }
void CCreationExporter::VisitPatternPopup(CControlData* data) { WriteWithID(T::kCreatePatternPopup, *data); }
void CCreationExporter::VisitLWPopup(CControlData* data) { WriteWithID(T::kCreateLineWeightPopup, *data); }
void CCreationExporter::VisitLSPopup(CControlData* data) { WriteWithID(T::kCreateLineStylePopup, *data); }
void CCreationExporter::VisitLineAttrPopup(CControlData* data) { WriteWithID(T::kCreateLineAttributePopup, *data); }
// Unlike the other popups around it, the color popup also takes a width.
void CCreationExporter::VisitColorPopup(CControlData* data) { WriteWithIDAndWidth(T::kCreateColorPopup, *data); }
void CCreationExporter::VisitImagePopup(CControlData* data) { WriteWithID(T::kCreateImagePopup, *data); }

void CCreationExporter::VisitSlider(CControlData* data) {
  // The slider's value goes through NumberText at its own position, not as a width.
  lines_->AddFormat(T::kCreateSlider, ID(*data).GetText(),
                    NumberText(*data, ENumberPosition::kSliderValue, data->value).GetText());
}

void CCreationExporter::VisitGradientSlider(CControlData* data) { WriteWithID(T::kCreateGradientSlider, *data); }
void CCreationExporter::VisitStaticTextGroup(CControlData* data) { WriteGroupBox(T::kCreateGroupBox, *data); }
void CCreationExporter::VisitCheckGroup(CControlData* data) { WriteGroupBox(T::kCreateCheckBoxGroupBox, *data); }
void CCreationExporter::VisitRadioGroup(CControlData* data) { WriteGroupBox(T::kCreateRadioButtonGroupBox, *data); }

// This group box takes a width, placed before the name; the other group boxes take none.
void CCreationExporter::VisitPullDownMenuGroup(CControlData* data) {
  lines_->AddFormat(T::kCreatePullDownMenuGroupBox, ID(*data).GetText(), Width(*data).GetText(), Name(*data).GetText(),
                    TrueOrFalse(data->hasFrame));
}

void CCreationExporter::VisitTabControl(CControlData* data) { WriteWithID(T::kCreateTabControl, *data); }
// Tab panes and swap panes share the one pane template.
void CCreationExporter::VisitTabPane(CControlData* data) { WriteWithIDAndName(T::kCreatePane, *data); }
void CCreationExporter::VisitSwapControl(CControlData* data) { WriteWithID(T::kCreateSwapControl, *data); }
void CCreationExporter::VisitSwapPane(CControlData* data) { WriteWithIDAndName(T::kCreatePane, *data); }

void CCreationExporter::VisitStandardIconControl(CControlData* data) {
  // The value is turned into an integer directly, without NumberText.
  lines_->AddFormat(T::kCreateStandardIconControl, ID(*data).GetText(), data->value.ToInteger());
}

void CCreationExporter::VisitImagePanel(CControlData* data) {
  // Here sizeToText picks the icon form, which takes the value as an integer. Otherwise the image
  // template takes height before width.
  if (data->sizeToText)
    lines_->AddFormat(T::kCreateImagePanelOfIcon, ID(*data).GetText(), data->value.ToInteger());
  else
    lines_->AddFormat(T::kCreateImageControl, ID(*data).GetText(), Height(*data).GetText(), Width(*data).GetText());
}

void CCreationExporter::VisitSymbolDisplayControl(CControlData* data) {
  // Render and view modes are written as the script's numbers through RenderCode and ViewCode.
  lines_->AddFormat(T::kCreateSymbolDisplayControl, ID(*data).GetText(), Height(*data).GetText(),
                    Width(*data).GetText(), Margin(*data).GetText(), RenderCode(data->renderMode),
                    ViewCode(data->viewMode));
}

// Custom and tree controls take width before height.
void CCreationExporter::VisitCustomControl(CControlData* data) {
  lines_->AddFormat(T::kCreateCustomControl, ID(*data).GetText(), Width(*data).GetText(), Height(*data).GetText());
}

void CCreationExporter::VisitTreeControl(CControlData* data) {
  lines_->AddFormat(T::kCreateTreeControl, ID(*data).GetText(), Width(*data).GetText(), Height(*data).GetText());
}

void CCreationExporter::VisitPushButtonIcon(CControlData* data) {
  lines_->AddFormat(T::kCreateIconPushButton, ID(*data).GetText(), 0, Width(*data).GetText());
}

void CCreationExporter::VisitClassPopup(CControlData* data) { WriteWithIDAndWidth(T::kCreateClassPullDownMenu, *data); }

void CCreationExporter::VisitDesignLayerPopup(CControlData* data) {
  WriteWithIDAndWidth(T::kCreateDesignLayerPullDownMenu, *data);
}

void CCreationExporter::VisitSheetLayerPopup(CControlData* data) {
  WriteWithIDAndWidth(T::kCreateSheetLayerPullDownMenu, *data);
}

// This kind writes a set statement rather than a creation one, with the ID only.
void CCreationExporter::VisitImageControlPath(CControlData* data) { WriteWithID(T::kSetImageControlPath, *data); }

}  // namespace PLSExporter
