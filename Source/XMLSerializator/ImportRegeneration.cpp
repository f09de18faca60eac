#include "Source/XMLSerializator/ImportRegeneration.h"

#include <string>
#include <utility>

#include "Formwright/Objects/RegenerationRun.h"
#include "PNFC/Objects/PNParameterReader.h"
#include "PNFC/Strings/TXString.h"
#include "PNFC/UI/Alerts.h"
#include "Source/LibraryTexts.h"

namespace Serializator {

namespace {

// Rounds over the controls after the first, at the most: one settles what the first
// left behind, the next finds nothing changed. The bound keeps controls that would go
// on changing each other from holding the import up for ever.
constexpr int kMostFurtherRounds = 3;

// Every parameter of every control as text, letter case kept: what a round of
// regeneration may change.
std::vector<std::string> ParameterTexts(const std::vector<HostObjectHandle>& controls) {
  std::vector<std::string> texts;
  PNFC::PNObjects::PNParameterReaders readers;
  for (const HostObjectHandle control : controls) {
    const PNFC::PNObjects::PNParameterReader* parameters = readers.Bind(control).reader;
    if (parameters == nullptr) continue;
    const int16_t count = parameters->GetCount();
    for (int32_t index = 0; index < count; ++index) {
      const TXString text = parameters->GetAsText(index);
      texts.emplace_back(text.GetText(), static_cast<std::size_t>(text.GetLength()));
    }
  }
  return texts;
}

// Regenerates what was made, then the controls while a round still changes them; false
// when the last round still changed them (what the user sees may not be what one more
// regeneration gives, and they are told so rather than left to find out).
bool RegenerateUntilSettled(const std::vector<HostObjectHandle>& made, const std::vector<HostObjectHandle>& controls) {
  // Nothing else touches the drawing until the last regeneration: the control module
  // may read each layer once for all of them.
  Formwright::CRegenerationRun run;
  std::vector<std::string> before = ParameterTexts(controls);
  for (const HostObjectHandle object : made)
    if (object != nullptr) run.Regenerate(object);
  // Only the controls again: a link object the first round deleted is not asked for,
  // and the link objects' own regeneration has nothing to settle.
  for (int round = 0; round < kMostFurtherRounds; ++round) {
    std::vector<std::string> after = ParameterTexts(controls);
    if (after == before) return true;
    before = std::move(after);
    for (const HostObjectHandle control : controls) run.Regenerate(control);
  }
  return ParameterTexts(controls) == before;
}

}  // namespace

void RegenerateImportedObjects(const std::vector<HostObjectHandle>& made,
                               const std::vector<HostObjectHandle>& controls) {
  // The run ends before the alert, so that nothing the user does meanwhile can pass for
  // one of its steps.
  if (!RegenerateUntilSettled(made, controls))
    PNFC::PNUI::ShowInformationAlert(TXString(Formwright::LibraryTexts::kImportUnsettled),
                                     TXString(Formwright::LibraryTexts::kImportUnsettledAdvice), false);
}

}  // namespace Serializator
