#pragma once
// The tool keeps the handles of picked objects from one message to another, while the
// user may delete them or make another layer active, and the regeneration of one pick
// may delete another (a control's links). A handle is used again only when it still
// names an object of the active layer, looked for right before each use.

#include "PNFC/Records/RecordTypes.h"

// Walks the active layer's members: the handle itself is never asked anything.
bool IsOnActiveLayer(HostObjectHandle object);
