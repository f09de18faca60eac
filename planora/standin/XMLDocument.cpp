
/*
 * Serves the XML document and element interfaces on pugixml. In the current XMLArea's State, each
 * document object maps to a shared pointer to its pugixml content. Each element object maps to
 * that same pointer plus a node in it, so elements keep their content alive after the document is
 * released or given new content. Every operation first asks tables::Refused, then looks its object
 * up, and answers 0 or one of the kXML codes. Releasing an object's last reference erases its
 * entry, and with it that object's hold on the content; InstallXMLDocument registers MakeDocument
 * as the factory for the document interface.
 */
#include "planora/standin/XMLDocument.h"
#include <cstdint>
#include <limits>
#include <map>
#include <new>
#include <pugixml.hpp>
#include <string>
#include "planora/contract/XMLInterfaces.h"
#include "planora/standin/Files.h"
#include "planora/standin/Host.h"
#include "planora/standin/InterfaceTables.h"
#include "planora/standin/InterfaceTexts.h"
#include "planora/standin/Interfaces.h"
#include "planora/standin/XMLText.h"

namespace standin {

using Planora::IHostXMLDocument;
using Planora::IHostXMLElement;
using Planora::Filing::IXMLFileIOBuffer;
using DocumentContent = std::shared_ptr<pugi::xml_document>;

// Keyed by the interface objects' addresses; the shared pointers here, not the interface objects,
// are what keep pugixml content alive.
struct XMLArea::State {
  std::map<const void*, DocumentContent> documents;
  struct Element {
    DocumentContent content;
    pugi::xml_node node;
  };
  // A node is only usable while its pugixml document lives, which is why each element carries the
  // content pointer beside it.
  std::map<const void*, Element> elements;
};

XMLArea::XMLArea() : state_(std::make_unique<State>()) {}
XMLArea::~XMLArea() = default;

namespace {

using tables::Refused;

// Looked up on every call, so each operation works on the XMLArea of the host alive at that
// moment.
XMLArea::State& State() { return CurrentXML().Documents(); }

// ---- Elements -------------------------------------------------------------------

const Planora::IHostXMLElementOps& ElementOps();

IHostXMLElement* NewElement(const DocumentContent& content, pugi::xml_node node) {
  // Every call makes a distinct object, even for a node handed out before, so two lookups of one
  // node give two objects that are released separately.
  IHostXMLElement* element = CurrentInterfaces().MakeObject<IHostXMLElement>(InterfaceKind::kXMLElement, &ElementOps());
  State().elements[element] = {content, node};
  return element;
}

// Hands out a new element for node, or null and kXMLNotFound when there is none.
int32_t HandOut(const DocumentContent& content, pugi::xml_node node, IHostXMLElement** out) {
  *out = node ? NewElement(content, node) : nullptr;
  return node ? 0 : kXMLNotFound;
}

// The element's node; null once the element is released (the registry records the misuse).
XMLArea::State::Element* ElementOf(IHostXMLElement* self) {
  const auto found = State().elements.find(self);
  return found == State().elements.end() ? nullptr : &found->second;
}

// The last reference takes the element's hold on its document's content with it.
int32_t PN_STDCALL ElementRelease(void* self) {
  // The entry is erased only when the count reaches zero, so earlier releases leave the element
  // usable.
  const int32_t left = tables::ReleaseOperation<IHostXMLElement>(self);
  if (left == 0) State().elements.erase(static_cast<IHostXMLElement*>(self));
  return left;
}

// pugixml holds UTF-8 and the module gets the host's bytes; a character that no byte holds arrives
// as '?'.
int32_t AnswerText(TXString* out, const char* utf8) {
  return AssignText(out, Utf8ToBytes(utf8)) ? 0 : kXMLTransferFailed;
}

int32_t PN_STDCALL ElementGetName(IHostXMLElement* self, TXString* out) {
  if (Refused(self, 4)) return kOperationRefused;
  const XMLArea::State::Element* element = ElementOf(self);
  if (element == nullptr) return kXMLNotFound;
  return AnswerText(out, element->node.name());
}

int32_t PN_STDCALL ElementGetText(IHostXMLElement* self, TXString* out) {
  if (Refused(self, 5)) return kOperationRefused;
  const XMLArea::State::Element* element = ElementOf(self);
  if (element == nullptr) return kXMLNotFound;
  // pugixml's text get answers an empty string for an element without text, so that case answers
  // an empty text, not kXMLNotFound.
  return AnswerText(out, element->node.text().get());
}

int32_t PN_STDCALL ElementSetText(IHostXMLElement* self, const TXString& text) {
  if (Refused(self, 6)) return kOperationRefused;
  XMLArea::State::Element* element = ElementOf(self);
  if (element == nullptr) return kXMLNotFound;
  return element->node.text().set(BytesToUtf8(TextOf(text)).c_str()) ? 0 : kXMLTransferFailed;
}

int32_t PN_STDCALL ElementGetAttribute(IHostXMLElement* self, const TXString& name, TXString* out) {
  if (Refused(self, 8)) return kOperationRefused;
  const XMLArea::State::Element* element = ElementOf(self);
  if (element == nullptr) return kXMLNotFound;
  // The name is looked up as given, without the check that setting makes, so a name no element can
  // hold just finds nothing.
  const pugi::xml_attribute attribute = element->node.attribute(BytesToUtf8(TextOf(name)).c_str());
  if (!attribute) return kXMLNotFound;
  return AnswerText(out, attribute.value());
}

int32_t PN_STDCALL ElementSetAttribute(IHostXMLElement* self, const TXString& name, const TXString& value) {
  if (Refused(self, 9)) return kOperationRefused;
  XMLArea::State::Element* element = ElementOf(self);
  if (element == nullptr) return kXMLNotFound;
  const std::string utf8Name = BytesToUtf8(TextOf(name));
  // Checked before the node is touched, so a bad name leaves the element as it was.
  if (!IsXMLName(utf8Name)) return kXMLBadName;
  pugi::xml_attribute attribute = element->node.attribute(utf8Name.c_str());
  // An attribute already there is overwritten in place rather than added twice.
  if (!attribute) attribute = element->node.append_attribute(utf8Name.c_str());
  return attribute.set_value(BytesToUtf8(TextOf(value)).c_str()) ? 0 : kXMLTransferFailed;
}

int32_t PN_STDCALL ElementAddChild(IHostXMLElement* self, const TXString& name, IHostXMLElement** out) {
  if (Refused(self, 16)) return kOperationRefused;
  // out is cleared before the element is looked up, so every later failure leaves the module
  // holding null.
  if (out == nullptr) return kXMLTransferFailed;
  *out = nullptr;
  XMLArea::State::Element* element = ElementOf(self);
  if (element == nullptr) return kXMLNotFound;
  const std::string utf8Name = BytesToUtf8(TextOf(name));
  if (!IsXMLName(utf8Name)) return kXMLBadName;
  const pugi::xml_node child = element->node.append_child(utf8Name.c_str());
  return child ? HandOut(element->content, child, out) : kXMLTransferFailed;
}

int32_t PN_STDCALL ElementGetFirstChild(IHostXMLElement* self, const TXString& name, IHostXMLElement** out) {
  if (Refused(self, 18)) return kOperationRefused;
  if (out == nullptr) return kXMLTransferFailed;
  *out = nullptr;
  const XMLArea::State::Element* element = ElementOf(self);
  if (element == nullptr) return kXMLNotFound;
  // The name is matched exactly and not checked, so a bad name finds nothing; only the first child
  // of that name is handed out.
  return HandOut(element->content, element->node.child(BytesToUtf8(TextOf(name)).c_str()), out);
}

int32_t PN_STDCALL ElementGetNextSibling(IHostXMLElement* self, IHostXMLElement** out) {
  if (Refused(self, 22)) return kOperationRefused;
  if (out == nullptr) return kXMLTransferFailed;
  *out = nullptr;
  const XMLArea::State::Element* element = ElementOf(self);
  if (element == nullptr) return kXMLNotFound;
  // Siblings of other names are passed over: in <a/><b/><a/>, the next sibling of the first a is
  // the second a, and the second a has none.
  return HandOut(element->content, element->node.next_sibling(element->node.name()), out);
}

const Planora::IHostXMLElementOps& ElementOps() {
  static const Planora::IHostXMLElementOps ops = [] {
    // Built once, on first use, from the counted table for this kind; release is replaced so the
    // map entry goes with the last reference.
    auto table = tables::CountedOperations<Planora::IHostXMLElementOps, IHostXMLElement, InterfaceKind::kXMLElement>();
    table.release = &ElementRelease;
    table.getName = &ElementGetName;
    table.getText = &ElementGetText;
    table.setText = &ElementSetText;
    table.getAttribute = &ElementGetAttribute;
    table.setAttribute = &ElementSetAttribute;
    table.addChild = &ElementAddChild;
    table.getFirstChild = &ElementGetFirstChild;
    table.getNextSibling = &ElementGetNextSibling;
    return table;
  }();
  return ops;
}

// ---- Documents ------------------------------------------------------------------

// The document's content; null once the document is released.
DocumentContent* DocumentOf(IHostXMLDocument* self) {
  const auto found = State().documents.find(self);
  return found == State().documents.end() ? nullptr : &found->second;
}

int32_t PN_STDCALL DocumentRelease(void* self) {
  const int32_t left = tables::ReleaseOperation<IHostXMLDocument>(self);
  // Elements hold their own pointer, so erasing this entry frees the content only when no element
  // of it is left.
  if (left == 0) State().documents.erase(static_cast<IHostXMLDocument*>(self));
  return left;
}

// A new content replaces the old one; elements handed out before keep the old one.
int32_t PN_STDCALL DocumentCreateNew(IHostXMLDocument* self, const TXString& rootName) {
  if (Refused(self, 3)) return kOperationRefused;
  DocumentContent* content = DocumentOf(self);
  if (content == nullptr) return kXMLNotFound;
  const std::string utf8Name = BytesToUtf8(TextOf(rootName));
  // The name is checked first, so a bad root name leaves the old content in place.
  if (!IsXMLName(utf8Name)) return kXMLBadName;
  auto fresh = std::make_shared<pugi::xml_document>();
  fresh->append_child(utf8Name.c_str());
  *content = fresh;
  return 0;
}

int32_t Parse(DocumentContent& content, std::string_view text) {
  auto parsed = std::make_shared<pugi::xml_document>();
  // The new document is assigned only after ParseDocument succeeds, which is how a failed parse
  // leaves the old content untouched.
  if (!ParseDocument(text, *parsed)) return kXMLParseFailed;
  content = parsed;
  return 0;
}

int32_t PN_STDCALL DocumentReadFromFile(IHostXMLDocument* self, Planora::IHostFilePath* file) {
  if (Refused(self, 4)) return kOperationRefused;
  DocumentContent* content = DocumentOf(self);
  if (content == nullptr) return kXMLNotFound;
  // Both the path and the read go through Host::Current; either failing answers
  // kXMLTransferFailed, kept apart from a parse failure.
  const std::optional<std::filesystem::path> path = PathOfFile(Host::Current(), file);
  if (!path) return kXMLTransferFailed;
  const std::optional<std::string> text = ReadWholeFile(Host::Current(), *path);
  if (!text) return kXMLTransferFailed;
  return Parse(*content, *text);
}

// The size first, then the whole text in one call: the buffer keeps no read position.
int32_t PN_STDCALL DocumentReadFromBuffer(IHostXMLDocument* self, IXMLFileIOBuffer* buffer, int32_t /*zero*/) {
  if (Refused(self, 5)) return kOperationRefused;
  DocumentContent* content = DocumentOf(self);
  if (content == nullptr) return kXMLNotFound;
  if (buffer == nullptr || buffer->ops == nullptr) return kXMLTransferFailed;
  uint32_t size = 0;
  if (buffer->ops->GetDataSize(buffer, &size) != 0) return kXMLTransferFailed;
  // The size is the program's word: one that no memory can hold fails the read, and
  // no exception reaches the module.
  std::string text;
  try {
    // A size of 0 leaves the text empty and skips GetData; the empty text has no root, so the read
    // answers kXMLParseFailed.
    text.assign(size, '\0');
  } catch (const std::bad_alloc&) {
    return kXMLTransferFailed;
  }
  if (size > 0 && buffer->ops->GetData(buffer, text.data(), size) != 0) return kXMLTransferFailed;
  return Parse(*content, text);
}

// The document's text, or nothing when it has no root to write.
std::optional<std::string> TextOfDocument(const DocumentContent& content) {
  // A fresh document from MakeDocument has no element, so writing it answers kXMLNoDocument rather
  // than an empty text.
  if (!content->document_element()) return std::nullopt;
  return SerializeDocument(*content);
}

int32_t PN_STDCALL DocumentWriteToFile(IHostXMLDocument* self, Planora::IHostFilePath* file, int32_t /*zero*/) {
  if (Refused(self, 6)) return kOperationRefused;
  const DocumentContent* content = DocumentOf(self);
  if (content == nullptr) return kXMLNotFound;
  // The path is resolved before the text, so a bad path answers kXMLTransferFailed even for a
  // document without a root.
  const std::optional<std::filesystem::path> path = PathOfFile(Host::Current(), file);
  if (!path) return kXMLTransferFailed;
  const std::optional<std::string> text = TextOfDocument(*content);
  if (!text) return kXMLNoDocument;
  return WriteWholeFile(Host::Current(), *path, *text) ? 0 : kXMLTransferFailed;
}

// The whole text in one call, which holds no zero byte.
int32_t PN_STDCALL DocumentWriteToBuffer(IHostXMLDocument* self, IXMLFileIOBuffer* buffer, int32_t /*zero*/) {
  if (Refused(self, 7)) return kOperationRefused;
  const DocumentContent* content = DocumentOf(self);
  if (content == nullptr) return kXMLNotFound;
  if (buffer == nullptr || buffer->ops == nullptr) return kXMLTransferFailed;
  const std::optional<std::string> text = TextOfDocument(*content);
  if (!text) return kXMLNoDocument;
  // SetData takes a 32-bit size; a longer text is refused rather than cut short.
  if (text->size() > std::numeric_limits<uint32_t>::max()) return kXMLTransferFailed;
  return buffer->ops->SetData(buffer, text->data(), static_cast<uint32_t>(text->size())) == 0 ? 0 : kXMLTransferFailed;
}

int32_t PN_STDCALL DocumentGetRootElement(IHostXMLDocument* self, IHostXMLElement** out) {
  if (Refused(self, 8)) return kOperationRefused;
  if (out == nullptr) return kXMLTransferFailed;
  *out = nullptr;
  const DocumentContent* content = DocumentOf(self);
  if (content == nullptr) return kXMLNotFound;
  return HandOut(*content, (*content)->document_element(), out);
}

const Planora::IHostXMLDocumentOps& DocumentOps() {
  static const Planora::IHostXMLDocumentOps ops = [] {
    auto table =
        tables::CountedOperations<Planora::IHostXMLDocumentOps, IHostXMLDocument, InterfaceKind::kXMLDocument>();
    table.release = &DocumentRelease;
    table.createNew = &DocumentCreateNew;
    table.readFromFile = &DocumentReadFromFile;
    table.readFromBuffer = &DocumentReadFromBuffer;
    table.writeToFile = &DocumentWriteToFile;
    table.writeToBuffer = &DocumentWriteToBuffer;
    table.getRootElement = &DocumentGetRootElement;
    return table;
  }();
  return ops;
}

void* MakeDocument(InterfaceRegistry& registry) {
  IHostXMLDocument* document = registry.MakeObject<IHostXMLDocument>(InterfaceKind::kXMLDocument, &DocumentOps());
  // The object comes from the registry passed in, while its entry goes into the current host's
  // XMLArea.
  State().documents[document] = std::make_shared<pugi::xml_document>();
  return document;
}

}  // namespace

void InstallXMLDocument(Host& host) {
  host.Interfaces().Offer(Planora::IID_IHostXMLDocument, InterfaceKind::kXMLDocument, &MakeDocument);
}

}  // namespace standin
