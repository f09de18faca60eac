#include "Source/XMLSerializator/XMLElementRef.h"

#include <cstddef>
#include <cstring>
#include <utility>

namespace Serializator {

using Planora::IHostXMLDocument;
using Planora::IHostXMLElement;

namespace {

bool HasOps(const IHostXMLElement* element) { return element != nullptr && element->ops != nullptr; }

// Element names are case-sensitive in a document, so they are compared byte for byte.
bool IsSameName(const TXString& left, const TXString& right) {
  return left.GetLength() == right.GetLength() &&
         std::memcmp(left.GetText(), right.GetText(), static_cast<std::size_t>(left.GetLength())) == 0;
}

// An element handed out through an out-pointer: kept only when the operation succeeded,
// released when Planora handed one out all the same.
XMLElementRef Received(int32_t answer, IHostXMLElement* handedOut) {
  XMLElementRef element(handedOut);
  if (answer != 0) element.Reset();
  return element;
}

}  // namespace

XMLElementRef::XMLElementRef(XMLElementRef&& other) noexcept : element_(std::exchange(other.element_, nullptr)) {}

XMLElementRef& XMLElementRef::operator=(XMLElementRef&& other) noexcept {
  if (this != &other) {
    Reset();
    element_ = std::exchange(other.element_, nullptr);
  }
  return *this;
}

void XMLElementRef::Reset() {
  IHostXMLElement* held = std::exchange(element_, nullptr);
  if (HasOps(held) && held->ops->release != nullptr) held->ops->release(held);
}

XMLElementRef XMLElementRef::RootOf(IHostXMLDocument* document) {
  if (document == nullptr || document->ops == nullptr || document->ops->getRootElement == nullptr) return {};
  IHostXMLElement* root = nullptr;
  const int32_t answer = document->ops->getRootElement(document, &root);
  return Received(answer, root);
}

XMLElementRef AddChildElement(IHostXMLElement* parent, const TXString& name) {
  if (!HasOps(parent) || parent->ops->addChild == nullptr) return {};
  IHostXMLElement* child = nullptr;
  const int32_t answer = parent->ops->addChild(parent, name, &child);
  return Received(answer, child);
}

XMLElementRef FirstChildElement(IHostXMLElement* parent, const TXString& name) {
  if (!HasOps(parent) || parent->ops->getFirstChild == nullptr) return {};
  IHostXMLElement* child = nullptr;
  const int32_t answer = parent->ops->getFirstChild(parent, name, &child);
  return Received(answer, child);
}

XMLElementRef NextLikeSibling(IHostXMLElement* element, const TXString& name) {
  XMLElementRef current;
  IHostXMLElement* from = element;
  while (HasOps(from) && from->ops->getNextSibling != nullptr) {
    IHostXMLElement* next = nullptr;
    const int32_t answer = from->ops->getNextSibling(from, &next);
    current = Received(answer, next);
    if (!current) return {};
    TXString siblingName;
    if (ReadElementName(current.Get(), siblingName) && IsSameName(siblingName, name)) return current;
    from = current.Get();
  }
  return {};
}

bool ReadElementName(IHostXMLElement* element, TXString& out) {
  return HasOps(element) && element->ops->getName != nullptr && element->ops->getName(element, &out) == 0;
}

bool ReadElementText(IHostXMLElement* element, TXString& out) {
  return HasOps(element) && element->ops->getText != nullptr && element->ops->getText(element, &out) == 0;
}

bool WriteElementText(IHostXMLElement* element, const TXString& text) {
  return HasOps(element) && element->ops->setText != nullptr && element->ops->setText(element, text) == 0;
}

bool ReadAttribute(IHostXMLElement* element, const TXString& name, TXString& out) {
  if (!HasOps(element) || element->ops->getAttribute == nullptr) return false;
  TXString value;
  if (element->ops->getAttribute(element, name, &value) != 0) return false;
  out = value;
  return true;
}

bool WriteAttribute(IHostXMLElement* element, const TXString& name, const TXString& value) {
  return HasOps(element) && element->ops->setAttribute != nullptr &&
         element->ops->setAttribute(element, name, value) == 0;
}

}  // namespace Serializator
