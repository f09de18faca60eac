#include "Source/CodeWriting/CCreatedControls.h"

#include <vector>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/Controls/CFWControl.h"
#include "Source/AlertText.h"
#include "Source/CodeWriting/CExportRefused.h"
#include "Source/LibraryTexts.h"
#include "Source/UnstoredValues.h"

namespace CodeWriting {

namespace {

// Room for several controls in one alert.
constexpr int32_t kNameBytes = 24;

// Hands the walk's controls on to a listener, those that are created only.
class CCreatedOnly : public Formwright::IElementsListener {
 public:
  CCreatedOnly(Formwright::IElementsListener& listener, const CCreatedControls& view)
      : listener_(listener), view_(view) {}

  void OnBegin() override { listener_.OnBegin(); }
  void OnEnd() override { listener_.OnEnd(); }
  void OnElement(Formwright::CFWControl* control) override {
    if (view_.Creates(control)) listener_.OnElement(control);
  }

 private:
  Formwright::IElementsListener& listener_;
  const CCreatedControls& view_;
};

}  // namespace

CCreatedControls::CCreatedControls(Formwright::CLayerTraverser& tree) : tree_(tree) {
  for (const Formwright::CControlData* data : tree.GetUnreachedControls()) unreached_.insert(data);
}

bool CCreatedControls::Creates(const Formwright::CFWControl* control) const {
  return control != nullptr && unreached_.count(control->GetControlData()) == 0;
}

void CCreatedControls::TraverseByID(Formwright::IElementsListener* listener) {
  if (listener == nullptr) return;
  CCreatedOnly created(*listener, *this);
  tree_.TraverseByID(&created);
}

uint32_t CCreatedControls::GetMaxControlID() const {
  uint32_t largest = 0;
  for (int32_t i = 0; i < tree_.GetElementCount(); ++i) {
    const Formwright::CFWControl* control = tree_.GetControlAt(i);
    if (!Creates(control)) continue;
    const uint32_t id = control->GetControlData()->ID;
    if (id > largest) largest = id;
  }
  return largest;
}

void CCreatedControls::TellLeftOut(const char* sentence) const {
  // One list of controls and reasons, as the alerts of values not stored show theirs:
  // the unknown ones in the layer's order, then the unreached ones by ID.
  Formwright::CUnstoredValues leftOut;
  for (const Formwright::SUnknownControl& control : tree_.GetUnknownControls())
    leftOut.Add(ControlWords(control.id, control.name, kNameBytes),
                "its type " + Formwright::QuotedExcerpt(control.type, kNameBytes) + " is unknown");
  for (const Formwright::CControlData* data : tree_.GetUnreachedControls())
    leftOut.Add(ControlWords(data->ID, data->name, kNameBytes), TXString(Formwright::LibraryTexts::kUnreachedControl));
  if (leftOut.IsEmpty()) return;
  leftOut.Tell(sentence, Formwright::LibraryTexts::kControlsLeftOutAdvice);
}

}  // namespace CodeWriting
