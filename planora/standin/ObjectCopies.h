#pragma once
// The IHostServices operations that copy an object, put it into a layer and place it
// by a matrix; an import builds its objects with them.
//
// A copy is the whole object: its records and data blocks (each a copy of its own, of
// the same format and tag), its members and its placement. It lies directly after the
// original in the original's container. Layers, records, formats and data blocks are
// not copied: the copy operation answers null for them.

#include "planora/contract/CallingConventions.h"
#include "planora/contract/Interfaces.h"
#include "planora/contract/Records.h"

namespace standin {

class DrawingContent;

// A copy of the object in no list yet; null for an object that cannot be copied.
Planora::HostHandle CopyObjectTree(DrawingContent& content, Planora::HostHandle original);

Planora::HostHandle PN_STDCALL ServeCopyObject(Planora::IHostServices* self, Planora::HostHandle object);  // 738
// Only into a layer; anything else is left where it is.
void PN_STDCALL ServePutIntoLayer(Planora::IHostServices* self, Planora::HostHandle object,
                                  Planora::HostHandle layer);  // 963
void PN_STDCALL ServePlaceByMatrix(Planora::IHostServices* self, Planora::HostHandle object,
                                   const Planora::HostMatrix* matrix);  // 163

}  // namespace standin
