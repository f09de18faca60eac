// A string list file of any bytes: one entry per line, whatever the line holds, and
// an escape never reaches past its own line.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzHost.h"
#include "planora/standin/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::RememberInput(data, size);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> entries = standin::ParseStringList(text);

  std::size_t lines = 0;
  for (const char c : text) lines += c == '\n' ? 1 : 0;
  if (!text.empty() && text.back() != '\n') ++lines;
  if (entries.size() != lines)
    fuzz::Fail(std::to_string(lines) + " lines read as " + std::to_string(entries.size()) + " entries");
  for (const std::string& entry : entries)
    if (entry.size() > text.size()) fuzz::Fail("an entry longer than the file");
  return 0;
}
