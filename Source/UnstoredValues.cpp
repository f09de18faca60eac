/*
 * Builds the critical alert for values that were not stored: List joins the entries, putting
 * neighbouring entries of one control together, until its byte budget runs out, and Tell gives
 * that list whatever room the alert's 255 bytes leave after the sentence.
 */
#include "Source/UnstoredValues.h"

#include "PNFC/UI/Alerts.h"
#include "Source/AlertText.h"

namespace Formwright {

namespace {

// Planora shows no more of an alert's text than a counted string holds.
constexpr int32_t kAlertTextBytes = 255;
constexpr int32_t kControlNameBytes = 24;

}  // namespace

TXString ControlWordsForAlert(const TXString& name, const TXString& otherwise) {
  if (name.GetLength() == 0) return otherwise;
  return "control " + QuotedExcerpt(name, kControlNameBytes);
}

TXString CUnstoredValues::List(int32_t mostBytes) const {
  TXString list;
  std::size_t shown = 0;
  for (; shown < values_.size(); ++shown) {
    const SUnstoredValue& value = values_[shown];
    // Only adjacent entries are grouped: entries for controls A, B, A give two separate parts for
    // A.
    const bool sameControl = shown > 0 && SameBytes(values_[shown - 1].control, value.control);
    const TXString part =
        sameControl ? ", " + value.parameter : TXString(shown > 0 ? "; " : "") + value.control + ": " + value.parameter;
    // Room is kept for what says how many more there are.
    const int32_t reserve = shown + 1 < values_.size() ? 16 : 0;
    if (list.GetLength() + part.GetLength() + reserve > mostBytes) break;
    list = list + part;
  }
  if (shown < values_.size()) {
    TXString more;
    more.Format(" and %d more", static_cast<int>(values_.size() - shown));
    list = list + more;
  }
  return list;
}

void CUnstoredValues::Tell(const TXString& sentence, const TXString& advice) const {
  // One byte is kept for the closing full stop.
  const int32_t room = kAlertTextBytes - sentence.GetLength() - 1;
  PNFC::PNUI::ShowCriticalAlert(sentence + List(room) + ".", advice);
}

}  // namespace Formwright
