#pragma once
// What the renumbering tool keeps from its first message to its last: the mode last
// read back from the mode bar, the controls picked so far and the ID the next click takes.

#include <cstdint>

#include "modules/renumber/PickList.h"

struct RenumberToolData {
  static constexpr int32_t kModeAutomatic = 0;
  static constexpr int32_t kModeClick = 1;
  // The first ID a control may take (1 to 3 stand for the dialog's OK and Cancel texts
  // and its title): the layout model's own (ControlIDCeiling.h), as signed as the tool's
  // next ID. The last is asked of the model's rule of the ceiling.
  static constexpr int32_t kFirstControlId = 4;

  int32_t mode = kModeAutomatic;
  PickList picks;
  int32_t nextId = kFirstControlId;

  // A new record from the secondary memory manager; null when there is no memory.
  static RenumberToolData* Make();
  // Destroys the record and gives its memory back; null is ignored.
  static void Dispose(RenumberToolData* data);
};
