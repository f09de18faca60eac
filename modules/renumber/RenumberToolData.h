#pragma once
// What the renumbering tool keeps from its first message to its last: the mode last
// read back from the mode bar, the controls picked so far and the ID the next click takes.

#include <cstdint>

#include "modules/renumber/PickList.h"

struct RenumberToolData {
  static constexpr int32_t kModeAutomatic = 0;
  static constexpr int32_t kModeClick = 1;
  // The first ID a control may take: 1 to 3 stand for the dialog's OK and Cancel texts
  // and its title. The layout model's own constant, kept here for the tool's tests.
  static constexpr int32_t kFirstControlId = 4;
  // The last ID the tool gives: a control's texts stand in a string list at its ID, and
  // no string list holds an item beyond 32767 (the exports refuse such an ID); the
  // library's renumbering takes its first ID as a 16-bit number. The layout model's own
  // constant too.
  static constexpr int32_t kLastControlId = 32767;

  int32_t mode = kModeAutomatic;
  PickList picks;
  int32_t nextId = kFirstControlId;

  // A new record from the secondary memory manager; null when there is no memory.
  static RenumberToolData* Make();
  // Destroys the record and gives its memory back; null is ignored.
  static void Dispose(RenumberToolData* data);
};
