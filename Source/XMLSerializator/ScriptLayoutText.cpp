/*
 * Reads a file whole into one text, and takes a layout document back out of a script's text.
 * ReadWholeFile opens the file and hands it to ReadOpenFile, which sizes a buffer, reads it and
 * ends it with a zero. ExtractLayoutXML finds the begin marker, then the end marker after it, cuts
 * out what lies between, drops what comes before the first "<", and turns "%LB" and "%RB" back
 * into braces.
 */
#include "Source/XMLSerializator/ScriptLayoutText.h"

#include <cstdint>
#include <limits>
#include <new>
#include <vector>

#include "PNFC/Files/PNBinaryFile.h"

namespace Serializator {

namespace {

// A text holds at most this many bytes, with room left for the zero after them.
constexpr uint64_t kLargestText = static_cast<uint64_t>(std::numeric_limits<int32_t>::max()) - 1;

bool ReadOpenFile(PNFC::PNFiles::PNBinaryFile& file, TXString& out) {
  uint64_t size = 0;
  if (!file.GetSize(size)) return false;
  if (size > kLargestText) return false;
  std::vector<char> bytes;
  try {
    // One byte more than the file's size, so the closing zero always fits, even for an empty file.
    bytes.resize(static_cast<std::size_t>(size) + 1);
  } catch (const std::bad_alloc&) {
    return false;
  }
  uint64_t count = size;
  if (!file.Read(0, count, bytes.data()) || count > size) return false;
  // Read may report fewer bytes than the size. The zero goes just after those bytes, so no unread
  // byte is ever taken into the text.
  bytes[static_cast<std::size_t>(count)] = 0;
  out = TXString(bytes.data());
  return true;
}

}  // namespace

bool ReadWholeFile(const PNFC::PNFiles::PNFilePath& file, TXString& out) {
  PNFC::PNFiles::PNBinaryFile raw;
  if (!raw.OpenForReading(file)) return false;
  TXString text;
  const bool read = ReadOpenFile(raw, text);
  // Close runs even when the read failed. Out is written only when both the read and the close
  // succeed.
  const bool closed = raw.Close();
  if (!read || !closed) return false;
  out = text;
  return true;
}

bool ExtractLayoutXML(const TXString& script, TXString& xml) {
  const int32_t begin = script.Find(kLayoutBeginMarker);
  if (begin < 0) return false;
  // The search starts past the begin marker's last character (sizeof minus 1, so 11 here). An end
  // marker that stands before the begin marker is therefore never matched.
  const int32_t end = script.Find(kLayoutEndMarker, begin + static_cast<int32_t>(sizeof(kLayoutBeginMarker) - 1));
  if (end < 0) return false;
  // From just after the begin marker's "<" to just before the end marker.
  TXString text = script.Mid(begin + 1, end - begin - 1);
  if (text.GetLength() == 0) return false;
  const int32_t firstTag = text.Find('<');
  // When the text holds no "<", Find returns -1 and nothing is deleted.
  if (firstTag > 0) text.Delete(0, firstTag);
  text.Replace("%LB", "{", false);
  text.Replace("%RB", "}", false);
  xml = text;
  return true;
}

}  // namespace Serializator
