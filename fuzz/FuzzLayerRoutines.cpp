// A drawing of any text given to the routines that work on a whole layer: conversion
// of old controls, reset, arrangement and renumbering, with FormwrightControl
// regenerating. A drawing the stand-in refuses is no input for them. After the
// routines: the ledgers balanced, stored layout settings that a routine reported as
// unreadable left exactly as they were, and a drawing that saves, opens and saves
// again the same.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzHost.h"
#include "planora/standin/DrawingFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::RememberInput(data, size);
  fuzz::WriteRunFile("input.drawing", std::string_view(reinterpret_cast<const char*>(data), size));
  standin::Host host;
  if (!standin::OpenDrawingFile(host, fuzz::RunFolder() / "input.drawing").Succeeded()) return 0;
  fuzz::RunLayerRoutines(host,
                         "call-routine FW_ConvertOldFW\n"
                         "call-routine FW_ResetElements\n"
                         "call-routine FW_AutomaticArrange\n"
                         "call-routine FW_AutomaticRenumber 1\n");
  return 0;
}
