/*
 * Wraps Planora's XML document and element operations as free functions. CallHostInterface runs an
 * operation and answers its success, and ReceiveHostInterface runs one that hands out an element,
 * which XMLElementRef then holds. A writer creates the document, takes its root with RootOf and
 * adds children with AddChildElement. A reader reads a file or buffer, then walks children with
 * FirstChildElement and the ChildElements iterator, which moves on through NextLikeSibling.
 * Element names are compared byte for byte, so the walk keeps only children of exactly the wanted
 * name.
 */
#include "Source/XMLSerializator/XMLElementRef.h"

#include <cstddef>
#include <cstring>

#include "PNFC/Host/HostInterfaceOperation.h"

namespace Serializator {

using Planora::IHostXMLDocument;
using Planora::IHostXMLDocumentOps;
using Planora::IHostXMLElement;
using Planora::IHostXMLElementOps;
using PNFC::Host::CallHostInterface;
using PNFC::Host::ReceiveHostInterface;

namespace {

// Element names are case-sensitive in a document, so they are compared byte for byte.
bool IsSameName(const TXString& left, const TXString& right) {
  // Lengths are compared first, then memcmp runs over that many bytes, so "Control" and "control"
  // differ and a prefix never matches.
  return left.GetLength() == right.GetLength() &&
         std::memcmp(left.GetText(), right.GetText(), static_cast<std::size_t>(left.GetLength())) == 0;
}

// The next sibling of the element that has the given name.
XMLElementRef NextLikeSibling(IHostXMLElement* element, const TXString& name) {
  XMLElementRef current;
  IHostXMLElement* from = element;
  // Each step asks for the next sibling of the last element reached, whatever its name; the loop
  // ends when none is handed out, as from becomes null.
  while (from != nullptr) {
    current = XMLElementRef(ReceiveHostInterface<IHostXMLElement>(from, &IHostXMLElementOps::getNextSibling));
    TXString siblingName;
    // An empty element yields no name, so it never matches and ends the walk on the next pass.
    if (ReadElementName(current.Get(), siblingName) && IsSameName(siblingName, name)) return current;
    from = current.Get();
  }
  return {};
}

}  // namespace

XMLElementRef XMLElementRef::RootOf(IHostXMLDocument* document) {
  return XMLElementRef(ReceiveHostInterface<IHostXMLElement>(document, &IHostXMLDocumentOps::getRootElement));
}

bool CreateDocument(IHostXMLDocument* document, const TXString& rootName) {
  return CallHostInterface(document, &IHostXMLDocumentOps::createNew, rootName);
}

bool ReadDocumentFromFile(IHostXMLDocument* document, const PNFC::PNFiles::PNFilePath& file) {
  return CallHostInterface(document, &IHostXMLDocumentOps::readFromFile, file.Get());
}

bool ReadDocumentFromBuffer(IHostXMLDocument* document, Planora::Filing::IXMLFileIOBuffer& buffer) {
  return CallHostInterface(document, &IHostXMLDocumentOps::readFromBuffer, &buffer, int32_t{0});
}

bool WriteDocumentToFile(IHostXMLDocument* document, const PNFC::PNFiles::PNFilePath& file) {
  return CallHostInterface(document, &IHostXMLDocumentOps::writeToFile, file.Get(), int32_t{0});
}

bool WriteDocumentToBuffer(IHostXMLDocument* document, Planora::Filing::IXMLFileIOBuffer& buffer) {
  return CallHostInterface(document, &IHostXMLDocumentOps::writeToBuffer, &buffer, int32_t{0});
}

XMLElementRef AddChildElement(IHostXMLElement* parent, const TXString& name) {
  return XMLElementRef(ReceiveHostInterface<IHostXMLElement>(parent, &IHostXMLElementOps::addChild, name));
}

XMLElementRef FirstChildElement(IHostXMLElement* parent, const TXString& name) {
  return XMLElementRef(ReceiveHostInterface<IHostXMLElement>(parent, &IHostXMLElementOps::getFirstChild, name));
}

ChildElements::Iterator& ChildElements::Iterator::operator++() {
  // Moves to the next sibling of the same name; when none is left, the iterator compares equal to
  // End.
  current_ = NextLikeSibling(current_.Get(), *name_);
  return *this;
}

bool ReadElementName(IHostXMLElement* element, TXString& out) {
  return CallHostInterface(element, &IHostXMLElementOps::getName, &out);
}

bool ReadElementText(IHostXMLElement* element, TXString& out) {
  return CallHostInterface(element, &IHostXMLElementOps::getText, &out);
}

bool WriteElementText(IHostXMLElement* element, const TXString& text) {
  return CallHostInterface(element, &IHostXMLElementOps::setText, text);
}

bool ReadAttribute(IHostXMLElement* element, const TXString& name, TXString& out) {
  TXString value;
  // Reads into a local first, so out is left untouched when the attribute is missing.
  if (!CallHostInterface(element, &IHostXMLElementOps::getAttribute, name, &value)) return false;
  out = value;
  return true;
}

bool WriteAttribute(IHostXMLElement* element, const TXString& name, const TXString& value) {
  return CallHostInterface(element, &IHostXMLElementOps::setAttribute, name, value);
}

}  // namespace Serializator
