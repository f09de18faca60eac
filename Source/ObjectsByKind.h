#pragma once
// The objects a routine makes in numbers, of one kind or a few: the controls of an
// import or a conversion. Planora regenerates every object it makes, and such a
// regeneration, outside any run, reads the whole layer: making each object would make
// a routine of thousands of controls quadratic. So Planora makes the first object of a
// kind, and every later one is Planora's copy of it (a copy is not regenerated), put at
// the end of the layer that holds the first. A copy holds what the first held when it
// was made: a routine asks for all its objects before it writes into any of them.
//
// One policy for every routine: an object Planora will not copy is made by Planora
// instead, and the routine tells the user of every object it got none for.

#include <map>

#include "PNFC/Math/PNPoint2D.h"
#include "PNFC/Records/RecordTypes.h"
#include "PNFC/Strings/TXString.h"

namespace Formwright {

class CObjectsByKind {
 public:
  // An object of the kind (its name compared ignoring letter case), unturned, standing
  // where Planora puts an object it makes at `at`: a copy of the kind's first object
  // moved there, or one Planora makes there (the kind's first, when it has none yet).
  // Null when Planora neither copies nor makes one, as for a kind it does not know.
  HostObjectHandle Make(const TXString& kind, const PNFC::Math::PNPoint2D& at);

 private:
  struct SFirst {
    HostObjectHandle object;
    PNFC::Math::PNPoint2D at;
  };
  std::map<TXString, SFirst, TXStringNoCaseLess> firsts_;
};

}  // namespace Formwright
