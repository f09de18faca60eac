#pragma once
// The two list formats kept in the value of list controls, read back into what they
// hold. List boxes, pop-ups and pull-down-menu groups keep their entries as items,
// each escaped (ListTextEscapes.h) and ended by ";". A list browser keeps two flags and
// its columns: each column's name, width and type, and the texts of its cells.
//
// Everything is cut at its separators first and unescaped after, each text exactly
// once, so texts holding the separators themselves come back as they were typed.

#include <cstdint>
#include <vector>

#include "PNFC/Strings/TXString.h"

namespace Formwright {

// One cell of a list-browser column: the entry of one row in that column.
struct SListBrowserCell {
  bool flag = true;
  int32_t firstChoice = 0;
  int32_t secondChoice = 1;
  TXString text;
};

struct SListBrowserColumn {
  TXString name = "column";
  int32_t width = 60;
  int32_t type = 0;
  std::vector<SListBrowserCell> cells;
};

// The items of a list-items value, in order. Every ";" ends an item, an empty one too;
// text after the last ";" is one more item only when it is not empty.
void ParseListItems(const TXString& value, std::vector<TXString>& items);

// A list-browser value: "TRUE;" or "FALSE;" for each flag, a third flag that is not
// read, then one token per column: name.width.type. and, when the column has cells,
// [text,flag,first,second] with every cell ended by "]", then ";". Missing flags read
// false; a column token without width or type keeps 60 and 0; a cell without its flag
// or choices keeps those of a new cell (true, 0 and 1).
void ParseListBrowserPresentation(const TXString& value, bool& firstFlag, bool& secondFlag,
                                  std::vector<SListBrowserColumn>& columns);

}  // namespace Formwright
