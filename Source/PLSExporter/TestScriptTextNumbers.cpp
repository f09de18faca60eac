#include "Source/PLSExporter/TestScriptTextNumbers.h"

#include <algorithm>
#include <set>

#include "Source/CodeWriting/CExportRefused.h"
#include "Source/PLSExporter/TestScriptTemplates.h"

namespace PLSExporter {

namespace T = TestScript;

namespace {

// The dialog's own texts: OK, Cancel and the title; the title has no help text.
constexpr int32_t kTitle = 3;
constexpr int32_t kDialogTexts[] = {1, 2, kTitle};
constexpr int32_t kDialogHelpTexts[] = {1, 2};

// Whether no help text numbered from the base meets one of the texts' numbers.
bool KeepsApart(int32_t helpBase, const std::set<int32_t>& textNumbers, const std::vector<STextRecord>& records) {
  for (const int32_t n : kDialogHelpTexts)
    if (textNumbers.count(helpBase + n) != 0) return false;
  for (const STextRecord& record : records)
    if (textNumbers.count(helpBase + static_cast<int32_t>(record.ID)) != 0) return false;
  return true;
}

}  // namespace

STextBases TestScriptTextBases(const std::vector<STextRecord>& records) {
  // The largest n of a text: the title's, or a control's ID. The IDs are string-list
  // indices, no larger than 32767 (CCodeNaming::StringIndex), so no sum overflows.
  int32_t largest = kTitle;
  for (const STextRecord& record : records) largest = std::max(largest, static_cast<int32_t>(record.ID));

  STextBases bases{T::kTextBase, T::kLowestHelpBase};
  std::set<int32_t> textNumbers;
  for (const int32_t n : kDialogTexts) textNumbers.insert(bases.text + n);
  for (const STextRecord& record : records) textNumbers.insert(bases.text + static_cast<int32_t>(record.ID));

  if (bases.text + largest <= T::kLargestTextNumber)
    for (; bases.help + largest <= T::kLargestTextNumber; bases.help += T::kHelpBaseStep)
      if (KeepsApart(bases.help, textNumbers, records)) return bases;
  throw CodeWriting::CExportRefused::TextNumbersExhausted(static_cast<uint32_t>(largest));
}

}  // namespace PLSExporter
