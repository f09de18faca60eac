/*
 * Finds the setup record format and the class-standards worksheet by the names held in four
 * hard-coded lists. FindActiveStandard gathers both objects, the active column read from the
 * setup's field, and the worksheet's row count. The two translations then scan rows, comparing
 * cell text without regard to case, and map between column 1 and the active column. Each
 * translation first sets its output to the input name, so any failed lookup leaves the name
 * unchanged.
 */
#include "PNFC/Objects/NamingStandards.h"

#include <array>
#include <initializer_list>

#include "PNFC/Host/HostServices.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "PNFC/Objects/PNRecordFormatObj.h"
#include "PNFC/Objects/PNRecordObj.h"

namespace PNFC::PNObjects {

namespace {

// firstIndex is the index of the first entry in texts: list 12017 starts at 1, the others at 0.
struct StandardsList {
  short listID;
  short firstIndex;
  std::initializer_list<const char*> texts;
};

// A function-local static, built once on first use and shared by every later lookup.
const std::array<StandardsList, 4>& StandardsLists() {
  static const std::array<StandardsList, 4> lists = {{
      {12017,
       1,
       {"ClassNameStds", "LayerNameStds", "ViewNameStds", "LayerMap.G", " Symbol", "BX Setup Data-Imperial.pnx",
        "DwgSizes.txt", "Sheet-Common", "BX Setup Data-Metric.pnx"}},
      {12018, 0, {"Setup Record_10",      "Version",
                  "Active Class Std",     "Active Layer Std",
                  "Active Sheet Std",     "Num Basements",
                  "Num Floors",           "Use Zero",
                  "Basement Prefix",      "Floor Plan Scale",
                  "Site Plan Scale",      "Aux View Scale",
                  "Note Sheet Scale",     "Units",
                  "Border Type",          "Border Option",
                  "First Time-Setup",     "First Time-Model",
                  "First Time-Layers",    "First Time-Sheets",
                  "Default Floor Height", "Default Slab Thk",
                  "Default Bsmt Hgt",     "Default Fdn Thk",
                  "Default Ceiling Hgt",  "Has Roof",
                  "Has Foundation",       "Create Slab Layers",
                  "Use Auto-classing",    "Title Block Type"}},
      {12019,
       0,
       {"Sheet Record", "Sheet Name", "Sheet Type", "Instance", "Has Border", "Border Type", "Has Sheet Changed",
        "Has Border Changed", "New Border Type", "Sheet Scale", "List Number"}},
      {12020,
       0,
       {"Model Layer Record", "Layer Type", "Instance", "HasLayerChanged", "Old Instance", "Elevation",
        "Ceiling Height", "Slab Thickness", "DefaultWallHgtI", "Fixed Wall Height", "Layer Scale"}},
  }};
  return lists;
}

// Indices into the lists above: list 12017 starts at 1, so index 1 is "ClassNameStds"; in 12018,
// index 0 is "Setup Record_10" and index 2 is "Active Class Std".
constexpr short kObjectNames = 12017;
constexpr short kClassStandardsTable = 1;
constexpr short kSetupRecord = 12018;
constexpr short kSetupFormatName = 0;
constexpr short kActiveClassStandard = 2;

// The pieces both translations read: the setup format, the worksheet, the active column.
struct ActiveStandard {
  HostObjectHandle setup = nullptr;
  HostObjectHandle table = nullptr;
  int16_t column = 0;
  int16_t rows = 0;
};

bool FindActiveStandard(ActiveStandard& standard) {
  standard.setup = FindObjectByName(GetStandardsString(kSetupRecord, kSetupFormatName));
  standard.table = FindObjectByName(GetStandardsString(kObjectNames, kClassStandardsTable));
  if (standard.setup == nullptr || standard.table == nullptr) return false;
  const TXString active = GetRecordFieldText(standard.setup, GetStandardsString(kSetupRecord, kActiveClassStandard));
  // The field's text is read as a number that picks the column, so "3" selects column 3.
  standard.column = static_cast<int16_t>(active.ToInteger());
  int16_t columns = 0;
  // Only the row count is used later; the column count is read into a local and left there.
  HostGetTableSize(gHostCallback, standard.table, &standard.rows, &columns);
  return true;
}

TXString CellText(HostObjectHandle table, int16_t row, int16_t column) {
  // Cells cross as counted strings, so a cell's text holds at most 255 characters; the buffer is
  // zeroed before Planora writes into it.
  const Planora::HostTableCell cell{row, column};
  unsigned char buffer[256] = {0};
  HostGetTableCellText(gHostCallback, table, &cell, buffer);
  return TXString(buffer);
}

}  // namespace

TXString GetStandardsString(short listID, short index) {
  for (const StandardsList& list : StandardsLists()) {
    if (list.listID != listID) continue;
    // For list 12017, index 1 gives position 0, "ClassNameStds", while index 0 gives -1 and so an
    // empty string.
    const int position = index - list.firstIndex;
    if (position < 0 || position >= static_cast<int>(list.texts.size())) return TXString();
    return TXString(list.texts.begin()[position]);
  }
  // A list ID that matches no list also gives an empty string.
  return TXString();
}

TXString GetRecordFieldText(HostObjectHandle object, const TXString& fieldName) {
  // A record is tried before a record format.
  if (PNRecordObj::IsRecord(object)) {
    const PNRecordObj record(object);
    const int32_t index = record.GetFieldIndex(fieldName);
    // A negative index means the record has no field of that name.
    return index < 0 ? TXString() : record.GetFieldText(index);
  }
  if (PNRecordFormatObj::IsRecordFormat(object)) {
    const PNRecordFormatObj format(object);
    const int32_t index = format.GetFieldIndex(fieldName);
    return index < 0 ? TXString() : format.GetFieldText(index);
  }
  return TXString();
}

bool TranslateClassNameToStandard(const TXString& name, TXString& out) {
  out = name;
  ActiveStandard standard;
  if (!FindActiveStandard(standard)) return false;
  // Column 1 holds the base names: a standard of 1 or less translates nothing.
  if (standard.column > 1) {
    // Rows count from 1, and the first row whose column-1 text matches wins: with active column 3
    // and a match in row 5, the result is row 5, column 3.
    for (int16_t row = 1; row <= standard.rows; ++row) {
      if (CellText(standard.table, row, 1).CompareNoCase(name.GetText()) != 0) continue;
      out = CellText(standard.table, row, standard.column);
      break;
    }
  }
  return true;
}

bool TranslateClassNameFromStandard(const TXString& name, TXString& out) {
  out = name;
  ActiveStandard standard;
  if (!FindActiveStandard(standard)) return false;
  // Here the setup must be a record format, and a column of 0 or less has nothing to search.
  if (!PNRecordFormatObj::IsRecordFormat(standard.setup) || standard.column <= 0) return false;
  // Starts at row 2, so row 1 is never matched; the result is the matching row's column-1 text.
  for (int16_t row = 2; row <= standard.rows; ++row) {
    if (CellText(standard.table, row, standard.column).CompareNoCase(name.GetText()) != 0) continue;
    out = CellText(standard.table, row, 1);
    return true;
  }
  // With no match, out still holds the name, but the call reports false.
  return false;
}

TXString TranslateToClassStandard(const TXString& name) {
  TXString out;
  // Gives the name back when the setup or worksheet is missing; otherwise out, which is the name
  // itself when no row matched.
  return TranslateClassNameToStandard(name, out) ? out : name;
}

TXString TranslateFromClassStandard(const TXString& name) {
  TXString out;
  return TranslateClassNameFromStandard(name, out) ? out : name;
}

}  // namespace PNFC::PNObjects
