#pragma once
// The resource IDs of the string lists the Rez source declares, which the generated C++
// class names as well: the dialog's text list (whose ID is the dialog's own), its help
// text list when the help texts have a list of their own, and each custom table kept
// apart from the dialog's texts. Each must be a resource ID, and no two may be alike:
// two 'STR#' resources of one ID are one too many, and the constants naming their
// strings would name the same texts.

#include "Source/CodeWriting/CCodeNaming.h"

namespace CodeWriting {

// Refuses the export (CExportRefused) at the first ID outside the resource IDs, in the
// order the Rez source declares the lists, or else at the first two lists of one ID,
// naming both.
void CheckStringListIDs(const CCodeNaming& naming, const Formwright::CLayoutData& layout);

}  // namespace CodeWriting
