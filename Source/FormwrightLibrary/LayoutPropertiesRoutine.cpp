// "FW_ShowLayoutProps": the layout properties of the active layer, shown with every
// alignment of its controls, and stored back on the layer when the user confirms them.
#include "Formwright/ControlData/CControlData.h"
#include "Formwright/Controls/CFWControl.h"
#include "Formwright/LayoutData/CLayoutData.h"
#include "Formwright/UI/CLayoutPropertiesDlg.h"
#include "Formwright/UI/LayoutDataAlerts.h"
#include "Source/ActiveLayout.h"
#include "Source/FormwrightLibrary/FormwrightRoutines.h"

using PNFC::PluginSupport::PNPluginLibraryArgTable;

void CFormwrightRoutines::FW_ShowLayoutProps(PNPluginLibraryArgTable&) {
  // Hands every alignment of every control to the dialog, by ascending control ID.
  class CAlignmentsListener : public Formwright::IElementsListener {
   public:
    explicit CAlignmentsListener(Formwright::UI::CLayoutPropertiesDlg& dialog) : dialog_(dialog) {}
    void OnElement(Formwright::CFWControl* control) override {
      const Formwright::CControlData* data = control->GetControlData();
      if (data == nullptr) return;
      for (const Formwright::SAlignmentEntry& entry : data->alignments)
        dialog_.AddAlignmentRow({entry.group, static_cast<int32_t>(entry.edge), static_cast<int32_t>(entry.mode),
                                 static_cast<int32_t>(data->ID), data->name, control->GetHandle()});
    }

   private:
    Formwright::UI::CLayoutPropertiesDlg& dialog_;
  };

  // Settings that cannot be read show as the defaults; the user hears why before
  // editing them, and is asked again before they replace the stored ones.
  Formwright::ILayoutDataQuestions& alerts = Formwright::UI::LayoutDataAlerts();
  Formwright::SActiveLayout layout = Formwright::LoadActiveLayout(Formwright::ELayerReading::kTree, alerts);
  Formwright::CLayoutData& layoutData = layout.layoutData;

  Formwright::UI::CLayoutPropertiesDlg dialog(layoutData);
  CAlignmentsListener listener(dialog);
  layout.tree->TraverseByID(&listener);

  if (dialog.RunDialogLayout() != PNFC::PNUI::kOK) return;
  dialog.StoreLayoutData(layoutData);
  layoutData.ReplaceOnLayer(layout.layer, alerts);
}
