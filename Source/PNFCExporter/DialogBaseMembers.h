#pragma once
// The members of the framework classes the generated C++ class derives from (PNDialog,
// PNControlsContainer, PNControl), read from the framework's headers when the build is
// configured (cmake/ClassMemberNames.cmake), so that a member added to them is never
// missing: a handler, member or constant of the class named as one would hide it or
// replace it.

#include <span>

namespace PNFCExporter {

// Sorted, each once.
std::span<const char* const> DialogBaseMembers();

}  // namespace PNFCExporter
