#pragma once
// The words the C++ class's files use for their own besides C++'s keywords, which this
// writer hands the naming authority with each file (CodeWriting::CGeneratedNames): what
// the class's own lines name (DialogTemplateNames.h), what its bases declare
// (DialogBaseMembers.h), and what its prefix header brings (PrefixHeaderNames.h). A
// member or handler may hide a global name inside the class; no name may take a macro.

#include "Source/CodeWriting/ReservedNames.h"

namespace PNFCExporter {

CodeWriting::SWriterWords ClassOwnWords();

}  // namespace PNFCExporter
