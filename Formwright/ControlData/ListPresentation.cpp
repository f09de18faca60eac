/*
 * Reads the semicolon-separated texts that carry a list's items and a list browser's presentation.
 * A browser text holds two flags, then one token that is skipped, then one token per column. Each
 * column token is split on dots into a name, a width, a type, and any parts of cells. Names, items
 * and cell texts are unescaped, and a flag counts as true only for "TRUE" in any letter case.
 */
#include "Formwright/ControlData/ListPresentation.h"

#include "Formwright/ControlData/ListTextEscapes.h"
#include "PNFC/Tools/TextUtilities.h"

namespace Formwright {

namespace {

using PNFC::Tools::SplitText;

constexpr char kTrue[] = "TRUE";

std::vector<TXString> Split(const TXString& text, char separator) {
  std::vector<TXString> pieces;
  // Turns the separator into the one-character, null-terminated delimiter string that SplitText
  // takes.
  const char delimiters[] = {separator, '\0'};
  SplitText(text, pieces, delimiters, 1);
  return pieces;
}

bool IsTrue(const TXString& text) { return text.CompareNoCase(kTrue) == 0; }

SListBrowserCell ReadCell(const TXString& piece) {
  const std::vector<TXString> fields = Split(piece, ',');
  SListBrowserCell cell;
  // Missing fields keep the defaults of SListBrowserCell, so "abc" alone sets only the text.
  if (fields.size() > 0) cell.text = UnescapeListText(fields[0]);
  if (fields.size() > 1) cell.flag = IsTrue(fields[1]);
  if (fields.size() > 2) cell.firstChoice = fields[2].ToInteger();
  if (fields.size() > 3) cell.secondChoice = fields[3].ToInteger();
  return cell;
}

SListBrowserColumn ReadColumn(const TXString& token) {
  SListBrowserColumn column;
  const std::vector<TXString> parts = Split(token, '.');
  if (parts.size() > 0) column.name = UnescapeListText(parts[0]);
  if (parts.size() > 1) column.width = parts[1].ToInteger();
  if (parts.size() > 2) column.type = parts[2].ToInteger();
  for (const TXString& part : parts) {
    // The length check comes first so that an empty part is never indexed. Any part starting with
    // "[", the name included, is read as cells.
    if (part.GetLength() == 0 || part.GetText()[0] != '[') continue;
    // Mid(1) drops the "[", and the rest splits on "]". A part "[5,TRUE]7" gives a cell from
    // "5,TRUE" and another from "7".
    for (const TXString& piece : Split(part.Mid(1), ']')) column.cells.push_back(ReadCell(piece));
  }
  return column;
}

}  // namespace

void ParseListItems(const TXString& value, std::vector<TXString>& items) {
  items.clear();
  for (const TXString& entry : Split(value, ';')) items.push_back(UnescapeListText(entry));
}

void ParseListBrowserPresentation(const TXString& value, bool& firstFlag, bool& secondFlag,
                                  std::vector<SListBrowserColumn>& columns) {
  firstFlag = false;
  secondFlag = false;
  columns.clear();
  const std::vector<TXString> tokens = Split(value, ';');
  if (tokens.size() > 0) firstFlag = IsTrue(tokens[0]);
  if (tokens.size() > 1) secondFlag = IsTrue(tokens[1]);
  // Starts at index 3, so the third token is never read.
  for (std::size_t i = 3; i < tokens.size(); ++i) columns.push_back(ReadColumn(tokens[i]));
}

}  // namespace Formwright
