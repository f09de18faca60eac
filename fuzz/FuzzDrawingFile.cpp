// A drawing file of any text: it opens or is refused with a message, never half; a
// drawing that opens also saves, and saving, opening and saving again gives the same
// bytes.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzHost.h"
#include "planora/standin/DrawingFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::RememberInput(data, size);
  fuzz::WriteRunFile("input.drawing", std::string_view(reinterpret_cast<const char*>(data), size));
  standin::Host host;
  if (!standin::OpenDrawingFile(host, fuzz::RunFolder() / "input.drawing").Succeeded()) return 0;
  fuzz::ExpectSaveOpenSaveStable(host);
  fuzz::ExpectBalanced(host);
  return 0;
}
