#pragma once
// Saving and opening the drawing as text, in the format of DRAWING-FORMAT.md.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "planora/standin/Drawing.h"
#include "planora/standin/RecordBlocks.h"

namespace standin {

class Host;

// The drawing's text; an error instead when a record cannot be read back from its
// block (a module wrote it out of shape).
struct SavedDrawing {
  std::string text;
  std::string error;
};
SavedDrawing SaveDrawing(const DrawingContent& content);

// A new content from the text, its blocks laid out for the major version given, or
// an error "line N: ..." (and no content) for a malformed file.
struct OpenedDrawing {
  std::unique_ptr<DrawingContent> content;
  std::string error;
};
OpenedDrawing OpenDrawing(std::string_view text, HandleTable& handles, int majorVersion);

// What saving or opening a drawing file came to: done, or failed with a message that
// says what went wrong (and the drawing in memory is then unchanged).
class [[nodiscard]] DrawingFileResult {
 public:
  static DrawingFileResult Done() { return DrawingFileResult(std::nullopt); }
  static DrawingFileResult Failed(std::string message) { return DrawingFileResult(std::move(message)); }

  bool Succeeded() const { return !failure_.has_value(); }
  // Why it failed; nothing to say when it succeeded.
  const std::string& Message() const {
    static const std::string kNothing;
    return failure_ ? *failure_ : kNothing;
  }

 private:
  explicit DrawingFileResult(std::optional<std::string> failure) : failure_(std::move(failure)) {}
  std::optional<std::string> failure_;
};

// The host's drawing to and from a file.
DrawingFileResult SaveDrawingFile(Host& host, const std::filesystem::path& file);
DrawingFileResult OpenDrawingFile(Host& host, const std::filesystem::path& file);

// The layout a file's format gets: values one after the other, and the fields that
// hold no value (types 6, 12, 13, 15) at the end of the fixed area. Planora ends the
// fixed area after the value that lies last (on equal offsets, the first field's), so
// a field of no size sharing the offset of the last value would cut that value off.
std::vector<FieldEntry> LayOutFileFields(std::vector<FieldEntry> fields);

// How a field's value is written: its value kind by field type, or nothing for the
// types that hold no value.
std::optional<std::string_view> ValueKindOf(int32_t fieldType);

}  // namespace standin
