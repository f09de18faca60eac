/*
 * Builds the table of layout settings, one entry per settings element, in the order a document
 * holds them. Each of the four builders fills only the member that matches its form and leaves the
 * other members null, empty or zero. The reader walks this table by index to know where each
 * element's value goes and what default stands in when the element is absent.
 */
#include "Source/XMLSerializator/XMLDocumentNames.h"

namespace Serializator {

namespace {

using Formwright::CLayoutData;

// Only the text member and its default are set. The flag default stays false and the integer
// default 0, and the reader never looks at them for a text.
constexpr SLayoutSetting Text(const char* element, TXString CLayoutData::*field, const char* defaultText) {
  return {element, ESettingForm::kText, field, nullptr, nullptr, nullptr, nullptr, defaultText, false, 0};
}

// The flag default is given as "" rather than null, so every entry's textDefault is a string that
// can be read.
constexpr SLayoutSetting Flag(const char* element, bool CLayoutData::*field, bool defaultFlag) {
  return {element, ESettingForm::kFlag, nullptr, nullptr, field, nullptr, nullptr, "", defaultFlag, 0};
}

// The flag field stays null, and IsAccessorFlag relies on that null to tell the two kinds of flag
// apart. ReadLayoutData reads such a flag into a side array first and calls the setter only after
// every setting has been read.
constexpr SLayoutSetting AccessorFlag(const char* element, bool (CLayoutData::*get)() const,
                                      void (CLayoutData::*set)(bool), bool defaultFlag) {
  return {element, ESettingForm::kFlag, nullptr, nullptr, nullptr, get, set, "", defaultFlag, 0};
}

// The reader formats this default as text and parses it back with ToInteger. So 11000 comes out as
// 11000 whether or not the element is present.
constexpr SLayoutSetting Integer(const char* element, int32_t CLayoutData::*field, int32_t defaultInteger) {
  return {element, ESettingForm::kInteger, nullptr, field, nullptr, nullptr, nullptr, "", false, defaultInteger};
}

// "ResurseConstantPrefix" is spelled as documents already carry it.
const std::array<SLayoutSetting, kLayoutSettingCount> kLayoutSettings = {
    Text("Name", &CLayoutData::Name, ""),
    Text("Namespace", &CLayoutData::Namespace, ""),
    Text("Title", &CLayoutData::Title, ""),
    Text("OKText", &CLayoutData::OKText, ""),
    Text("OKHelpText", &CLayoutData::OKHelpText, ""),
    Text("CancelText", &CLayoutData::CancelText, ""),
    Text("CancelHelpText", &CLayoutData::CancelHelpText, ""),
    Flag("HasHelp", &CLayoutData::HasHelp, true),
    Flag("ResizableWidth", &CLayoutData::ResizableWidth, true),
    Flag("ResizableHeight", &CLayoutData::ResizableHeight, true),
    Integer("StringsStartID", &CLayoutData::StringsStartID, 11000),
    Flag("HelpStrsInTable", &CLayoutData::HelpStrsInTable, false),
    Integer("HelpStrStartID", &CLayoutData::HelpStrStartID, 11001),
    Text("ControlPrefix", &CLayoutData::ControlPrefix, "k"),
    AccessorFlag("ShowControlIDs", &CLayoutData::GetShowControlIDs, &CLayoutData::SetShowControlIDs, true),
    Flag("TablesAddToDlgRes", &CLayoutData::TablesAddToDlgRes, false),
    AccessorFlag("ExportXMLinPLS", &CLayoutData::GetExportXMLinPLS, &CLayoutData::SetExportXMLinPLS, true),
    AccessorFlag("ExportResourcesInR", &CLayoutData::GetExportResourcesInR, &CLayoutData::SetExportResourcesInR, true),
    Text("ResurseConstantPrefix", &CLayoutData::ResourceConstantPrefix, "kStr_"),
    Text("Precode", &CLayoutData::Precode, ""),
    Text("Functions", &CLayoutData::Functions, ""),
};

}  // namespace

// ReadLayoutData uses the same index into this array and into its array of accessor flags, so the
// order of entries must stay fixed.
const std::array<SLayoutSetting, kLayoutSettingCount>& LayoutSettings() { return kLayoutSettings; }

}  // namespace Serializator
