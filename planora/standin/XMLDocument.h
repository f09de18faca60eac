#pragma once
// Planora's XML document service: IHostXMLDocument and the IHostXMLElement objects it
// hands out, on pugixml (XMLText.h says what the text looks like). Each query makes a
// new, empty document. Every element pointer handed out is an object of its own with
// one reference; it keeps the document's content alive, so a module may release the
// document before its elements. Documents are read from and written to whole files
// through the files area (refusable, logged) and to and from the program's XML buffer.
//
// A parse that fails answers kXMLParseFailed and leaves the document as it was. Names
// that no well-formed document can hold are refused with kXMLBadName, so a document
// the stand-in writes is always well formed. The next-sibling operation skips siblings
// of another name, so a list of like elements reads as that list alone.

#include <cstdint>
#include <memory>

namespace standin {

class Host;

// What the operations answer besides 0 (Planora's codes are its own).
inline constexpr int32_t kXMLNotFound = 401;        // no such root, child, sibling or attribute
inline constexpr int32_t kXMLParseFailed = 402;     // the text is no well-formed document
inline constexpr int32_t kXMLBadName = 403;         // not an XML name
inline constexpr int32_t kXMLNoDocument = 404;      // a write of a document without a root
inline constexpr int32_t kXMLTransferFailed = 405;  // the file or buffer could not be read or written

class XMLArea {
 public:
  XMLArea();
  ~XMLArea();
  XMLArea(const XMLArea&) = delete;
  XMLArea& operator=(const XMLArea&) = delete;

  // The content of documents and elements, by face; dropped with the last reference.
  struct State;
  State& Documents() { return *state_; }

 private:
  std::unique_ptr<State> state_;
};

// Offers IHostXMLDocument on the host's interface entry.
void InstallXMLDocument(Host& host);

// The XMLArea of the host alive now (see Host.h): what this area's services work on.
XMLArea& CurrentXML();

}  // namespace standin
