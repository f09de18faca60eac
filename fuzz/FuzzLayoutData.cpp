// The layer's stored layout settings of any bytes, under the sample layout's controls,
// read by the routines that load them and save them again (reset, renumbering, and the
// script export that writes them into code). Settings a routine reported as unreadable
// are left exactly as they were; the ledgers balance; the drawing saves, opens and saves
// again the same.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzHost.h"
#include "planora/standin/DrawingFile.h"

namespace {

// Takes the layout data blocks off the active layer and attaches one with these bytes.
void ReplaceLayoutData(standin::Host& host, const uint8_t* data, std::size_t size) {
  standin::DrawingContent& content = host.Drawing().Content();
  const Planora::HostHandle layer = content.ActiveLayer();
  std::vector<Planora::HostHandle>& aux = content.Find(layer)->aux;
  std::erase_if(aux, [&](Planora::HostHandle item) {
    const standin::DrawingObject* object = content.Find(item);
    return object != nullptr && object->isDataBlock && object->tag == fuzz::kLayoutDataTag;
  });
  standin::DrawingObject& block =
      content.NewObjectWithBytes(standin::ObjectType::kNone, std::vector<uint8_t>(data, data + size));
  block.isDataBlock = true;
  block.tag = fuzz::kLayoutDataTag;
  content.AttachAux(layer, block.handle);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::RememberInput(data, size);
  standin::Host host;
  if (const standin::DrawingFileResult opened =
          standin::OpenDrawingFile(host, FORMWRIGHT_SOURCE_DIR "/examples/sample.drawing");
      !opened.Succeeded())
    fuzz::Fail("the sample drawing does not open: " + opened.Message());
  ReplaceLayoutData(host, data, size);
  fuzz::RunLayerRoutines(host,
                         "call-routine FW_ResetElements\n"
                         "call-routine FW_AutomaticRenumber 1\n"
                         "answer-file layout.pls\n"
                         "call-routine FW_ExportPLSScript\n");
  return 0;
}
