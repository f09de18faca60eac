#pragma once
// Planora's XML document service and its element interface, and the XML buffer that
// a program implements so that Planora can write a document into memory and parse one
// from there. The XML text itself (declaration, escaping, encoding) is Planora's; the
// program creates, finds and reads elements, attributes and texts through these tables.
// Every operation answers 0 for success; texts cross as the framework's own string
// objects, inputs by reference and outputs by address.

#include <cstdint>

#include "CallingConventions.h"
#include "Interfaces.h"

class TXString;

namespace Planora {

namespace Filing {

// Implemented by the program, called by Planora. Planora asks for the whole size and
// then for the data in one call, since the buffer keeps no read position. Slot 0 is
// the program's destructor, which Planora never calls.
struct IXMLFileIOBuffer;
struct IXMLFileIOBufferOps {
  void* destructor;
  int32_t(PN_STDCALL* GetDataSize)(IXMLFileIOBuffer* self, uint32_t* size);  // slot 1
  // Copies the first min(size, length) bytes of the text, without a terminating zero.
  int32_t(PN_STDCALL* GetData)(IXMLFileIOBuffer* self, char* buffer, uint32_t size);  // slot 2
  // Appends the bytes, up to the first zero byte among them.
  int32_t(PN_STDCALL* SetData)(IXMLFileIOBuffer* self, const char* data, uint32_t length);  // slot 3
};
struct IXMLFileIOBuffer {
  const IXMLFileIOBufferOps* ops;
};

}  // namespace Filing

// One element of a document. Each element pointer handed out carries one reference;
// an element keeps its document's content alive after the document is released.
struct IHostXMLElement;
struct IHostXMLElementOps {
  PLANORA_INTERFACE_HEAD(IHostXMLElement)
  void* slot3;
  int32_t(PN_STDCALL* getName)(IHostXMLElement* self, TXString* out);  // slot 4
  // The element's text; empty when it has none.
  int32_t(PN_STDCALL* getText)(IHostXMLElement* self, TXString* out);         // slot 5
  int32_t(PN_STDCALL* setText)(IHostXMLElement* self, const TXString& text);  // slot 6
  void* slot7;
  // Non-zero, and out left as it was, when the element has no attribute of that name.
  int32_t(PN_STDCALL* getAttribute)(IHostXMLElement* self, const TXString& name, TXString* out);  // slot 8
  // Creates the attribute or replaces its value; attributes keep the order they were made in.
  int32_t(PN_STDCALL* setAttribute)(IHostXMLElement* self, const TXString& name, const TXString& value);  // slot 9
  void* slots10to15[6];
  // A new child of that name after the element's last child.
  int32_t(PN_STDCALL* addChild)(IHostXMLElement* self, const TXString& name, IHostXMLElement** out);  // slot 16
  void* slot17;
  // The first child element of exactly that name; non-zero and null when there is none.
  int32_t(PN_STDCALL* getFirstChild)(IHostXMLElement* self, const TXString& name, IHostXMLElement** out);  // slot 18
  void* slots19to21[3];
  // The next sibling element; non-zero and null after the last.
  int32_t(PN_STDCALL* getNextSibling)(IHostXMLElement* self, IHostXMLElement** out);  // slot 22
};
struct IHostXMLElement {
  const IHostXMLElementOps* ops;
};

// A document read from or written to a file or a buffer.
struct IHostXMLDocument;
struct IHostXMLDocumentOps {
  PLANORA_INTERFACE_HEAD(IHostXMLDocument)
  // Empties the document and gives it a root element of that name.
  int32_t(PN_STDCALL* createNew)(IHostXMLDocument* self, const TXString& rootName);  // slot 3
  // Parses the file into the document; on failure the document keeps what it held.
  int32_t(PN_STDCALL* readFromFile)(IHostXMLDocument* self, IHostFilePath* file);  // slot 4
  // Parses the buffer's text into the document; on failure the document keeps what it held.
  int32_t(PN_STDCALL* readFromBuffer)(IHostXMLDocument* self, Filing::IXMLFileIOBuffer* buffer,
                                      int32_t zero);                                            // slot 5
  int32_t(PN_STDCALL* writeToFile)(IHostXMLDocument* self, IHostFilePath* file, int32_t zero);  // slot 6
  // Hands the document's text to the buffer through its SetData.
  int32_t(PN_STDCALL* writeToBuffer)(IHostXMLDocument* self, Filing::IXMLFileIOBuffer* buffer, int32_t zero);  // slot 7
  int32_t(PN_STDCALL* getRootElement)(IHostXMLDocument* self, IHostXMLElement** out);                          // slot 8
};
struct IHostXMLDocument {
  const IHostXMLDocumentOps* ops;
};

static_assert(PLANORA_SLOT_OF(Filing::IXMLFileIOBufferOps, GetDataSize) == 1);
static_assert(PLANORA_SLOT_OF(Filing::IXMLFileIOBufferOps, GetData) == 2);
static_assert(PLANORA_SLOT_OF(Filing::IXMLFileIOBufferOps, SetData) == 3);
static_assert(PLANORA_SLOT_OF(IHostXMLElementOps, getName) == 4);
static_assert(PLANORA_SLOT_OF(IHostXMLElementOps, getText) == 5);
static_assert(PLANORA_SLOT_OF(IHostXMLElementOps, setText) == 6);
static_assert(PLANORA_SLOT_OF(IHostXMLElementOps, getAttribute) == 8);
static_assert(PLANORA_SLOT_OF(IHostXMLElementOps, setAttribute) == 9);
static_assert(PLANORA_SLOT_OF(IHostXMLElementOps, addChild) == 16);
static_assert(PLANORA_SLOT_OF(IHostXMLElementOps, getFirstChild) == 18);
static_assert(PLANORA_SLOT_OF(IHostXMLElementOps, getNextSibling) == 22);
static_assert(PLANORA_SLOT_OF(IHostXMLDocumentOps, createNew) == 3);
static_assert(PLANORA_SLOT_OF(IHostXMLDocumentOps, readFromFile) == 4);
static_assert(PLANORA_SLOT_OF(IHostXMLDocumentOps, readFromBuffer) == 5);
static_assert(PLANORA_SLOT_OF(IHostXMLDocumentOps, writeToFile) == 6);
static_assert(PLANORA_SLOT_OF(IHostXMLDocumentOps, writeToBuffer) == 7);
static_assert(PLANORA_SLOT_OF(IHostXMLDocumentOps, getRootElement) == 8);

}  // namespace Planora
