#pragma once
// The fill and the pen of one drawing object, or of the document's defaults for new
// objects when no object is given. Patterns reach every member of a group (and of its
// groups); colours are the object's own.

#include <cstdint>

#include "PNFC/Objects/CRGBColor.h"
#include "PNFC/Records/RecordTypes.h"

namespace PNFC::PNObjects {

class PNObject;
class PNPattern;

class PNObjectAttr {
 public:
  // The document's defaults.
  PNObjectAttr();
  explicit PNObjectAttr(HostObjectHandle handle);
  explicit PNObjectAttr(const PNObject& object);
  PNObjectAttr(const PNObjectAttr& other) = default;
  PNObjectAttr& operator=(const PNObjectAttr& other) = default;
  virtual ~PNObjectAttr();

  HostObjectHandle GetHandle() const { return handle_; }
  void SetHandle(HostObjectHandle handle) { handle_ = handle; }

  void SetFillNone();
  void SetFillSolid();
  void SetPenSolid();
  // A pen pattern chosen by index. Unlike the other patterns, members of a group keep their own.
  void SetPenPattern(const PNPattern& pattern) const;

  // Colour entry 1 is the fill, entry 2 the pen; the other two are written back as read.
  void SetFillColor(const Tools::CRGBColor& color);
  void SetPenColor(const Tools::CRGBColor& color);

 private:
  enum class PatternKind { kFill, kPen };
  void SetPattern(PatternKind kind, int32_t pattern) const;
  void SetColorEntry(int entry, const Tools::CRGBColor& color) const;

  HostObjectHandle handle_;
};

}  // namespace PNFC::PNObjects
