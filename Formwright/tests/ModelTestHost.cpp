#include "Formwright/tests/ModelTestHost.h"

#include <cstring>

#include "PNFC/Host/HostCallback.h"
#include "PNFC/Host/HostInterfaces.h"
#include "PNFC/Tools/ByteOrder.h"
#include "planora/contract/Services.h"

namespace model_test {

namespace {

namespace Svc = Planora::Services;

// Every question returns this. AnswerQuestionsWith sets it, and SetUp puts it back to 0.
int32_t gQuestionAnswer = 0;

// A counted text has its length in the first byte and the characters after it, so {3,'a','b','c'}
// gives "abc". Null gives an empty string.
std::string FromCounted(const unsigned char* counted) {
  return counted == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(counted + 1), counted[0]);
}

void PN_CDECL RecordCritical(const unsigned char* text, const unsigned char* advice) {
  ShownAlerts().push_back({"critical", FromCounted(text), FromCounted(advice)});
}

int32_t PN_CDECL RecordQuestion(const unsigned char* text, const unsigned char* advice, int32_t /*defaultButton*/,
                                const unsigned char* /*okText*/, const unsigned char* /*cancelText*/,
                                const unsigned char* /*customTextA*/, const unsigned char* /*customTextB*/,
                                const unsigned char* /*emptyA*/, const unsigned char* /*emptyB*/,
                                const unsigned char* /*emptyC*/) {
  ShownAlerts().push_back({"question", FromCounted(text), FromCounted(advice)});
  return gQuestionAnswer;
}

// Only entries 35 and 38 of list 12000 are answered. For any other entry, or a null buffer, the
// buffer is left untouched.
void PN_CDECL ServeDefaultTexts(int32_t listId, int32_t index, unsigned char* countedOut, int32_t /*one*/,
                                int32_t /*flag*/) {
  const char* text = nullptr;
  if (listId == 12000 && index == 35) text = kDefaultControlName;
  if (listId == 12000 && index == 38) text = kDefaultDialogTitle;
  if (text == nullptr || countedOut == nullptr) return;
  countedOut[0] = static_cast<unsigned char>(std::strlen(text));
  std::memcpy(countedOut + 1, text, countedOut[0]);
}

template <class Service>
void Install(standin::Host& host, typename Service::Fn function) {
  host.SetService(Service::kNumber, reinterpret_cast<void*>(function));
}

}  // namespace

std::string Str(const TXString& text) {
  return std::string(text.GetText(), static_cast<std::size_t>(text.GetLength()));
}

std::vector<ShownAlert>& ShownAlerts() {
  static std::vector<ShownAlert> shown;
  return shown;
}

void AnswerQuestionsWith(int32_t planoraAnswer) { gQuestionAnswer = planoraAnswer; }

void ModelTest::SetUp() {
  // These tests look at the services the code called.
  host_.Recorder().Start();
  SetHostCallback(host_.Callback());
  // The interface entry comes from the callback set just before, and the services query needs
  // both, so these three steps keep this order.
  HostFetchInterfaceEntry(gHostCallback);
  ASSERT_EQ(QueryHostInterface(&Planora::IID_IHostServices, reinterpret_cast<void**>(&gHostServices)), 0);
  PNFC::Tools::SetByteOrderMode(PNFC::Tools::kByteOrderUndecided);
  ShownAlerts().clear();
  gQuestionAnswer = 0;
  Install<Svc::AlertCritical>(host_, &RecordCritical);
  Install<Svc::AlertQuestion>(host_, &RecordQuestion);
  Install<Svc::GetResourceString>(host_, &ServeDefaultTexts);
}

// Undoes SetUp in reverse. The ledger is checked before the callback is cleared.
void ModelTest::TearDown() {
  ReleaseHostInterface(gHostServices);
  gHostServices = nullptr;
  gHostInterfaceEntry = nullptr;
  EXPECT_THAT(host_.LedgerProblems(), ::testing::IsEmpty());
  gHostCallback = nullptr;
}

}  // namespace model_test
