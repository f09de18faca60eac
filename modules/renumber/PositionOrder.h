#pragma once
// The order of controls by where they lie, as a reader scans a dialog: in rows, each
// row from left to right, the rows by how far their first control lies from the top-left
// corner of all the controls together.
//
// Rows are cut from the controls sorted by y: wherever y grows from one control to the
// next by at least the height of all the controls together divided by their number (the
// height of a control, were they stacked evenly).

#include <vector>

#include "modules/renumber/PickList.h"

// Orders the controls by their location; their bounds give the corner and the height.
// Controls that tie keep the order they came in.
void OrderByPosition(std::vector<PickedControl>& controls);
