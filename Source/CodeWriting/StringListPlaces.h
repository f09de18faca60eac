#pragma once
// Where the Rez source's string lists put the entries of the layout's custom tables, so
// that the constants other generated code gives them name the same texts.
//
// A table kept apart is a list of its own, its ID the list's, numbered from 1. Tables
// added to the dialog's resources continue the list that holds the help texts, after
// its last help text: the dialog's text list (OK, Cancel, title, one text per control
// ID from 4, then as many help texts) or the help list of its own (three, then one per
// control ID from 4).

#include <cstdint>
#include <vector>

#include "Formwright/LayoutData/CLayoutData.h"

namespace CodeWriting {

struct SStringPlace {
  int32_t listID = 0;
  // Wide enough for any layout; only indices up to 32767 exist in a string list.
  int64_t index = 0;
};

// One place per entry, tables in stored order, for a layout whose largest control ID
// is maxControlID (0 without controls).
std::vector<SStringPlace> CustomStringPlaces(const Formwright::CLayoutData& layout, uint32_t maxControlID);

}  // namespace CodeWriting
