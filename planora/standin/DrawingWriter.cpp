// Writes the drawing as text (DRAWING-FORMAT.md). Everything is written in one
// canonical form, so a drawing that went through a file comes back with the same bytes.

#include <cstring>
#include <fstream>

#include "planora/standin/DrawingFile.h"
#include "planora/standin/DrawingText.h"
#include "planora/standin/Host.h"

namespace standin {

namespace {

// Only the drawable kinds listed here have a keyword. Every other type answers null, and
// WriteObject then reports it as having no form in a file.
const char* KeywordOf(int16_t type) {
  switch (type) {
    case ObjectType::kLine:
      return "line";
    case ObjectType::kRectangle:
      return "rectangle";
    case ObjectType::kPolygon:
      return "polygon";
    case ObjectType::kArc:
      return "arc";
    case ObjectType::kLocus3D:
      return "locus3d";
    case ObjectType::kText:
      return "text";
    case ObjectType::kGroup:
      return "group";
    case ObjectType::kLocus2D:
      return "locus2d";
    case ObjectType::kParametric:
      return "parametric";
    default:
      return nullptr;
  }
}

// Each value is written with a space before it, so the result joins directly onto a keyword. For
// example, Reals({1, 2.5}) gives " 1 2.5".
std::string Reals(std::initializer_list<double> values) {
  std::string text;
  for (const double value : values) text += " " + RealText(value);
  return text;
}

// Writes every colour in order, then the fill pattern and the pen pattern, each with a leading
// space.
std::string AttributesText(const Attributes& attributes) {
  std::string text;
  for (const uint16_t color : attributes.colors) text += " " + std::to_string(color);
  return text + " " + std::to_string(attributes.fillPattern) + " " + std::to_string(attributes.penPattern);
}

bool IsIdentity(const Planora::HostMatrix& matrix) {
  const Planora::HostMatrix identity = IdentityMatrix();
  // The comparison is by bytes, so a matrix holding -0.0 where the identity has 0.0 counts as not
  // the identity and gets a matrix line.
  return std::memcmp(&matrix, &identity, sizeof matrix) == 0;
}

// A pair is written as two integers separated by a space, and a text is written quoted. Any other
// alternative gives an empty string.
std::string ValueText(const FieldData& value) {
  if (const auto* integer = std::get_if<int32_t>(&value)) return std::to_string(*integer);
  if (const auto* boolean = std::get_if<bool>(&value)) return *boolean ? "true" : "false";
  if (const auto* real = std::get_if<double>(&value)) return RealText(*real);
  if (const auto* pair = std::get_if<LongPair>(&value))
    return std::to_string(pair->first) + " " + std::to_string(pair->second);
  if (const auto* text = std::get_if<std::string>(&value)) return QuoteText(*text);
  return {};
}

class Writer {
 public:
  explicit Writer(const DrawingContent& content) : content_(content) {}

  // Writes the header, then the defaults, then every format and every layer, in the content's
  // order. If anything failed, the text is dropped and only the error is returned.
  SavedDrawing Write() {
    Line(0, "standin-drawing 1");
    Line(0, "defaults" + AttributesText(content_.Defaults()));
    for (Planora::HostHandle format : content_.Formats()) WriteFormat(*content_.Find(format));
    for (Planora::HostHandle layer : content_.Layers()) WriteLayer(*content_.Find(layer));
    return {error_.empty() ? text_ : std::string(), error_};
  }

 private:
  // Indents two spaces per depth, so depth 2 starts with four spaces.
  void Line(int depth, const std::string& line) { text_ += std::string(2 * depth, ' ') + line + "\n"; }

  void Fail(std::string error) {
    // Only the first error is kept. Later failures do not overwrite it.
    if (error_.empty()) error_ = std::move(error);
  }

  std::optional<FormatDecoded> FieldsOf(const DrawingObject& format) {
    // The block is decoded according to the kind derived from the format's layout version. When
    // decoding fails, an error naming the format is set.
    std::optional<FormatDecoded> decoded =
        DecodeFormatBlock(FormatKindOf(format.layoutVersion), content_.BlockOf(format.handle));
    if (!decoded) Fail("the format \"" + format.name + "\" cannot be read from its block");
    return decoded;
  }

  // The values of a record by field, or nothing (and an error) when one cannot be read.
  std::optional<std::vector<FieldData>> ValuesOf(const DrawingObject& record, const FormatDecoded& format,
                                                 const std::string& formatName) {
    const std::vector<uint8_t> block = content_.BlockOf(record.handle);
    std::vector<FieldData> values;
    // Field positions are passed to DecodeFieldValue counting from 1.
    for (std::size_t i = 0; i < format.fields.size(); ++i) {
      values.push_back(
          DecodeFieldValue(RecordKindOf(record.layoutVersion), format.fields, block, static_cast<int>(i + 1)));
      // Only a field whose type has a value kind must decode to a value. A field without one may
      // come back empty without any error.
      if (ValueKindOf(format.fields[i].type) && std::holds_alternative<std::monostate>(values.back())) {
        Fail("a record of \"" + formatName + "\" cannot be read: field \"" + format.fields[i].name +
             "\" lies outside its block");
        return std::nullopt;
      }
    }
    return values;
  }

  const DrawingObject* DefaultRecordOf(const DrawingObject& format) {
    // Answers the first record among the format's aux items. Each aux handle is taken to be found.
    for (Planora::HostHandle item : format.aux)
      if (content_.Find(item)->type == ObjectType::kRecord) return content_.Find(item);
    return nullptr;
  }

  void WriteFormat(const DrawingObject& format) {
    // Formats defined by the host are not written at all.
    if (format.hostDefined) return;
    const std::optional<FormatDecoded> decoded = FieldsOf(format);
    if (!decoded) return;
    // Without a default record, each default stays a default-constructed value.
    std::vector<FieldData> defaults(decoded->fields.size());
    if (const DrawingObject* record = DefaultRecordOf(format)) {
      const std::optional<std::vector<FieldData>> values = ValuesOf(*record, *decoded, format.name);
      // A default record that cannot be read stops the whole format, and ValuesOf has already set
      // the error.
      if (!values) return;
      defaults = *values;
    }
    Line(0, "format " + QuoteText(format.name) + (decoded->parametric ? " parametric" : ""));
    for (std::size_t i = 0; i < decoded->fields.size(); ++i) {
      const FieldEntry& field = decoded->fields[i];
      std::string line = "field " + std::to_string(field.type) + " " + std::to_string(field.style) + " " +
                         std::to_string(field.accuracy) + " " + QuoteText(field.name);
      // Only fields with a value kind carry a default on their line.
      if (ValueKindOf(field.type)) line += " " + ValueText(defaults[i]);
      Line(1, line);
    }
    Line(0, "end");
  }

  void WriteLayer(const DrawingObject& layer) {
    // The active layer's line ends with "active". Elevation is written only when it is not zero.
    Line(0, "layer " + QuoteText(layer.name) + (content_.ActiveLayer() == layer.handle ? " active" : ""));
    if (layer.elevation != 0) Line(1, "elevation " + RealText(layer.elevation));
    WritePlacement(1, layer);
    WriteAux(1, layer);
    for (Planora::HostHandle member : layer.members) WriteObject(1, *content_.Find(member));
    Line(0, "end");
  }

  void WritePlacement(int depth, const DrawingObject& object) {
    const Planora::HostMatrix& m = object.matrix;
    // The matrix is written only when it differs from the identity, in the order u, v, w, offset.
    if (!IsIdentity(m))
      Line(depth, "matrix" + Reals({m.u[0], m.u[1], m.u[2], m.v[0], m.v[1], m.v[2], m.w[0], m.w[1], m.w[2], m.offset[0],
                                    m.offset[1], m.offset[2]}));
    // Attributes are written only when they differ from the drawing's defaults.
    if (!(object.attributes == content_.Defaults())) Line(depth, "attributes" + AttributesText(object.attributes));
  }

  void WriteShape(int depth, const DrawingObject& object) {
    const Planora::HostRect& box = object.box;
    switch (object.type) {
      case ObjectType::kLine:
        Line(depth, "points" + Reals({object.start.x, object.start.y, object.end.x, object.end.y}));
        break;
      case ObjectType::kRectangle:
        // A box is written as top, left, bottom, right.
        Line(depth, "box" + Reals({box.top, box.left, box.bottom, box.right}));
        break;
      case ObjectType::kPolygon:
        // The "closed" line comes before the vertices. Each vertex line holds x, y, the vertex
        // kind and its radius.
        if (object.closed) Line(depth, "closed");
        for (const Vertex& vertex : object.vertices)
          Line(depth, "vertex" + Reals({vertex.point.x, vertex.point.y}) + " " + std::to_string(vertex.kind) + " " +
                          RealText(vertex.radius));
        break;
      case ObjectType::kArc:
        Line(depth, "box" + Reals({box.top, box.left, box.bottom, box.right}));
        Line(depth, "angles" + Reals({object.startAngle, object.sweep}));
        break;
      case ObjectType::kLocus3D:
        Line(depth, "point" + Reals({object.start.x, object.start.y, object.z}));
        break;
      case ObjectType::kLocus2D:
        Line(depth, "point" + Reals({object.start.x, object.start.y}));
        break;
      case ObjectType::kText:
        Line(depth, "point" + Reals({object.start.x, object.start.y}));
        Line(depth, "string " + QuoteText(object.text));
        break;
      case ObjectType::kParametric:
        // A parametric object writes its two points only when it is of the two-point kind. Its
        // members are written by WriteObject.
        if (object.twoPoint)
          Line(depth, "points" + Reals({object.start.x, object.start.y, object.end.x, object.end.y}));
        break;
      default:
        break;
    }
  }

  void WriteAux(int depth, const DrawingObject& owner) {
    for (Planora::HostHandle handle : owner.aux) {
      const DrawingObject& item = *content_.Find(handle);
      // A data block is written with its four-character tag and its bytes in hex. The hex is
      // omitted when the block is empty.
      if (item.isDataBlock) {
        // The tag's top byte (bits 24 to 31) becomes the first character.
        const char tag[4] = {static_cast<char>(item.tag >> 24), static_cast<char>(item.tag >> 16),
                             static_cast<char>(item.tag >> 8), static_cast<char>(item.tag)};
        const std::vector<uint8_t> bytes = content_.BlockOf(handle);
        Line(depth, "data " + QuoteText(std::string_view(tag, 4)) + (bytes.empty() ? "" : " " + HexText(bytes)));
      } else if (item.type == ObjectType::kRecord) {
        WriteRecord(depth, item);
      }
    }
  }

  void WriteRecord(int depth, const DrawingObject& record) {
    const DrawingObject* format = content_.Find(record.format);
    // A record whose format handle is not found stops with an error, and nothing of it is written.
    if (format == nullptr) {
      Fail("a record has no format");
      return;
    }
    const std::optional<FormatDecoded> decoded = FieldsOf(*format);
    if (!decoded) return;
    const std::optional<std::vector<FieldData>> values = ValuesOf(record, *decoded, format->name);
    if (!values) return;
    Line(depth, "record " + QuoteText(format->name));
    for (std::size_t i = 0; i < decoded->fields.size(); ++i) {
      const std::optional<std::string_view> kind = ValueKindOf(decoded->fields[i].type);
      // Each value line holds the field's kind word, its quoted name and its value. Fields without
      // a value kind are left out.
      if (kind)
        Line(depth + 1, std::string(*kind) + " " + QuoteText(decoded->fields[i].name) + " " + ValueText((*values)[i]));
    }
    Line(depth, "end");
  }

  void WriteObject(int depth, const DrawingObject& object) {
    const char* keyword = KeywordOf(object.type);
    if (keyword == nullptr) {
      Fail("an object of type " + std::to_string(object.type) + " has no form in a drawing file");
      return;
    }
    // The "selected" flag follows the quoted name on the object's opening line.
    Line(depth, std::string(keyword) + " " + QuoteText(object.name) + (object.selected ? " selected" : ""));
    WritePlacement(depth + 1, object);
    WriteShape(depth + 1, object);
    WriteAux(depth + 1, object);
    // Members are written recursively, one level deeper, between the object's own lines and its
    // "end".
    for (Planora::HostHandle member : object.members) WriteObject(depth + 1, *content_.Find(member));
    Line(depth, "end");
  }

  // Held by reference, so the content must outlive the writer.
  const DrawingContent& content_;
  std::string text_;
  std::string error_;
};

}  // namespace

// Maps a field type to the word that names its value in a file. Types with no entry here and not
// counted as text answer nothing, and their fields carry no value.
std::optional<std::string_view> ValueKindOf(int32_t fieldType) {
  switch (fieldType) {
    case 1:
    case 16:
      return "integer";
    case 2:
      return "boolean";
    case 3:
    case 7:
    case 10:
    case 11:
    case 20:
    case 21:
    case 22:
      return "real";
    case 17:
      return "pair";
    default:
      break;
  }
  if (IsTextType(fieldType)) return "text";
  return std::nullopt;
}

std::vector<FieldEntry> LayOutFileFields(std::vector<FieldEntry> fields) {
  // After the usual layout, every field that reserves no bytes gets its value offset at the end of
  // all reserved bytes. For example, with reserved sizes 4 and 8, such a field gets offset 12.
  fields = LayOutFields(std::move(fields));
  int32_t end = 0;
  for (const FieldEntry& field : fields) end += ReservedBytesOf(field.type);
  for (FieldEntry& field : fields)
    if (ReservedBytesOf(field.type) == 0) field.valueOffset = static_cast<int16_t>(end);
  return fields;
}

SavedDrawing SaveDrawing(const DrawingContent& content) { return Writer(content).Write(); }

DrawingFileResult SaveDrawingFile(Host& host, const std::filesystem::path& file) {
  const SavedDrawing saved = SaveDrawing(host.Drawing().Content());
  // When saving fails, the file on disk is not touched.
  if (!saved.error.empty()) return DrawingFileResult::Failed("cannot save the drawing: " + saved.error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return DrawingFileResult::Failed("cannot write " + file.string());
  out << saved.text;
  out.close();
  // The check is repeated after close because write errors may only show once the stream is
  // flushed.
  if (!out) return DrawingFileResult::Failed("cannot write " + file.string());
  return DrawingFileResult::Done();
}

}  // namespace standin
