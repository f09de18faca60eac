#include "Formwright/UI/CAlignmentDlg.h"

#include "Formwright/UI/SettingsTexts.h"

namespace Formwright::UI {

namespace {

constexpr short kLayoutResource = 12020;
constexpr long kGroup = 5;
constexpr long kEdge = 7;
constexpr long kMode = 9;

}  // namespace

CAlignmentDlg::CAlignmentDlg(const SAlignmentEntry& entry)
    : group_(entry.group), edge_(static_cast<short>(entry.edge)), mode_(static_cast<short>(entry.mode)) {}

CAlignmentDlg::~CAlignmentDlg() = default;

void CAlignmentDlg::GetEntry(SAlignmentEntry& entry) const {
  entry.group = group_;
  entry.edge = static_cast<EAlignEdge>(edge_);
  entry.mode = static_cast<EAlignMode>(mode_);
}

bool CAlignmentDlg::CreateDialogLayout() { return CreateDialogLayoutFromRsrc(kLayoutResource); }

void CAlignmentDlg::OnDDXInitialize() {
  PNFC::PNUI::PNPullDownMenuCtrl* edges = GetPullDownMenuCtrlByID(kEdge);
  for (const EAlignEdge edge : kAlignEdgesInOrder) edges->AddItem(AlignEdgeText(edge));
  PNFC::PNUI::PNPullDownMenuCtrl* modes = GetPullDownMenuCtrlByID(kMode);
  for (const EAlignMode mode : kAlignModesInOrder) modes->AddItem(AlignModeText(mode));
  // Read at any length, so that a long group is kept whole rather than cut at 255.
  AddDDX_EditText(kGroup, &group_, true);
  AddDDX_PulldownMenu(kEdge, &edge_);
  AddDDX_PulldownMenu(kMode, &mode_);
}

// A group is stored between the separators of the alignment list, and an empty group
// or "0" means none; such a group cannot be confirmed, rather than be stored broken.
void CAlignmentDlg::OnUpdateUI() {
  bool usable = group_.GetLength() > 0 && group_.Find(';') < 0 && group_.Find('|') < 0 && !(group_ == "0");
  EnableControl(PNFC::PNUI::kOK, usable);
}

void CAlignmentDlg::OnInizializeContent() { PNDialog::OnInizializeContent(); }

void CAlignmentDlg::DispatchEvent(long, PNFC::PNUI::PNDialogEventArgs&) {}

}  // namespace Formwright::UI
