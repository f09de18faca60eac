#pragma once
// What the prefix header a plug-in gives the generated class (its StdAfx.h, which the
// source includes first) brings with it: the macros defined once it is read, and the
// names the global namespace then declares or brings in through its using-directives,
// from the C and C++ libraries to the framework. Both are asked of the build's own
// compiler when the build is configured (cmake/PrefixHeaderNames.cmake), so that none
// is missing: a constant of the class named as a macro would redefine it, and one named
// as a global name would clash with it in the enumeration or hide it from the code
// that follows; a member named as a macro would be replaced.

#include <span>

namespace PNFCExporter {

// Each sorted, each name once; the implementation's names (__x, _X) left out.
std::span<const char* const> PrefixHeaderMacros();
std::span<const char* const> PrefixHeaderGlobalNames();

}  // namespace PNFCExporter
