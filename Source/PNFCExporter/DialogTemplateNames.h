#pragma once
// The names the generated C++ class's own lines declare and use (its constants kDialogID,
// kOK and kCancel, the parameters of its handlers, the framework's types, operations and
// dispatch-map macros it names, the language's words it is written with), read from the
// line templates (Source/PNFCExporter/CPPDialogTemplates.h) when the build is configured
// (cmake/TemplateIdentifiers.cmake), so that a name a template edit adds is never
// missing: a constant, member or handler of the layout named as one would clash with it.
// The words of the comments the generated lines carry are none of them.

#include <span>

namespace PNFCExporter {

// Sorted, each once.
std::span<const char* const> DialogTemplateNames();

}  // namespace PNFCExporter
