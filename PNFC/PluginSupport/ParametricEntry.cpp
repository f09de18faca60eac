/*
 * Turns one parametric event into a call on a fresh application object. RunParametricEntry sets up
 * the call's frame and memory managers. DispatchParametricEvent makes the object, carries the
 * user-data word in and out, and disposes of the object. RunEvent picks the operation by event
 * number. For events whose argument is a record of 32-bit words, RunEvent forms the answer itself
 * and reads or writes the words through ReadWord and WriteWord.
 */
#include "PNFC/PluginSupport/ParametricEntry.h"

#include <cstring>

#include "PNFC/PluginSupport/CallMManagers.h"
#include "PNFC/PluginSupport/EntryApplication.h"
#include "PNFC/PluginSupport/EntryGuard.h"
#include "PNFC/PluginSupport/HostCallFrame.h"
#include "PNFC/PluginSupport/PNPluginParametricApp.h"

namespace PNFC::PluginSupport {

namespace {

// The argument records of some events are arrays of 32-bit words; the record need not
// be aligned for them, so each word is copied out (and in) byte by byte.
int32_t ReadWord(intptr_t record, int index) {
  int32_t word = 0;
  // index counts words, so index 2 reads bytes 8 to 11 of the record.
  std::memcpy(&word, reinterpret_cast<const unsigned char*>(record) + index * sizeof(int32_t), sizeof(word));
  return word;
}

void WriteWord(intptr_t record, int index, int32_t word) {
  std::memcpy(reinterpret_cast<unsigned char*>(record) + index * sizeof(int32_t), &word, sizeof(word));
}

int32_t RunEvent(PNPluginParametricApp& app, int32_t event, intptr_t argument) {
  switch (event) {
    case 1:
      return app.OnEvent1();
    case 2:
      return app.OnEvent2();
    case 3:
      return app.OnRecalculate();
    case 4:
      return app.OnEvent4();
    case 5:
      return app.OnInitProperties(argument);
    case 7:
      return app.OnEvent7();
    case 35:
      return app.OnUIButtonHit(argument);
    case 36:
    case 37:
    case 38:
    case 39:
    case 40:
    case 50:
      return app.OnEvent36To40Or50(event, argument);
    case 41:
      // With no record, or with word 2 zero, the app is never called and the answer is 0.
      // Otherwise the app's true answers kParametricAnswerTaken (-8).
      if (argument == 0 || ReadWord(argument, 2) == 0) return 0;
      return app.OnEvent41(ReadWord(argument, 2)) ? kParametricAnswerTaken : 0;
    case 43: {
      if (argument == 0) return 0;
      // For event 43 the argument is taken as the address of a TXString, into which the app's text
      // is assigned.
      TXString& text = *reinterpret_cast<TXString*>(argument);
      text = app.GetEvent43Text();
      return text.GetLength() != 0 ? kParametricAnswerTaken : 0;
    }
    case 44:
      return argument == 0 ? 0 : app.OnEvent44(argument);
    case 45:
      // Word 1 reaches the app only when it is nonzero; event 45 answers 0 either way.
      if (argument != 0 && ReadWord(argument, 1) != 0) app.OnEvent45(ReadWord(argument, 1));
      return 0;
    case 46:
      if (argument != 0) app.OnEvent46(argument);
      return 0;
    case 48:
      app.OnEvent48(argument);
      return 0;
    case 49:
      // Word 0 is the input and the app's answer is written into word 2 of the same record, while
      // the event itself answers 0.
      if (argument != 0) WriteWord(argument, 2, app.OnEvent49(ReadWord(argument, 0)));
      return 0;
    case 51:
      app.OnEvent51(argument);
      return 0;
    default:
      // Events not listed above, such as 6 or 42, reach HandleEvent with the raw argument.
      return app.HandleEvent(event, argument);
  }
}

}  // namespace

int32_t DispatchParametricEvent(ParametricAppFactory create, int32_t event, HostObjectHandle object, intptr_t argument,
                                intptr_t* userData) {
  PNPluginParametricApp* app = CreateApplication<PNPluginParametricApp>(create, object);
  // When the factory gives null, the event answers 0 and userData is not touched.
  if (app == nullptr) return 0;
  const AppDisposal<PNPluginParametricApp> disposal{app};
  return RunKeepingUserData(*app, userData, [&] { return RunEvent(*app, event, argument); });
}

int32_t RunParametricEntry(ParametricAppFactory create, int32_t event, HostObjectHandle object, intptr_t argument,
                           intptr_t* userData, HostCallback callback, const char* displayName) {
  const HostCallFrame frame(callback);
  const CallMManagers managers;
  // When the managers could not be made, nothing is dispatched, nothing is reported, and the
  // answer is 0.
  if (!managers.Made()) return 0;
  const int32_t answer = DispatchParametricEvent(create, event, object, argument, userData);
  MemoryManager::gPrimaryMManager->Report(displayName);
  return answer;
}

}  // namespace PNFC::PluginSupport
