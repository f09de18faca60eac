// Planora's XML document service as the stand-in offers it: documents written to files
// and buffers and read back through the interfaces, texts kept exactly, malformed text
// refused without harm, element references that outlive their document.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "PNFC/Strings/TXString.h"
#include "planora/contract/XMLInterfaces.h"
#include "planora/standin/Files.h"
#include "planora/standin/XMLDocument.h"
#include "planora/standin/tests/CaseNames.h"
#include "planora/standin/tests/RunFolderFixture.h"

namespace {

using Planora::IHostFilePath;
using Planora::IHostXMLDocument;
using Planora::IHostXMLElement;
using Planora::Filing::IXMLFileIOBuffer;
using standin::InterfaceKind;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// One reference of a Planora interface, released when the holder goes.
template <class Face>
class Held {
 public:
  // An empty holder owns nothing, and Reset on it does nothing.
  Held() = default;
  explicit Held(Face* face) : face_(face) {}
  ~Held() { Reset(); }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  // Moves hand the one reference over and null the source, so exactly one holder releases it.
  Held(Held&& other) noexcept : face_(std::exchange(other.face_, nullptr)) {}
  Held& operator=(Held&& other) noexcept {
    if (this != &other) {
      Reset();
      face_ = std::exchange(other.face_, nullptr);
    }
    return *this;
  }

  Face* operator->() const { return face_; }
  Face* get() const { return face_; }
  // Releases any held reference before handing out the slot. An interface writing its out
  // parameter therefore never overwrites a reference still owed.
  Face** out() {
    Reset();
    return &face_;
  }
  void Reset() {
    // face_ is nulled by the exchange before release runs, so the holder never keeps a pointer to
    // a released object.
    if (face_ != nullptr) face_->ops->release(std::exchange(face_, nullptr));
  }

 private:
  Face* face_ = nullptr;
};

using Element = Held<IHostXMLElement>;
using Document = Held<IHostXMLDocument>;

// The program's side of the XML buffer: a text, and a note of every call.
struct TestBuffer {
  // Must stay the first member (see the static_assert below). Of casts the interface pointer a
  // service hands back straight to the TestBuffer.
  IXMLFileIOBuffer face;
  std::string text;
  std::vector<std::string> calls;

  static TestBuffer& Of(IXMLFileIOBuffer* self) { return *reinterpret_cast<TestBuffer*>(self); }
  static int32_t PN_STDCALL GetDataSize(IXMLFileIOBuffer* self, uint32_t* size) {
    Of(self).calls.push_back("size");
    *size = static_cast<uint32_t>(Of(self).text.size());
    return 0;
  }
  static int32_t PN_STDCALL GetData(IXMLFileIOBuffer* self, char* buffer, uint32_t size) {
    Of(self).calls.push_back("data " + std::to_string(size));
    // Copies no more than the text holds, even if the caller asks for more.
    std::memcpy(buffer, Of(self).text.data(), std::min<size_t>(size, Of(self).text.size()));
    return 0;
  }
  static int32_t PN_STDCALL SetData(IXMLFileIOBuffer* self, const char* data, uint32_t length) {
    Of(self).calls.push_back("set");
    // strnlen stops at the first NUL within length, so a NUL in the written data ends what the
    // buffer keeps.
    Of(self).text.append(data, strnlen(data, length));
    return 0;
  }
  // The slot order must match IXMLFileIOBufferOps. The first slot is left null, and the other
  // three are size, get and set.
  static constexpr Planora::Filing::IXMLFileIOBufferOps kOps = {nullptr, &GetDataSize, &GetData, &SetData};

  explicit TestBuffer(std::string initial = {}) : face{&kOps}, text(std::move(initial)) {}
};
static_assert(offsetof(TestBuffer, face) == 0);

class XMLDocumentTest : public RunFolderTest {
 protected:
  // Takes over the reference the interface query hands out; the Document releases it.
  Document NewDocument() { return Document(Query<IHostXMLDocument>(Planora::IID_IHostXMLDocument)); }

  Element Root(Document& document) {
    Element root;
    EXPECT_EQ(document->ops->getRootElement(document.get(), root.out()), 0);
    return root;
  }

  Element AddChild(Element& parent, const char* name) {
    Element child;
    EXPECT_EQ(parent->ops->addChild(parent.get(), TXString(name), child.out()), 0);
    return child;
  }

  Element FirstChild(Element& parent, const char* name) {
    Element child;
    // The result is not checked: when no child of that name exists, the holder stays null, and
    // Children relies on that to stop.
    parent->ops->getFirstChild(parent.get(), TXString(name), child.out());
    return child;
  }

  // The children of that name, first to last, as a reader walks them.
  std::vector<Element> Children(Element& parent, const char* name) {
    std::vector<Element> children;
    Element at = FirstChild(parent, name);
    while (at.get() != nullptr) {
      Element next;
      at->ops->getNextSibling(at.get(), next.out());
      children.push_back(std::move(at));
      at = std::move(next);
    }
    return children;
  }

  std::string TextOf(Element& element) {
    TXString text;
    EXPECT_EQ(element->ops->getText(element.get(), &text), 0);
    return Text(text);
  }

  std::string NameOf(Element& element) {
    TXString name;
    EXPECT_EQ(element->ops->getName(element.get(), &name), 0);
    return Text(name);
  }

  std::string Attribute(Element& element, const char* name) {
    // Preset to "absent". A missing attribute leaves the value untouched, so it reads back as
    // "absent".
    TXString value("absent");
    element->ops->getAttribute(element.get(), TXString(name), &value);
    return Text(value);
  }

  Held<IHostFilePath> FileIn(const char* name) {
    return Held<IHostFilePath>(standin::NewFilePath(host_, folder_ / name));
  }

  // Writes into a fresh TestBuffer and returns everything its SetData calls appended.
  std::string WrittenToBuffer(Document& document) {
    TestBuffer buffer;
    EXPECT_EQ(document->ops->writeToBuffer(document.get(), &buffer.face, 0), 0);
    return buffer.text;
  }
};

// Markup characters, both quotes, tabs, carriage returns and line feeds in every
// combination, blanks alone, and bytes above 127.
const std::vector<std::string> kHardTexts = {
    "<a & b> ]]>", "say \"yes\" or 'no'", "tab\there", "cr\rlf\ncrlf\r\nend", "\r", "  padded  ", " ",
    "\t\r\n",      "caf\xE9 \xFF",        "",
};

// Each hard text goes in as both an element's text and an attribute, and is written to a file. The
// inner block releases the first document before a second one reads the file back and compares
// each text and attribute byte for byte.
TEST_F(XMLDocumentTest, TextsAndAttributesComeBackFromAFileExactly) {
  {
    Document document = NewDocument();
    ASSERT_EQ(document->ops->createNew(document.get(), TXString("Formwright")), 0);
    Element root = Root(document);
    Element values = AddChild(root, "Values");
    for (const std::string& text : kHardTexts) {
      Element value = AddChild(values, "Value");
      EXPECT_EQ(value->ops->setText(value.get(), TXString(text.c_str())), 0);
      EXPECT_EQ(value->ops->setAttribute(value.get(), TXString("Constant"), TXString(text.c_str())), 0);
    }
    Held<IHostFilePath> file = FileIn("hard.xml");
    ASSERT_EQ(document->ops->writeToFile(document.get(), file.get(), 0), 0);
  }

  const std::string written = Contents("hard.xml");
  EXPECT_THAT(written, StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Formwright>\n"));
  // A raw carriage return must not appear in the file. The XML standard folds it into a line feed
  // on reading, so the writer has to write it in another form.
  EXPECT_THAT(written, Not(HasSubstr("\r"))) << "a raw carriage return would come back as a line feed";
  EXPECT_THAT(written, HasSubstr("caf\xC3\xA9 \xC3\xBF")) << "bytes above 127 are written as UTF-8";

  Document document = NewDocument();
  Held<IHostFilePath> file = FileIn("hard.xml");
  ASSERT_EQ(document->ops->readFromFile(document.get(), file.get()), 0);
  Element root = Root(document);
  EXPECT_EQ(NameOf(root), "Formwright");
  Element values = FirstChild(root, "Values");
  ASSERT_NE(values.get(), nullptr);
  std::vector<Element> read = Children(values, "Value");
  ASSERT_EQ(read.size(), kHardTexts.size());
  for (size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(TextOf(read[i]), kHardTexts[i]) << "text " << i;
    EXPECT_EQ(Attribute(read[i], "Constant"), kHardTexts[i]) << "attribute " << i;
  }
}

// The second setAttribute of ID replaces the value but keeps ID's place before Name. An element
// without children or text closes itself as "<Values />". Each level is indented by one tab, and
// text stays on its element's line.
TEST_F(XMLDocumentTest, TheTextIsIndentedByTabsWithTextsOnTheirElementsLine) {
  Document document = NewDocument();
  ASSERT_EQ(document->ops->createNew(document.get(), TXString("Formwright")), 0);
  Element root = Root(document);
  Element table = AddChild(root, "Table");
  table->ops->setAttribute(table.get(), TXString("ID"), TXString("300"));
  table->ops->setAttribute(table.get(), TXString("Name"), TXString(""));
  table->ops->setAttribute(table.get(), TXString("ID"), TXString("301"));
  Element values = AddChild(table, "Values");
  Element name = AddChild(root, "Name");
  name->ops->setText(name.get(), TXString("Demo"));

  EXPECT_EQ(WrittenToBuffer(document),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<Formwright>\n"
            "\t<Table ID=\"301\" Name=\"\">\n"
            "\t\t<Values />\n"
            "\t</Table>\n"
            "\t<Name>Demo</Name>\n"
            "</Formwright>\n");
}

TEST_F(XMLDocumentTest, ABufferTakesTheTextInOneCallAndIsReadInOne) {
  Document written = NewDocument();
  ASSERT_EQ(written->ops->createNew(written.get(), TXString("Formwright")), 0);
  {
    Element root = Root(written);
    Element name = AddChild(root, "Name");
    name->ops->setText(name.get(), TXString("line 1\r\nline 2"));
  }
  TestBuffer out;
  ASSERT_EQ(written->ops->writeToBuffer(written.get(), &out.face, 0), 0);
  // The whole document reaches the buffer in exactly one SetData call.
  EXPECT_THAT(out.calls, ::testing::ElementsAre("set"));

  TestBuffer in(out.text);
  Document read = NewDocument();
  ASSERT_EQ(read->ops->readFromBuffer(read.get(), &in.face, 0), 0);
  // Reading asks for the size once, then for exactly that many bytes in one call.
  EXPECT_THAT(in.calls, ::testing::ElementsAre("size", "data " + std::to_string(out.text.size())));
  Element root = Root(read);
  Element name = FirstChild(root, "Name");
  ASSERT_NE(name.get(), nullptr);
  // "\r\n" inside a text survives the trip through a buffer unchanged.
  EXPECT_EQ(TextOf(name), "line 1\r\nline 2");
}

struct MalformedText {
  const char* title;
  std::string text;
};

void PrintTo(const MalformedText& c, std::ostream* out) { *out << c.title; }

class MalformedTextTest : public XMLDocumentTest, public ::testing::WithParamInterface<MalformedText> {};

// The document first gets a root named "Kept". Each malformed text is then refused from both a
// buffer and a file with kXMLParseFailed, and the old root must still be there afterwards.
TEST_P(MalformedTextTest, IsRefusedAndTheDocumentKeepsWhatItHeld) {
  Document document = NewDocument();
  ASSERT_EQ(document->ops->createNew(document.get(), TXString("Kept")), 0);

  TestBuffer buffer(GetParam().text);
  EXPECT_EQ(document->ops->readFromBuffer(document.get(), &buffer.face, 0), standin::kXMLParseFailed);
  Write("bad.xml", GetParam().text);
  Held<IHostFilePath> file = FileIn("bad.xml");
  EXPECT_EQ(document->ops->readFromFile(document.get(), file.get()), standin::kXMLParseFailed);

  Element root = Root(document);
  ASSERT_NE(root.get(), nullptr);
  EXPECT_EQ(NameOf(root), "Kept");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MalformedTextTest,
    ::testing::Values(MalformedText{"Empty", ""}, MalformedText{"BlanksAlone", "   \n"},
                      MalformedText{"CrossedElements", "<a><b></a>"}, MalformedText{"UnclosedElement", "<a>"},
                      MalformedText{"WrongEndTag", "<a></b>"}, MalformedText{"TwoRoots", "<a/><b/>"},
                      MalformedText{"TextBeforeTheRoot", "text<a/>"}, MalformedText{"TextAfterTheRoot", "<a/>text"},
                      MalformedText{"DeclarationAlone", "<?xml version=\"1.0\"?>"},
                      MalformedText{"UnclosedAttribute", "<a b=\"1></a>"},
                      MalformedText{"NameBeginningWithADigit", "<1a/>"},
                      MalformedText{"NulCharacter", std::string("<a>\0</a>", 8)}),
    CaseNamedBy<&MalformedText::title>());

TEST_F(XMLDocumentTest, AFileThatCannotBeReadOrWrittenIsAFailureNotAParse) {
  Document document = NewDocument();
  Held<IHostFilePath> missing = FileIn("missing.xml");
  // A file that does not exist fails as a transfer, not as a parse of empty text.
  EXPECT_EQ(document->ops->readFromFile(document.get(), missing.get()), standin::kXMLTransferFailed);

  // A document that was never given a root has nothing to write. The write is refused before any
  // file is made, so missing.xml is never created.
  EXPECT_EQ(document->ops->writeToFile(document.get(), missing.get(), 0), standin::kXMLNoDocument)
      << "a document without a root is no XML";
  ASSERT_EQ(document->ops->createNew(document.get(), TXString("Formwright")), 0);
  host_.Files().FailOpensOf("refused.xml");
  Held<IHostFilePath> refused = FileIn("refused.xml");
  // With the open refused by the file layer, the write fails as a transfer and leaves no file
  // behind.
  EXPECT_EQ(document->ops->writeToFile(document.get(), refused.get(), 0), standin::kXMLTransferFailed);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "refused.xml"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "missing.xml"));
}

TEST_F(XMLDocumentTest, NamesNoDocumentCanHoldAreRefused) {
  Document document = NewDocument();
  // An empty name, a name holding a blank, one starting with a digit, and one holding '<' are all
  // refused. A refused addChild leaves its out parameter null, so the written document holds only
  // the bare root.
  EXPECT_EQ(document->ops->createNew(document.get(), TXString("")), standin::kXMLBadName);
  EXPECT_EQ(document->ops->createNew(document.get(), TXString("Layout Data")), standin::kXMLBadName);
  ASSERT_EQ(document->ops->createNew(document.get(), TXString("Formwright")), 0);
  Element root = Root(document);
  Element child;
  EXPECT_EQ(root->ops->addChild(root.get(), TXString("1st"), child.out()), standin::kXMLBadName);
  EXPECT_EQ(child.get(), nullptr);
  EXPECT_EQ(root->ops->addChild(root.get(), TXString("a<b"), child.out()), standin::kXMLBadName);
  EXPECT_EQ(root->ops->setAttribute(root.get(), TXString("x y"), TXString("1")), standin::kXMLBadName);
  EXPECT_EQ(WrittenToBuffer(document), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Formwright />\n");
}

TEST_F(XMLDocumentTest, AReaderFindsOnlyWhatIsThere) {
  // A comment, a child of another name, and loose text sit between the Control elements. The
  // reader must step past all three.
  TestBuffer buffer(
      "<Controls><Control name=\"A\"/><!-- note --><Stray/>text<Control name=\"B\"/><Control name=\"C\"/></Controls>");
  Document document = NewDocument();
  ASSERT_EQ(document->ops->readFromBuffer(document.get(), &buffer.face, 0), 0);
  Element root = Root(document);

  std::vector<std::string> names;
  for (Element& control : Children(root, "Control")) names.push_back(Attribute(control, "name"));
  EXPECT_THAT(names, ::testing::ElementsAre("A", "B", "C")) << "siblings of another name are skipped";

  Element none;
  // "control" misses "Control": names are compared exactly, case included. A miss answers
  // kXMLNotFound and leaves the out parameter null.
  EXPECT_EQ(root->ops->getFirstChild(root.get(), TXString("control"), none.out()), standin::kXMLNotFound)
      << "names are compared exactly";
  EXPECT_EQ(none.get(), nullptr);
  TXString value("preset");
  // The root has no "name" attribute, so getAttribute answers kXMLNotFound and leaves the caller's
  // preset value unchanged.
  EXPECT_EQ(root->ops->getAttribute(root.get(), TXString("name"), &value), standin::kXMLNotFound);
  EXPECT_EQ(Text(value), "preset");
  EXPECT_EQ(TextOf(root), "text") << "the element's text is its first text";
}

TEST_F(XMLDocumentTest, ACharacterNoByteCanHoldReadsAsAQuestionMark) {
  // Omega is not in Windows-1252; the euro sign is, at 0x80.
  TestBuffer buffer("<?xml version=\"1.0\" encoding=\"UTF-8\"?><T>\xCE\xA9 \xE2\x82\xAC caf\xC3\xA9</T>");
  Document document = NewDocument();
  ASSERT_EQ(document->ops->readFromBuffer(document.get(), &buffer.face, 0), 0);
  Element root = Root(document);
  EXPECT_EQ(TextOf(root), "? \x80 caf\xE9");
}

TEST_F(XMLDocumentTest, NarrowTextsAreWindows1252AndEveryByteComesBack) {
  // Every byte from 0x80 on, written and read back through a buffer.
  std::string bytes;
  // Every byte from 0x80 to 0xFF, each once and in order, as one text.
  for (int byte = 0x80; byte <= 0xFF; ++byte) bytes += static_cast<char>(byte);
  std::string written;
  {
    Document document = NewDocument();
    ASSERT_EQ(document->ops->createNew(document.get(), TXString("T")), 0);
    Element root = Root(document);
    EXPECT_EQ(root->ops->setText(root.get(), TXString(bytes.c_str())), 0);
    written = WrittenToBuffer(document);
  }
  // The euro sign (0x80), the ellipsis (0x85), "Œ" (0x8C), the trade mark (0x99), "é".
  EXPECT_THAT(written, HasSubstr("\xE2\x82\xAC\xC2\x81\xE2\x80\x9A"));
  EXPECT_THAT(written, HasSubstr("\xE2\x80\xA6"));
  EXPECT_THAT(written, HasSubstr("\xC5\x92"));
  EXPECT_THAT(written, HasSubstr("\xE2\x84\xA2"));
  EXPECT_THAT(written, HasSubstr("\xC3\xA9"));

  TestBuffer buffer(written);
  Document document = NewDocument();
  ASSERT_EQ(document->ops->readFromBuffer(document.get(), &buffer.face, 0), 0);
  Element root = Root(document);
  // Reading back gives every byte as it was, so writing and reading are exact inverses over 0x80
  // to 0xFF.
  EXPECT_EQ(TextOf(root), bytes);
}

TEST_F(XMLDocumentTest, ElementsOutliveTheirDocumentAndEveryReferenceIsCounted) {
  Document document = NewDocument();
  ASSERT_EQ(document->ops->createNew(document.get(), TXString("Formwright")), 0);
  Element root = Root(document);
  Element name = AddChild(root, "Name");
  // Two element references are live here: one for the root, one for the child.
  EXPECT_EQ(host_.Interfaces().LiveReferences(InterfaceKind::kXMLElement), 2);

  // Releasing the document must not kill its elements. They stay usable through their own
  // references.
  document.Reset();
  EXPECT_EQ(name->ops->setText(name.get(), TXString("still here")), 0);
  EXPECT_EQ(TextOf(name), "still here");
  EXPECT_EQ(NameOf(root), "Formwright");

  // A reference a module adds is one more to release.
  EXPECT_EQ(name->ops->addRef(name.get()), 2);
  EXPECT_EQ(name->ops->release(name.get()), 1);
  root.Reset();
  name.Reset();
  // Once both holders release, no element or document reference is left.
  EXPECT_EQ(host_.Interfaces().LiveReferences(InterfaceKind::kXMLElement), 0);
  EXPECT_EQ(host_.Interfaces().LiveReferences(InterfaceKind::kXMLDocument), 0);
}

TEST_F(XMLDocumentTest, AnElementLeftUnreleasedShowsInTheLedger) {
  Document document = NewDocument();
  ASSERT_EQ(document->ops->createNew(document.get(), TXString("Formwright")), 0);
  IHostXMLElement* root = nullptr;
  ASSERT_EQ(document->ops->getRootElement(document.get(), &root), 0);
  document.Reset();
  // The root taken with a raw pointer is still unreleased, and the ledger names exactly that one.
  // It is released by hand afterwards, so the fixture's balanced-ledger check in TearDown passes.
  EXPECT_THAT(host_.LedgerProblems(), ::testing::ElementsAre("IHostXMLElement: 1 reference(s) not released"));
  root->ops->release(root);
}

}  // namespace
