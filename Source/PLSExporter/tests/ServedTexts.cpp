#include "Source/PLSExporter/tests/ServedTexts.h"

#include <cstring>
#include <utility>

#include "planora/contract/Services.h"
#include "planora/standin/Host.h"

namespace pls_test {

namespace {

// The service is a plain function: the entries it answers live here, one set at a time,
// as one test runs at a time in a test program.
std::vector<SServedText>& Served() {
  static std::vector<SServedText> served;
  return served;
}

void PN_CDECL AnswerServedText(int32_t listId, int32_t index, unsigned char* countedOut, int32_t /*one*/,
                               int32_t /*flag*/) {
  if (countedOut == nullptr) return;
  for (const SServedText& entry : Served()) {
    if (entry.listId != listId || entry.index != index) continue;
    countedOut[0] = static_cast<unsigned char>(std::strlen(entry.text));
    std::memcpy(countedOut + 1, entry.text, countedOut[0]);
    return;
  }
}

}  // namespace

void ServeTexts(standin::Host& host, std::vector<SServedText> texts) {
  Served() = std::move(texts);
  host.SetService(Planora::Services::GetResourceString::kNumber, reinterpret_cast<void*>(&AnswerServedText));
}

}  // namespace pls_test
