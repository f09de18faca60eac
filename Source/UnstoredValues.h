#pragma once
// The values a routine could not store in the objects it made or changed: Planora
// refuses a text when the texts of one object would no longer fit its record together
// (32767 bytes in all), and an import refuses a number it could not write back as it
// was given. The parameter then keeps what it had; the routine stores everything else
// and tells the user, in one alert, which values of which controls were not stored,
// and which controls it could make no object for at all (the reason standing in for
// the parameter). The XML export names in the same way what it left out of the
// document (a layout variable without a name).

#include <cstdint>
#include <vector>

#include "PNFC/Strings/TXString.h"

namespace Formwright {

struct SUnstoredValue {
  TXString control;    // how the alert names the control, e.g. control "Name" (an excerpt)
  TXString parameter;  // the parameter's name
};

class CUnstoredValues {
 public:
  void Add(const TXString& control, const TXString& parameter) { values_.push_back({control, parameter}); }
  bool IsEmpty() const { return values_.empty(); }
  const std::vector<SUnstoredValue>& Values() const { return values_; }

  // The values, those of one control together, as many as fit mostBytes, then how many
  // more were left out: 'control "A": label, helpText; control "B": label and 2 more'.
  TXString List(int32_t mostBytes) const;

  // One critical alert: the sentence, the list (so much of it as the alert can show)
  // and the advice.
  void Tell(const TXString& sentence, const TXString& advice) const;

 private:
  std::vector<SUnstoredValue> values_;
};

// How an alert names a control of a layout: 'control "Name"' with its name as an
// excerpt, or what stands in for it when it has none.
TXString ControlWordsForAlert(const TXString& name, const TXString& otherwise);

}  // namespace Formwright
