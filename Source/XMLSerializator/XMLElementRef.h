#pragma once
// Elements of a Planora XML document, held and used safely. Every element pointer
// that Planora hands out carries one reference; an XMLElementRef owns that reference
// and releases it exactly once, on every path out of a scope.
//
// The operations are null-safe: on an empty element, or when Planora's table lacks the
// operation, they answer an empty element or false, so a writer simply leaves out what
// cannot be made and a reader takes what is missing for absent.

#include "PNFC/Strings/TXString.h"
#include "planora/contract/XMLInterfaces.h"

namespace Serializator {

class XMLElementRef {
 public:
  XMLElementRef() = default;
  // Takes over the reference that came with the pointer.
  explicit XMLElementRef(Planora::IHostXMLElement* adopted) : element_(adopted) {}
  ~XMLElementRef() { Reset(); }

  XMLElementRef(const XMLElementRef&) = delete;
  XMLElementRef& operator=(const XMLElementRef&) = delete;
  XMLElementRef(XMLElementRef&& other) noexcept;
  XMLElementRef& operator=(XMLElementRef&& other) noexcept;

  // The document's root element, or an empty one.
  static XMLElementRef RootOf(Planora::IHostXMLDocument* document);

  Planora::IHostXMLElement* Get() const { return element_; }
  explicit operator bool() const { return element_ != nullptr; }
  void Reset();

 private:
  Planora::IHostXMLElement* element_ = nullptr;
};

// A new child of that name after the parent's last child.
XMLElementRef AddChildElement(Planora::IHostXMLElement* parent, const TXString& name);
// The parent's first child of exactly that name.
XMLElementRef FirstChildElement(Planora::IHostXMLElement* parent, const TXString& name);
// The next sibling of the element that has the same name as it. Siblings of another
// name are passed over here, whether or not Planora passes over them itself, so a list
// of like elements reads as that list alone.
XMLElementRef NextLikeSibling(Planora::IHostXMLElement* element, const TXString& name);

bool ReadElementName(Planora::IHostXMLElement* element, TXString& out);
bool ReadElementText(Planora::IHostXMLElement* element, TXString& out);
bool WriteElementText(Planora::IHostXMLElement* element, const TXString& text);
// False, and out untouched, when the element has no such attribute.
bool ReadAttribute(Planora::IHostXMLElement* element, const TXString& name, TXString& out);
bool WriteAttribute(Planora::IHostXMLElement* element, const TXString& name, const TXString& value);

}  // namespace Serializator
