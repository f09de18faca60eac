#pragma once
// A dialog layout as one XML document: the layout settings of the active layer and one
// element for every parametric object on it, with the parameters that differ from
// their defaults. The serializator writes that document, reads it back onto the
// active layer, and moves it to and from a file, a generated PlanoScript script or a
// text in memory. The XML text itself (declaration, escaping, encoding, parsing) is
// Planora's XML service's; this class only makes, finds and reads elements through it.
// It writes from the routine's one reading of the layer (ActiveLayout.h), never
// reading the layer itself.
//
// An instance lives for one export or one import; its callers make it on their stack.

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "Formwright/LayoutData/CLayoutData.h"
#include "PNFC/Files/PNFilePath.h"
#include "PNFC/Objects/PNParameterReader.h"
#include "PNFC/Strings/TXString.h"
#include "Source/ActiveLayout.h"
#include "Source/UnstoredValues.h"
#include "planora/contract/XMLInterfaces.h"

namespace Serializator {

// Orders texts ignoring ASCII letter case, so a parameter is found whatever its case.
using NoCaseLess = TXStringNoCaseLess;

// How reading a parsed document onto the active layer ended.
enum class EDocumentRead {
  kImported,        // the layout settings are stored, whatever happened to the controls
  kNotALayout,      // no Formwright root or no layout settings: nothing changed
  kKeptAtUserWish,  // the user chose to keep the layer's unreadable settings: nothing changed
  kNotStored,       // Planora stored no settings block
};

class CXMLSerializator {
 public:
  // Sets Planora's preference 163, then fills the parameter defaults.
  CXMLSerializator();
  virtual ~CXMLSerializator();

  CXMLSerializator(const CXMLSerializator&) = delete;
  CXMLSerializator& operator=(const CXMLSerializator&) = delete;

  // ---- The routines --------------------------------------------------------------

  // Asks for a file and writes the layout the routine read (its settings and members)
  // into it, telling the user how it went.
  void ExportLayout(const Formwright::SActiveLayout& layout);
  // The whole document as text; true when it was made and handed over whole. Tells the
  // user nothing: the caller decides.
  bool ExportLayoutToString(const Formwright::SActiveLayout& layout, TXString& out);
  // Asks for an XML file or a generated PlanoScript script and rebuilds the layout on
  // the active layer, telling the user how it went; the questions decide whether
  // unreadable settings on the layer may be replaced.
  void ImportLayout(Formwright::ILayoutDataQuestions& questions);

  // ---- The document --------------------------------------------------------------

  // Fills an empty document from the layout as the routine read it (its settings and
  // members: read with kMembers or kTree); true when its root was made and every text
  // could go in. A text holding a control character other than tab, line
  // feed and carriage return cannot be in an XML 1.0 document, not even as a character
  // reference: the document is then false, and UnwritableText() tells the first such text.
  bool WriteDocument(Planora::IHostXMLDocument* document, const Formwright::SActiveLayout& layout);
  // The sentence of the critical alert that names the first text of the last written
  // document that XML cannot hold: where it stands and an excerpt. Empty when there was none.
  const TXString& UnwritableText() const { return fUnwritable; }
  // What the last written document left out of the layout, by what it is and why: the
  // layout variables without a name.
  const Formwright::CUnstoredValues& LeftOut() const { return fLeftOut; }
  void WriteLayoutData(const Formwright::CLayoutData& layoutData, Planora::IHostXMLElement* layoutDataElement);
  // The drawing is unchanged unless the answer is kImported. The values Planora would
  // not store, and the elements it made no object for, are kept in UnstoredValues().
  // Unreadable settings on the layer are replaced only when the questions allow it.
  EDocumentRead ReadDocument(Planora::IHostXMLDocument* document, Formwright::ILayoutDataQuestions& questions);
  const Formwright::CUnstoredValues& UnstoredValues() const { return fUnstored; }
  // Whether a number was among them (a place or a plain real the document gave).
  bool IsNumberUnstored() const { return fNumberUnstored; }
  // How many of them are elements Planora could make no object for.
  std::size_t ElementsNotMade() const { return fElementsNotMade; }
  void ReadLayoutData(Formwright::CLayoutData& layoutData, Planora::IHostXMLElement* layoutDataElement);

  // A child holding the value, unless the value equals the default ignoring letter case.
  void WriteElement(const TXString& name, const TXString& value, Planora::IHostXMLElement* parent,
                    const TXString& defaultValue);
  void WriteBoolElement(const TXString& name, bool value, Planora::IHostXMLElement* parent, bool defaultValue);
  void WriteIntElement(const TXString& name, int32_t value, Planora::IHostXMLElement* parent, int32_t defaultValue);
  // The text of the first child of that name, or the default when there is none.
  void ReadElement(const TXString& name, TXString& out, Planora::IHostXMLElement* parent, const TXString& defaultValue);
  // True exactly when the text is "TRUE" in any letter case.
  void ReadBoolElement(const TXString& name, bool& out, Planora::IHostXMLElement* parent, bool defaultValue);
  // The text's leading decimal number; 0 when it has none.
  void ReadIntElement(const TXString& name, int32_t& out, Planora::IHostXMLElement* parent, int32_t defaultValue);

 private:
  // Rebuilds the layout from the chosen file, an XML file or a generated script by its
  // extension, and tells the user how it went.
  void ImportFrom(const PNFC::PNFiles::PNFilePath& file, Formwright::ILayoutDataQuestions& questions);
  void WriteControls(const std::vector<HostObjectHandle>& members, Planora::IHostXMLElement* controlsElement);
  void WriteControl(HostObjectHandle object, Planora::IHostXMLElement* controlsElement,
                    PNFC::PNObjects::PNParameterReaders& readers, int32_t place);
  // Makes one object for every Control element on the active layer and sets its parameters.
  void ReadControls(HostObjectHandle layer, Planora::IHostXMLElement* controlsElement);

  // Notes the text when XML cannot hold it and no earlier text was noted; where names
  // its place, e.g. 'the parameter "label" of control "Name"'.
  void NoteIfUnwritable(const TXString& text, const TXString& where);

  // The parameter's default text, or null when the name has none.
  const TXString* FindParameterDefault(const TXString& name) const;

  std::map<TXString, TXString, NoCaseLess> fParameterDefaults;
  // The values of the last read that Planora refused, by control and parameter.
  Formwright::CUnstoredValues fUnstored;
  // The first text of the document being written that XML cannot hold (UnwritableText).
  TXString fUnwritable;
  // What the document being written left out (LeftOut).
  Formwright::CUnstoredValues fLeftOut;
  bool fNumberUnstored = false;
  std::size_t fElementsNotMade = 0;
};

}  // namespace Serializator
