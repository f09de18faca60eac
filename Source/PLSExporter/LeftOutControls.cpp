#include "Source/PLSExporter/LeftOutControls.h"

#include "Formwright/ControlData/CControlData.h"
#include "Source/AlertText.h"
#include "Source/LibraryTexts.h"
#include "Source/UnstoredValues.h"

namespace PLSExporter {

namespace {

// Room for several controls in one alert.
constexpr int32_t kNameBytes = 24;

TXString ControlWords(uint32_t id, const TXString& name) {
  TXString words;
  // The ID as the signed number Planora stores.
  words.Format("control %d %s", static_cast<int>(static_cast<int32_t>(id)), Formwright::QuotedExcerpt(name, kNameBytes).GetText());
  return words;
}

}  // namespace

void TellLeftOutControls(const Formwright::CLayerTraverser& tree) {
  const std::vector<Formwright::SUnknownControl>& unknown = tree.GetUnknownControls();
  if (unknown.empty()) return;
  // One list of controls and reasons, as the alerts of values not stored show theirs.
  Formwright::CUnstoredValues leftOut;
  for (const Formwright::SUnknownControl& control : unknown)
    leftOut.Add(ControlWords(control.id, control.name),
                "its type " + Formwright::QuotedExcerpt(control.type, kNameBytes) + " is unknown");
  for (const Formwright::CControlData* data : tree.GetUnreachedControls())
    leftOut.Add(ControlWords(data->ID, data->name), TXString(Formwright::LibraryTexts::kUnreachedControl));
  leftOut.Tell(Formwright::LibraryTexts::kControlsLeftOut, Formwright::LibraryTexts::kControlsLeftOutAdvice);
}

}  // namespace PLSExporter
