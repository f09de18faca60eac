// The dialog's saved placement and named values, kept in Planora's saved settings.
#include "PNFC/Host/HostServices.h"
#include "PNFC/UI/PNDialog.h"

namespace PNFC::PNUI {

namespace {

// ASCII letters only; these two tests decide which characters survive in a settings key.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// On a false answer out is left as it was.
bool ReadSetting(const TXString& key, const char* name, TXString& out) {
  unsigned char buffer[256] = {0};
  if (!HostGetSavedSetting(gHostCallback, key.GetCountedString(), TXString(name).GetCountedString(), buffer))
    return false;
  out = TXString(buffer);
  return true;
}

void WriteSetting(const TXString& key, const TXString& name, const TXString& value) {
  HostSetSavedSetting(gHostCallback, key.GetCountedString(), name.GetCountedString(), value.GetCountedString());
}

TXString Decimal(int32_t value) {
  TXString text;
  text.Format("%d", value);
  return text;
}

}  // namespace

void PNDialog::SetSavedSettingsName(const TXString& name, const TXString& subName) {
  settingsName_ = name;
  settingsSubName_ = subName;
}

// Names are not checked for duplicates; a repeated name is appended, and GetSavedValue finds the
// first one.
void PNDialog::AddSavedValue(const TXString& name, const TXString& value) {
  if (savedValues_) savedValues_->push_back({name, value});
}

// Returns the first value whose name matches without regard to case, or an empty text when none
// does or there is no value list.
TXString PNDialog::GetSavedValue(const TXString& name) const {
  if (savedValues_)
    for (const SSavedValue& saved : *savedValues_)
      if (saved.name.CompareNoCase(name.GetText()) == 0) return saved.value;
  return TXString();
}

// Joins name and sub-name with a slash and keeps only slashes, ASCII letters and digits not in
// first place. For example "My Tool 2" and "Main" give "MyTool2/Main", and "3D" with "Main" gives
// "D/Main".
TXString PNDialog::SavedSettingsKey() const {
  TXString combined = settingsName_;
  combined.Append("/");
  combined.Append(settingsSubName_.GetText());
  TXString key;
  for (int32_t index = 0; index < combined.GetLength(); ++index) {
    const char c = *combined.CharAt(static_cast<uint32_t>(index), false);
    if (c == '/' || IsLetter(c) || (IsDigit(c) && index > 0)) key.Append(c);
  }
  return key;
}

void PNDialog::LoadSaveSettings(bool load) {
  if (settingsName_.GetLength() == 0) return;
  // An empty sub-name is replaced by the title and stays so for later calls.
  if (settingsSubName_.GetLength() == 0) settingsSubName_ = GetTitle();
  const TXString key = SavedSettingsKey();
  if (load) {
    TXString x, y, width, height;
    // The rect is taken only when all four values read; x 100 and width 300 give left 100 and
    // right 400.
    if (ReadSetting(key, "x", x) && ReadSetting(key, "y", y) && ReadSetting(key, "width", width) &&
        ReadSetting(key, "height", height)) {
      savedRect_.left = static_cast<short>(x.ToInteger());
      savedRect_.top = static_cast<short>(y.ToInteger());
      savedRect_.right = static_cast<short>(x.ToInteger() + width.ToInteger());
      savedRect_.bottom = static_cast<short>(y.ToInteger() + height.ToInteger());
    }
    // A value with no saved entry keeps the value it was added with.
    if (savedValues_)
      for (SSavedValue& saved : *savedValues_) {
        TXString value;
        if (ReadSetting(key, saved.name.GetText(), value)) saved.value = value;
      }
    return;
  }
  // A placement Planora cannot report is not saved over the one kept before.
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  const bool placed =
      HostGetLayoutDialogRect(gHostCallback, static_cast<int32_t>(controlID_), &left, &top, &right, &bottom);
  // Sizes start at 0, so a size Planora does not report keeps the placement from being written.
  short width = 0;
  short height = 0;
  GetDialogSize(&width, &height);
  if (placed && width > 0 && height > 0) {
    const SDialogPoint position = GetDialogPosition();
    WriteSetting(key, "x", Decimal(position.h));
    WriteSetting(key, "y", Decimal(position.v));
    WriteSetting(key, "width", Decimal(width));
    WriteSetting(key, "height", Decimal(height));
  }
  // Named values are written even when the placement is not.
  if (savedValues_)
    for (const SSavedValue& saved : *savedValues_) WriteSetting(key, saved.name, saved.value);
}

}  // namespace PNFC::PNUI
