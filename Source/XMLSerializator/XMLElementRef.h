#pragma once
// A Planora XML document and its elements, used safely. Every element pointer that
// Planora hands out carries one reference; an XMLElementRef keeps that reference in the
// framework's holder and releases it exactly once, on every path out of a scope.
//
// The operations are null-safe: without a document or element, or when Planora's table
// lacks the operation, they answer an empty element or false, so a writer simply leaves
// out what cannot be made and a reader takes what is missing for absent.

#include <utility>

#include "PNFC/Files/PNFilePath.h"
#include "PNFC/Host/HostInterfaceWrapper.h"
#include "PNFC/Strings/TXString.h"
#include "planora/contract/XMLInterfaces.h"

namespace Serializator {

class XMLElementRef : public PNFC::Host::HostInterfaceWrapper<Planora::IHostXMLElement> {
 public:
  XMLElementRef() = default;
  // Keeps an element Planora handed out, with its reference.
  explicit XMLElementRef(HostInterfacePtr handedOut) : HostInterfaceWrapper(std::move(handedOut)) {}

  // The document's root element, or an empty one.
  static XMLElementRef RootOf(Planora::IHostXMLDocument* document);

  void Reset() { held_.Release(); }
};

// ---- The document ------------------------------------------------------------------
// Each answers true when the operation succeeded.

// Empties the document and gives it a root element of that name.
bool CreateDocument(Planora::IHostXMLDocument* document, const TXString& rootName);
bool ReadDocumentFromFile(Planora::IHostXMLDocument* document, const PNFC::PNFiles::PNFilePath& file);
bool ReadDocumentFromBuffer(Planora::IHostXMLDocument* document, Planora::Filing::IXMLFileIOBuffer& buffer);
bool WriteDocumentToFile(Planora::IHostXMLDocument* document, const PNFC::PNFiles::PNFilePath& file);
bool WriteDocumentToBuffer(Planora::IHostXMLDocument* document, Planora::Filing::IXMLFileIOBuffer& buffer);

// ---- Elements ----------------------------------------------------------------------

// A new child of that name after the parent's last child.
XMLElementRef AddChildElement(Planora::IHostXMLElement* parent, const TXString& name);
// The parent's first child of exactly that name.
XMLElementRef FirstChildElement(Planora::IHostXMLElement* parent, const TXString& name);

// The parent's children of exactly that name, first to last, for a range-based for:
//
//   for (const XMLElementRef& control : ChildElements(controlsElement, kControlElement))
//
// Siblings of another name are passed over here, whether or not Planora passes over
// them itself, so a list of like elements reads as that list alone. The current child
// is held while the loop is on it.
class ChildElements {
 public:
  struct End {};
  class Iterator {
   public:
    Iterator(XMLElementRef first, const TXString& name) : current_(std::move(first)), name_(&name) {}
    const XMLElementRef& operator*() const { return current_; }
    Iterator& operator++();
    bool operator==(End) const { return !current_; }

   private:
    XMLElementRef current_;
    const TXString* name_;
  };

  ChildElements(Planora::IHostXMLElement* parent, const TXString& name) : parent_(parent), name_(name) {}
  Iterator begin() const { return Iterator(FirstChildElement(parent_, name_), name_); }
  End end() const { return {}; }

 private:
  Planora::IHostXMLElement* parent_;
  TXString name_;
};

bool ReadElementName(Planora::IHostXMLElement* element, TXString& out);
bool ReadElementText(Planora::IHostXMLElement* element, TXString& out);
bool WriteElementText(Planora::IHostXMLElement* element, const TXString& text);
// False, and out untouched, when the element has no such attribute.
bool ReadAttribute(Planora::IHostXMLElement* element, const TXString& name, TXString& out);
bool WriteAttribute(Planora::IHostXMLElement* element, const TXString& name, const TXString& value);

}  // namespace Serializator
