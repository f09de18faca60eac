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

// The host's drawing to and from a file. An empty answer is success; otherwise what
// went wrong, and the drawing in memory is unchanged.
std::string SaveDrawingFile(Host& host, const std::filesystem::path& file);
std::string OpenDrawingFile(Host& host, const std::filesystem::path& file);

// The layout a file's format gets: values one after the other, and the fields that
// hold no value (types 6, 12, 13, 15) at the end of the fixed area. Planora ends the
// fixed area after the value that lies last (on equal offsets, the first field's), so
// a field of no size sharing the offset of the last value would cut that value off.
std::vector<FieldEntry> LayOutFileFields(std::vector<FieldEntry> fields);

// How a field's value is written: its value kind by field type, or nothing for the
// types that hold no value.
std::optional<std::string_view> ValueKindOf(int32_t fieldType);

}  // namespace standin
