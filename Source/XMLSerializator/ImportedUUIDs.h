#pragma once
// The UUIDs of the controls an import makes, made their own before any of them is
// drawn. Controls name their neighbours, and link objects their two ends, by UUID; a
// control's regeneration gives it a new UUID when another control on the layer carries
// its own, and one when it has none, but nothing that names it follows. So:
//
// - A layout imported onto a layer that already holds it (the same file imported
//   twice) would have each copy take a new UUID while the copies' relations and link
//   objects still named the controls already there: two controls naming one neighbour,
//   and the copy's chain lost. Every UUID of the import that a control already on the
//   layer carries is replaced by a fresh one throughout the imported objects: in the
//   controls that carry it, the relations that name it and the link objects that join
//   it. The import then regenerates as the same file does on an empty layer.
// - A control the document gives no UUID would take one only when regenerated, after
//   a control before it whose link end the document moved onto it has named it by no
//   UUID at all: a link object with an empty target and a relation the next
//   regeneration drops. And a UUID written after the control's other texts may find
//   its record full: a control whose record holds no UUID takes a new one at every
//   regeneration and never settles. So every imported control takes a fresh UUID
//   before any parameter is set, as a converted control does: the document's own, when
//   it gives one, replaces it as the first of its texts, and a text the record cannot
//   hold beside the UUID is refused and told, never the UUID.
//
// UUIDs that several controls of the document carry are left as they are: their
// regenerations settle them as on an empty layer.

#include <vector>

#include "Formwright/Objects/LayerIndex.h"
#include "PNFC/Records/RecordTypes.h"
#include "PNFC/Strings/TXString.h"

namespace Serializator {

class CImportedUUIDs {
 public:
  // Notes the controls on the layer before the import makes anything there.
  explicit CImportedUUIDs(HostObjectHandle layer);
  ~CImportedUUIDs();
  CImportedUUIDs(const CImportedUUIDs&) = delete;
  CImportedUUIDs& operator=(const CImportedUUIDs&) = delete;

  // Once the objects are made (null for none), before any parameter is set: each
  // control a fresh UUID.
  void GiveFreshUUIDs(const std::vector<HostObjectHandle>& made);
  // Once their parameters are set, before any is regenerated: a fresh UUID for each
  // control whose UUID a control already on the layer carries (or which the document
  // gave as empty), and the imported relations and link objects follow. A text a
  // record cannot hold stays as it was.
  void MakeOwn(const std::vector<HostObjectHandle>& made);

 private:
  Formwright::CLayerIndex before_;
};

}  // namespace Serializator
