// Reads a drawing file (DRAWING-FORMAT.md) into a new content. The whole file is
// checked as it is read; the first fault ends the reading with its line number, and
// the content read so far is dropped, so the drawing in memory never sees half a file.
// A line's words are made when the line is taken, so a large drawing never holds all
// its words at once: a file's words take several times the memory of its text.

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>

#include "planora/contract/RecordTexts.h"
#include "planora/standin/DrawingFile.h"
#include "planora/standin/DrawingShapes.h"
#include "planora/standin/DrawingText.h"
#include "planora/standin/Host.h"
#include "planora/standin/ParametricKinds.h"

namespace standin {

namespace {

// Deeper nesting is not a drawing anyone made; it would only exhaust the stack.
constexpr int kMostNesting = 64;

// A statement line with its words split; the number is kept for error messages.
struct FileLine {
  int number = 0;
  std::vector<DrawingWord> words;
};

// A line of the file that holds a statement, as it stands in the text.
struct StatementLine {
  int number = 0;
  std::string_view text;
};

// Thrown by Fail and caught only in Read, so a fault at any depth of nested objects unwinds
// straight out of the reading.
struct Failure {
  std::string message;
};

// Only these keywords open an object inside a container. Anything else answers kNone, which
// ReadBody uses to tell object statements from the rest. "layer" is not among them, so a layer
// cannot be nested.
int16_t TypeOfKeyword(const std::string& keyword) {
  if (keyword == "line") return ObjectType::kLine;
  if (keyword == "rectangle") return ObjectType::kRectangle;
  if (keyword == "polygon") return ObjectType::kPolygon;
  if (keyword == "arc") return ObjectType::kArc;
  if (keyword == "locus3d") return ObjectType::kLocus3D;
  if (keyword == "text") return ObjectType::kText;
  if (keyword == "group") return ObjectType::kGroup;
  if (keyword == "locus2d") return ObjectType::kLocus2D;
  if (keyword == "parametric") return ObjectType::kParametric;
  return ObjectType::kNone;
}

// The names are compared letter by letter, ignoring case, so "ABC" and "abc" match. The cast to
// unsigned char keeps std::tolower defined for bytes above 127.
bool IsHostKindName(const std::string& name) {
  for (const ParametricKind& kind : HostParametricKinds()) {
    if (kind.name.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i)
      same =
          std::tolower(static_cast<unsigned char>(name[i])) == std::tolower(static_cast<unsigned char>(kind.name[i]));
    if (same) return true;
  }
  return false;
}

// Where the record's texts end, counted from its value area (planora/contract/RecordTexts.h).
int64_t RecordTextsEnd(const std::vector<FieldEntry>& fields, const std::vector<FieldData>& values) {
  // Each text value adds its padded length to the end of the fixed area; values of other kinds add
  // nothing beyond it.
  int64_t end = FixedAreaEnd(fields);
  for (const FieldData& value : values)
    if (const auto* text = std::get_if<std::string>(&value))
      end += Planora::PaddedTextLength(static_cast<int64_t>(text->size()));
  return end;
}

// Owns the new content until Read hands it out. lines_ holds the statement lines, and next_ is the
// index of the next one to take.
class Reader {
 public:
  Reader(HandleTable& handles, int majorVersion)
      : content_(std::make_unique<DrawingContent>(handles)), major_(majorVersion) {}

  // On a failure content_ stays in the Reader and is destroyed with it, so the caller gets only
  // the message.
  OpenedDrawing Read(std::string_view text) {
    try {
      Split(text);
      ReadFile();
    } catch (const Failure& failure) {
      return {nullptr, failure.message};
    }
    return {std::move(content_), {}};
  }

 private:
  // Being [[noreturn]] lets callers use a value right after the check, as Real and Integer do when
  // they dereference their optional.
  [[noreturn]] void Fail(int line, const std::string& message) {
    throw Failure{"line " + std::to_string(line) + ": " + message};
  }
  [[noreturn]] void Fail(const FileLine& line, const std::string& message) { Fail(line.number, message); }

  // Every line's words are checked here, before any statement is read, so that a
  // fault in the words of a line is found wherever it lies; the words themselves are
  // made again when the line is taken.
  void Split(std::string_view text) {
    // Lines are numbered counting blank and comment lines too, so every message names the line as
    // it stands in the file.
    int number = 0;
    while (!text.empty()) {
      ++number;
      const std::size_t end = text.find('\n');
      std::string_view line = text.substr(0, end);
      // The line and its newline are removed. A last line without a newline is taken whole.
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
      // A carriage return before the newline is dropped, so files with CRLF line ends read like
      // files with LF.
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      const std::size_t first = line.find_first_not_of(" \t");
      // A line is skipped when it is blank or its first non-blank character is '#'. A '#' after
      // other words does not make a comment.
      if (first == std::string_view::npos || line[first] == '#') continue;
      const DrawingLineWords words = SplitDrawingLine(line);
      if (!words.error.empty()) Fail(number, words.error);
      // Only a view into text is kept, so the text must outlive the reading. OpenDrawing's caller
      // holds it for the whole Read.
      lines_.push_back({number, line});
    }
    // Kept for errors that belong to no statement, such as a drawing without a layer. It counts
    // trailing blank and comment lines too.
    lastLine_ = number;
  }

  bool AtEnd() const { return next_ == lines_.size(); }
  // The line's words, owned by the caller: a reference bound to the answer keeps them
  // for as long as the reference lives.
  FileLine Take() {
    // The words are split again. Split already saw this line without an error, so only the words
    // are taken. Callers bind the returned line to a const reference, which keeps it alive while
    // it is used.
    const StatementLine& line = lines_[next_++];
    return {line.number, SplitDrawingLine(line.text).words};
  }

  // ---- words --------------------------------------------------------------------

  static bool IsKeyword(const FileLine& line, const char* keyword) {
    // A quoted word is never a keyword, so "end" in quotes does not close a block.
    return !line.words[0].quoted && line.words[0].text == keyword;
  }

  void ExpectCount(const FileLine& line, std::size_t count, const char* usage) {
    // The count includes the keyword itself; for example, "end" expects one word.
    if (line.words.size() != count) Fail(line, std::string("expected: ") + usage);
  }

  const std::string& Text(const FileLine& line, std::size_t at, const char* what) {
    // Text checks the index itself, unlike Real and Integer, which rely on the caller having
    // checked the word count.
    if (at >= line.words.size() || !line.words[at].quoted) Fail(line, std::string(what) + " must be a quoted text");
    return line.words[at].text;
  }

  double Real(const FileLine& line, std::size_t at) {
    // A quoted number is refused, so "2.5" in quotes is not a real.
    const std::optional<double> value = line.words[at].quoted ? std::nullopt : ParseReal(line.words[at].text);
    if (!value) Fail(line, "not a real number: " + line.words[at].text);
    return *value;
  }

  int64_t Integer(const FileLine& line, std::size_t at, int64_t least, int64_t most) {
    const std::optional<int64_t> value = line.words[at].quoted ? std::nullopt : ParseInteger(line.words[at].text);
    // Both bounds are inclusive. A colour of 70000 fails the range 0 to 65535 with a message that
    // names both bounds and the word.
    if (!value || *value < least || *value > most)
      Fail(line,
           "not an integer from " + std::to_string(least) + " to " + std::to_string(most) + ": " + line.words[at].text);
    return *value;
  }

  std::string Name(const FileLine& line, std::size_t at, std::size_t most) {
    const std::string& name = Text(line, at, "a name");
    // The length is counted in bytes of the string as read.
    if (name.size() > most) Fail(line, "a name has more than " + std::to_string(most) + " characters");
    return name;
  }

  // The flags after a statement's fixed words, each allowed once.
  std::set<std::string> Flags(const FileLine& line, std::size_t from, std::initializer_list<const char*> allowed) {
    std::set<std::string> flags;
    for (std::size_t at = from; at < line.words.size(); ++at) {
      const DrawingWord& word = line.words[at];
      bool known = false;
      for (const char* flag : allowed) known = known || (!word.quoted && word.text == flag);
      // An unknown word, a quoted flag or a repeated flag fails. So `layer "A" active active`
      // fails at the second "active".
      if (!known || !flags.insert(word.text).second) Fail(line, "unexpected word: " + word.text);
    }
    return flags;
  }

  Attributes ReadAttributes(const FileLine& line) {
    // Seven words: the keyword, four colour indices, then the fill and the pen pattern. The ranges
    // make each narrowing cast exact.
    ExpectCount(line, 7, "<keyword> <c0> <c1> <c2> <c3> <fill> <pen>");
    Attributes attributes;
    for (std::size_t i = 0; i < 4; ++i) attributes.colors[i] = static_cast<uint16_t>(Integer(line, i + 1, 0, 65535));
    attributes.fillPattern = static_cast<int16_t>(Integer(line, 5, -32768, 32767));
    attributes.penPattern = static_cast<int16_t>(Integer(line, 6, -32768, 32767));
    return attributes;
  }

  FieldData ReadValue(const FileLine& line, std::size_t at, std::string_view kind) {
    // A pair takes two words and every other kind one, and the value must end the line. A field
    // line "field ... \"w\" 1 2" therefore fails for an integer field.
    const std::size_t count = kind == "pair" ? 2 : 1;
    if (line.words.size() != at + count) Fail(line, "expected " + std::string(kind) + " value");
    // The kind strings come from ValueKindOf. Any kind other than integer, real, text or pair is
    // read as a boolean.
    if (kind == "integer") return static_cast<int32_t>(Integer(line, at, INT32_MIN, INT32_MAX));
    if (kind == "real") return Real(line, at);
    if (kind == "text") return Text(line, at, "a text value");
    if (kind == "pair")
      return LongPair{static_cast<int32_t>(Integer(line, at, INT32_MIN, INT32_MAX)),
                      static_cast<int32_t>(Integer(line, at + 1, INT32_MIN, INT32_MAX))};
    const DrawingWord& word = line.words[at];
    // Only the bare words true and false are booleans; a quoted "true" fails.
    if (!word.quoted && (word.text == "true" || word.text == "false")) return word.text == "true";
    // Fail never returns, so no value is needed after it.
    Fail(line, "a boolean is true or false: " + word.text);
  }

  // ---- the file -------------------------------------------------------------------

  void ReadFile() {
    DefineParametricKinds(*content_, major_);
    if (AtEnd()) Fail(std::max(lastLine_, 1), "the file is empty");
    const FileLine& header = Take();
    if (header.words.size() != 2 || !IsKeyword(header, "standin-drawing") || header.words[1].text != "1")
      Fail(header, "the file does not start with: standin-drawing 1");
    // Set after every statement, so defaults are accepted only as the first statement after the
    // header, and a second defaults line also fails.
    bool started = false;
    Planora::HostHandle active = nullptr;
    while (!AtEnd()) {
      const FileLine& line = Take();
      if (IsKeyword(line, "defaults")) {
        if (started) Fail(line, "defaults come before every format and layer");
        content_->Defaults() = ReadAttributes(line);
      } else if (IsKeyword(line, "format")) {
        // Formats must come before every layer, because records inside layers look their format up
        // by name as they are read.
        if (!content_->Layers().empty()) Fail(line, "formats come before every layer");
        ReadFormat(line);
      } else if (IsKeyword(line, "layer")) {
        if (ReadLayer(line)) {
          // At most one layer may be marked active. Without a mark, the first layer becomes active
          // below.
          if (active != nullptr) Fail(line, "a second layer is marked active");
          active = content_->Layers().back();
        }
      } else {
        Fail(line, "expected format or layer: " + line.words[0].text);
      }
      started = true;
    }
    if (content_->Layers().empty()) Fail(lastLine_, "the drawing has no layer");
    content_->SetActiveLayer(active != nullptr ? active : content_->Layers().front());
  }

  void ReadFormat(const FileLine& opening) {
    if (opening.words.size() < 2) Fail(opening, "expected: format \"<name>\" [parametric]");
    const std::string name = Name(opening, 1, kMaxObjectNameLength);
    // The flags are checked before the empty-name test, so an unknown word after the name is
    // reported first.
    const bool parametric = Flags(opening, 2, {"parametric"}).count("parametric") != 0;
    if (name.empty()) Fail(opening, "a format needs a name");
    if (IsHostKindName(name)) Fail(opening, "the host defines the format \"" + name + "\" itself");
    if (content_->FindFormat(name) != nullptr) Fail(opening, "a second format \"" + name + "\"");
    std::vector<FieldEntry> fields;
    std::vector<FieldData> defaults;
    while (true) {
      if (AtEnd()) Fail(opening, "the format is not closed by end");
      const FileLine& line = Take();
      if (IsKeyword(line, "end")) {
        ExpectCount(line, 1, "end");
        break;
      }
      if (!IsKeyword(line, "field")) Fail(line, "expected field or end");
      if (line.words.size() < 5) Fail(line, "expected: field <type> <style> <accuracy> \"<name>\" [<value>]");
      FieldEntry field;
      // Every field line needs a type, style, accuracy and name. A value follows only for types
      // ValueKindOf knows, and for those it is required.
      field.type = static_cast<int16_t>(Integer(line, 1, -32768, 32767));
      field.style = static_cast<uint8_t>(Integer(line, 2, 0, 255));
      field.accuracy = static_cast<uint8_t>(Integer(line, 3, 0, 255));
      field.name = Name(line, 4, kMostFieldNameLength);
      const std::optional<std::string_view> kind = ValueKindOf(field.type);
      if (kind)
        defaults.push_back(ReadValue(line, 5, *kind));
      else if (line.words.size() != 5)
        Fail(line, "a field of type " + std::to_string(field.type) + " holds no value");
      else
        defaults.emplace_back();
      fields.push_back(std::move(field));
    }
    int64_t reserved = 0;
    // The reserved bytes are summed before layout to refuse formats whose fixed area could not be
    // addressed by Planora's 16-bit offsets.
    for (const FieldEntry& field : fields) reserved += ReservedBytesOf(field.type);
    if (fields.size() > 32767 || !Planora::RecordTextsFit(reserved))
      Fail(opening, "the format's records would not fit Planora's 16-bit offsets");
    fields = LayOutFileFields(std::move(fields));
    // Texts are checked after layout, since their end is counted from where the laid-out fixed
    // area ends.
    if (!Planora::RecordTextsFit(RecordTextsEnd(fields, defaults)))
      Fail(opening, "the format's default texts do not fit Planora's 16-bit offsets");
    DrawingObject& format = content_->NewFormat(name, BuildFormatBlock(FormatKindOf(major_), fields, parametric));
    format.layoutVersion = major_;
    DrawingObject& record =
        content_->NewObjectWithBytes(ObjectType::kRecord, BuildRecordBlock(RecordKindOf(major_), fields, defaults));
    record.format = format.handle;
    record.layoutVersion = major_;
    content_->AttachAux(format.handle, record.handle);
  }

  // Answers whether the layer is marked active.
  bool ReadLayer(const FileLine& opening) {
    if (opening.words.size() < 2) Fail(opening, "expected: layer \"<name>\" [active]");
    const std::string name = Name(opening, 1, kMaxObjectNameLength);
    const bool active = Flags(opening, 2, {"active"}).count("active") != 0;
    // The layer is created before its body, so the objects read inside it are appended to it in
    // file order.
    DrawingObject& layer = content_->NewLayer(name);
    ReadBody(opening, layer, 0);
    return active;
  }

  void ReadObject(const FileLine& opening, DrawingObject& container, int depth) {
    // Objects directly in a layer are at depth 1, so the first object refused is one nested 65
    // deep.
    if (depth > kMostNesting) Fail(opening, "objects are nested more than " + std::to_string(kMostNesting) + " deep");
    if (opening.words.size() < 2) Fail(opening, "expected: <kind> \"<name>\" [selected]");
    // ReadBody has already checked that the keyword names an object type, so the type is never
    // kNone here.
    DrawingObject& object = content_->NewObject(TypeOfKeyword(opening.words[0].text));
    object.name = Name(opening, 1, kMaxObjectNameLength);
    object.selected = Flags(opening, 2, {"selected"}).count("selected") != 0;
    // The document's defaults are copied before the body is read, so an attributes statement in
    // the body overrides them. This is also why defaults must precede every layer.
    object.attributes = content_->Defaults();
    // An arc is a full circle unless an angles statement gives its start and sweep.
    if (object.type == ObjectType::kArc) object.sweep = 360;
    // The object joins its container before its body is read, so members keep the order of the
    // file.
    content_->AppendMember(container.handle, object.handle);
    ReadBody(opening, object, depth);
  }

  // The statements of a layer or an object up to its end.
  void ReadBody(const FileLine& opening, DrawingObject& owner, int depth) {
    // Keywords of statements that may appear once; record, data and vertex statements are not
    // entered here.
    std::set<std::string> seen;
    const auto once = [&](const FileLine& line) {
      if (!seen.insert(line.words[0].text).second) Fail(line, line.words[0].text + " is given twice");
    };
    while (true) {
      if (AtEnd()) Fail(opening, opening.words[0].text + " is not closed by end");
      const FileLine& line = Take();
      // A quoted first word gives an empty keyword, which matches no branch and is reported as "a
      // text".
      const std::string& keyword = line.words[0].quoted ? std::string() : line.words[0].text;
      if (keyword == "end") {
        ExpectCount(line, 1, "end");
        break;
      }
      if (keyword == "record") {
        ReadRecord(line, owner);
      } else if (keyword == "data") {
        ReadData(line, owner);
      } else if (keyword == "matrix") {
        once(line);
        ExpectCount(line, 13, "matrix <12 reals>");
        double m[12];
        for (std::size_t i = 0; i < 12; ++i) m[i] = Real(line, i + 1);
        // The twelve reals fill the matrix three at a time, in the order written.
        owner.matrix =
            Planora::HostMatrix{{m[0], m[1], m[2]}, {m[3], m[4], m[5]}, {m[6], m[7], m[8]}, {m[9], m[10], m[11]}};
      } else if (keyword == "attributes") {
        once(line);
        owner.attributes = ReadAttributes(line);
      } else if (keyword == "elevation" && owner.type == ObjectType::kLayer) {
        once(line);
        ExpectCount(line, 2, "elevation <real>");
        owner.elevation = Real(line, 1);
      } else if (TypeOfKeyword(keyword) != ObjectType::kNone && IsContainerType(owner.type)) {
        ReadObject(line, owner, depth + 1);
      } else if (ReadShape(line, owner)) {
        // Vertex statements repeat, one per vertex; every other shape statement may appear once.
        if (keyword != "vertex") once(line);
      } else {
        Fail(line, "unexpected in " + opening.words[0].text + ": " + (keyword.empty() ? "a text" : keyword));
      }
    }
    // The required statements are checked only at the end, so they may come in any order within
    // the body.
    CheckShape(opening, owner, seen);
  }

  // Answers false for a statement that is no shape statement of the owner's type.
  bool ReadShape(const FileLine& line, DrawingObject& owner) {
    const std::string& keyword = line.words[0].text;
    const int16_t type = owner.type;
    // A points statement on a parametric object marks it as two-point, which the geometry services
    // and PlaceByMatrix rely on.
    if (keyword == "points" && (type == ObjectType::kLine || type == ObjectType::kParametric)) {
      ExpectCount(line, 5, "points <x1> <y1> <x2> <y2>");
      owner.start = Point{Real(line, 1), Real(line, 2)};
      owner.end = Point{Real(line, 3), Real(line, 4)};
      owner.twoPoint = type == ObjectType::kParametric;
    } else if (keyword == "box" && (type == ObjectType::kRectangle || type == ObjectType::kArc)) {
      ExpectCount(line, 5, "box <top> <left> <bottom> <right>");
      // The four reals are taken in HostRect's order: top, left, bottom, right.
      owner.box = Planora::HostRect{Real(line, 1), Real(line, 2), Real(line, 3), Real(line, 4)};
    } else if (keyword == "angles" && type == ObjectType::kArc) {
      ExpectCount(line, 3, "angles <start> <sweep>");
      owner.startAngle = Real(line, 1);
      owner.sweep = Real(line, 2);
    } else if (keyword == "point" && (type == ObjectType::kLocus2D || type == ObjectType::kText)) {
      ExpectCount(line, 3, "point <x> <y>");
      owner.start = Point{Real(line, 1), Real(line, 2)};
    } else if (keyword == "point" && type == ObjectType::kLocus3D) {
      ExpectCount(line, 4, "point <x> <y> <z>");
      owner.start = Point{Real(line, 1), Real(line, 2)};
      owner.z = Real(line, 3);
    } else if (keyword == "string" && type == ObjectType::kText) {
      ExpectCount(line, 2, "string \"<text>\"");
      owner.text = Text(line, 1, "the text");
    } else if (keyword == "closed" && type == ObjectType::kPolygon) {
      ExpectCount(line, 1, "closed");
      owner.closed = true;
    } else if (keyword == "vertex" && type == ObjectType::kPolygon) {
      ExpectCount(line, 5, "vertex <x> <y> <kind> <radius>");
      // The count is checked before the push, so the 32768th vertex fails.
      if (owner.vertices.size() == 32767) Fail(line, "a polygon has more than 32767 vertices");
      owner.vertices.push_back(Vertex{Point{Real(line, 1), Real(line, 2)},
                                      static_cast<int32_t>(Integer(line, 3, INT32_MIN, INT32_MAX)), Real(line, 4)});
    } else {
      return false;
    }
    return true;
  }

  void CheckShape(const FileLine& opening, const DrawingObject& owner, std::set<std::string>& seen) {
    const char* required = nullptr;
    switch (owner.type) {
      case ObjectType::kLine:
        required = "points";
        break;
      case ObjectType::kRectangle:
      case ObjectType::kArc:
        required = "box";
        break;
      case ObjectType::kLocus2D:
      case ObjectType::kLocus3D:
        required = "point";
        break;
      case ObjectType::kText:
        // A text needs both a point and a string: a missing point is reported first, then a
        // missing string.
        required = seen.count("point") == 0 ? "point" : "string";
        break;
      default:
        break;
    }
    if (required != nullptr && seen.count(required) == 0) Fail(opening, opening.words[0].text + " without " + required);
    // The box is checked only when one was given.
    if (seen.count("box") != 0 && !IsValidBox(owner.box))
      Fail(opening, "the box of " + opening.words[0].text + " is inverted (top below bottom or right left of left)");
  }

  void ReadRecord(const FileLine& opening, DrawingObject& owner) {
    ExpectCount(opening, 2, "record \"<format name>\"");
    const std::string& formatName = Text(opening, 1, "the format's name");
    // The format must have been read already; formats precede layers, so a later format cannot be
    // named.
    const Planora::HostHandle formatHandle = content_->FindFormat(formatName);
    if (formatHandle == nullptr) Fail(opening, "no format named \"" + formatName + "\"");
    const std::optional<FormatDecoded> format =
        DecodeFormatBlock(FormatKindOf(major_), content_->BlockOf(formatHandle));
    if (!format) Fail(opening, "the format \"" + formatName + "\" cannot be read");
    std::vector<FieldData> values;
    const DrawingObject& formatObject = *content_->Find(formatHandle);
    // The first record attached to the format holds its default values, and the record starts from
    // a copy of them.
    for (const Planora::HostHandle item : formatObject.aux) {
      if (content_->Find(item)->type != ObjectType::kRecord) continue;
      const std::vector<uint8_t> block = content_->BlockOf(item);
      for (std::size_t i = 0; i < format->fields.size(); ++i)
        values.push_back(DecodeFieldValue(RecordKindOf(major_), format->fields, block, static_cast<int>(i + 1)));
      break;
    }
    // This covers a format with no default record: every value is then an empty FieldData.
    values.resize(format->fields.size());
    std::set<std::size_t> given;
    while (true) {
      if (AtEnd()) Fail(opening, "the record is not closed by end");
      const FileLine& line = Take();
      if (IsKeyword(line, "end")) {
        ExpectCount(line, 1, "end");
        break;
      }
      if (line.words.size() < 2 || line.words[0].quoted) Fail(line, "expected: <value kind> \"<field>\" <value>");
      const std::string& fieldName = Text(line, 1, "the field's name");
      std::size_t index = 0;
      while (index < format->fields.size() && format->fields[index].name != fieldName) ++index;
      if (index == format->fields.size()) Fail(line, "\"" + formatName + "\" has no field \"" + fieldName + "\"");
      const std::optional<std::string_view> kind = ValueKindOf(format->fields[index].type);
      if (!kind) Fail(line, "the field \"" + fieldName + "\" holds no value");
      // The statement's first word must be the field's value kind, for example real "Width" 2.5
      // for a real field.
      if (line.words[0].text != *kind)
        Fail(line, "the field \"" + fieldName + "\" holds a " + std::string(*kind) + ", not a " + line.words[0].text);
      if (!given.insert(index).second) Fail(line, "the field \"" + fieldName + "\" is given twice");
      values[index] = ReadValue(line, 2, *kind);
    }
    // The lengths of the record's own texts are checked, not the defaults'.
    if (!Planora::RecordTextsFit(RecordTextsEnd(format->fields, values)))
      Fail(opening, "the record's texts do not fit Planora's 16-bit offsets");
    DrawingObject& record = content_->NewObjectWithBytes(
        ObjectType::kRecord, BuildRecordBlock(RecordKindOf(major_), format->fields, values));
    record.format = formatHandle;
    record.layoutVersion = major_;
    // The record is attached as an aux item of the layer or object whose body holds it.
    content_->AttachAux(owner.handle, record.handle);
  }

  void ReadData(const FileLine& line, DrawingObject& owner) {
    // Without a third word the data block is empty.
    if (line.words.size() != 2 && line.words.size() != 3) Fail(line, "expected: data \"<tag>\" [<hex bytes>]");
    const std::string& tag = Text(line, 1, "the tag");
    // The size counts bytes, so the tag must be four single-byte characters.
    if (tag.size() != 4) Fail(line, "a tag has four characters");
    std::vector<uint8_t> bytes;
    if (line.words.size() == 3) {
      const std::optional<std::vector<uint8_t>> hex =
          line.words[2].quoted ? std::nullopt : ParseHex(line.words[2].text);
      if (!hex) Fail(line, "the bytes must be hex digits, two per byte");
      bytes = *hex;
    }
    DrawingObject& block = content_->NewObjectWithBytes(ObjectType::kNone, bytes);
    block.isDataBlock = true;
    // The tag is packed with its first character in the high byte: a tag of "abcd" gives
    // 0x61626364.
    block.tag = (uint32_t{static_cast<uint8_t>(tag[0])} << 24) | (uint32_t{static_cast<uint8_t>(tag[1])} << 16) |
                (uint32_t{static_cast<uint8_t>(tag[2])} << 8) | uint32_t{static_cast<uint8_t>(tag[3])};
    content_->AttachAux(owner.handle, block.handle);
  }

  std::unique_ptr<DrawingContent> content_;
  int major_;
  std::vector<StatementLine> lines_;
  std::size_t next_ = 0;
  int lastLine_ = 0;
};

}  // namespace

OpenedDrawing OpenDrawing(std::string_view text, HandleTable& handles, int majorVersion) {
  // A fresh Reader for each call, so no state is carried from one file to the next.
  return Reader(handles, majorVersion).Read(text);
}

DrawingFileResult OpenDrawingFile(Host& host, const std::filesystem::path& file) {
  // Binary mode keeps carriage returns as they are; Split removes them from line ends.
  std::ifstream in(file, std::ios::binary);
  if (!in) return DrawingFileResult::Failed("cannot read " + file.string());
  // Room for the whole file at once: a growing text would at times hold it twice.
  std::string text;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  // A failed tellg gives -1, which skips the reservation; the file is then read without it.
  if (size > 0) text.reserve(static_cast<std::size_t>(size));
  text.assign(std::istreambuf_iterator<char>(in), {});
  // The blocks are laid out for the major version in the host's settings.
  OpenedDrawing opened = OpenDrawing(text, host.Handles(), host.Settings().MajorVersion());
  // On failure the host's drawing is never touched, since the content is replaced only after a
  // complete read.
  if (!opened.content) return DrawingFileResult::Failed(file.string() + ": " + opened.error);
  host.Drawing().ReplaceContent(std::move(opened.content));
  return DrawingFileResult::Done();
}

}  // namespace standin
