#pragma once
// The parametric object kinds that Planora's side defines for Formwright: the control
// object "FormwrightControl" (46 parameters) and the two-point link object "Formwright
// Link" (3 parameters). Each is a parametric record format whose auxiliary list holds
// its default record; a new object of the kind gets a copy of that record.
//
// Field types: texts are type 4 (kept whole beyond 255 characters), booleans 2,
// integers 1, reals 3 printed with three decimals. The default values are those a
// control starts with; where a control starts without one (the lock, enabling and
// multiple selection flags, and the alignment of an empty alignment list), the value
// its layout export takes for default.

#include <string>
#include <vector>

#include "planora/contract/Records.h"
#include "planora/standin/RecordBlocks.h"

namespace standin {

class DrawingContent;

inline constexpr const char* kControlKindName = "FormwrightControl";
inline constexpr const char* kLinkKindName = "Formwright Link";

struct ParametricKind {
  std::string name;
  bool twoPoint = false;
  std::vector<FieldEntry> fields;  // laid out (value offsets set)
  std::vector<FieldData> defaults;
};

// The two kinds, in the order they are defined.
const std::vector<ParametricKind>& HostParametricKinds();

// Adds the formats of the host's kinds, with their default records, laid out for the
// Planora major version given.
void DefineParametricKinds(DrawingContent& content, int majorVersion);

// Rebuilds a host-defined format and its default record in place (same handles) when
// they were laid out for another major version than the one given.
void RelayParametricKind(DrawingContent& content, Planora::HostHandle format, int majorVersion);

// A new record of the format, a copy of its default record (or, without one, a record
// of zeros and empty texts), attached to owner's auxiliary list. Null when format is no format.
Planora::HostHandle AttachNewRecord(DrawingContent& content, Planora::HostHandle owner, Planora::HostHandle format);

}  // namespace standin
