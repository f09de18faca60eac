#include "Source/PLSExporter/LeftOutControls.h"

#include "Formwright/ControlData/CControlData.h"
#include "Source/AlertText.h"
#include "Source/CodeWriting/CExportRefused.h"
#include "Source/LibraryTexts.h"
#include "Source/UnstoredValues.h"

using CodeWriting::ControlWords;

namespace PLSExporter {

namespace {

// Room for several controls in one alert.
constexpr int32_t kNameBytes = 24;

}  // namespace

void TellLeftOutControls(const Formwright::CLayerTraverser& tree) {
  const std::vector<Formwright::SUnknownControl>& unknown = tree.GetUnknownControls();
  if (unknown.empty()) return;
  // One list of controls and reasons, as the alerts of values not stored show theirs.
  Formwright::CUnstoredValues leftOut;
  for (const Formwright::SUnknownControl& control : unknown)
    leftOut.Add(ControlWords(control.id, control.name, kNameBytes),
                "its type " + Formwright::QuotedExcerpt(control.type, kNameBytes) + " is unknown");
  for (const Formwright::CControlData* data : tree.GetUnreachedControls())
    leftOut.Add(ControlWords(data->ID, data->name, kNameBytes), TXString(Formwright::LibraryTexts::kUnreachedControl));
  leftOut.Tell(Formwright::LibraryTexts::kControlsLeftOut, Formwright::LibraryTexts::kControlsLeftOutAdvice);
}

}  // namespace PLSExporter
