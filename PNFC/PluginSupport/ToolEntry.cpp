/*
 * Runs one tool message on a fresh PNPluginToolApp. RunToolEntry keeps the per-tool ToolBlock,
 * whose address lives in Planora's user-data word: it is made on initialise and freed on
 * terminate. DispatchToolMessage makes the app and loads it with the block's data word, a result
 * of 1 and a mode-bar provider. It then runs RunMessage under a guard and copies the data word
 * back even when the message failed. RunMessage maps message numbers to operations and chooses
 * each answer: usually the app's result, sometimes a fixed value or the operation's own return.
 */
#include "PNFC/PluginSupport/ToolEntry.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "PNFC/Host/HostServices.h"
#include "PNFC/MemoryManager/MManager.h"
#include "PNFC/PluginSupport/CDrawProvider.h"
#include "PNFC/PluginSupport/CallMManagers.h"
#include "PNFC/PluginSupport/EntryApplication.h"
#include "PNFC/PluginSupport/EntryGuard.h"
#include "PNFC/PluginSupport/HostCallFrame.h"
#include "PNFC/PluginSupport/PNPluginToolApp.h"
#include "planora/contract/ToolServices.h"

namespace PNFC::PluginSupport {

namespace Message = Planora::ToolMessage;

namespace {

// The block must be exactly the data word plus 40 bytes: 44 bytes with 4-byte pointers, 48 with
// 8-byte ones.
static_assert(sizeof(ToolBlock) == 40 + sizeof(intptr_t));

constexpr int32_t kAnswerNoApplication = 1;
constexpr int32_t kAnswerRefused = -1;
constexpr int32_t kAnswerHelpShown = 10;
constexpr int32_t kAnswerMessage102Taken = 8;
constexpr int32_t kResultBeforeMessage102 = 2;

// A topic that names no page of Planora's help still counts as answered.
bool IsPlaceholderTopic(const TXString& topic) {
  // Only the first character is checked, so a topic such as "_intro" answers as shown even when
  // Planora's help fails. An empty topic never gets here, because AnswerHelp tests the length
  // first.
  const char first = topic.GetText()[0];
  return first == '-' || first == '_' || first == '.' || first == ' ';
}

int32_t AnswerHelp(PNPluginToolApp& app) {
  const TXString topic = app.GetHelpTopic();
  // An empty topic answers 1 without asking Planora.
  if (topic.GetLength() == 0) return kAnswerNoApplication;
  if (HostShowHelp(gHostCallback, topic.GetText()) || IsPlaceholderTopic(topic)) return kAnswerHelpShown;
  return kAnswerNoApplication;
}

// The record of message 113 need not be aligned: its words are copied out byte by byte.
void RunRecordMessage(PNPluginToolApp& app, intptr_t recordAddress) {
  if (recordAddress == 0) return;
  const auto* record = reinterpret_cast<const unsigned char*>(recordAddress);
  int32_t kind = 0;
  intptr_t second = 0;
  // kind and second are copied from their offsets in HostToolRecord, byte by byte.
  std::memcpy(&kind, record + offsetof(Planora::HostToolRecord, kind), sizeof kind);
  std::memcpy(&second, record + offsetof(Planora::HostToolRecord, second), sizeof second);
  switch (kind) {
    case 1:
      app.OnToolMessage113Kind1();
      break;
    case 2:
      app.OnToolMessage113Kind2();
      break;
    case 3:
      app.OnToolMessage113Kind3();
      break;
    case 4: {
      // Kind 4's second word is the address of a payload: a 16-bit value, then the text that the
      // TXString is built from.
      if (second == 0) break;
      const auto* payload = reinterpret_cast<const unsigned char*>(second);
      int16_t value = 0;
      std::memcpy(&value, payload, sizeof value);
      app.OnToolMessage113Kind4(value, TXString(payload + sizeof value));
      break;
    }
    case 5:
      // Kind 5 passes the second word itself, cut to 32 bits.
      app.OnToolMessage113Kind5(static_cast<int32_t>(second));
      break;
    default:
      break;
  }
}

int32_t RunMessage(PNPluginToolApp& app, int32_t message, intptr_t argument1, intptr_t argument2) {
  // Set-up, save and undo read argument1 == 1 as their flag; any other value counts as false.
  const bool argumentIsOne = argument1 == 1;
  switch (message) {
    case Message::kInitialise:
      // A true Init answers the result, which is 1 unless Init set another; false answers -1.
      return app.Init() ? app.GetResult() : kAnswerRefused;
    case Message::kTerminate:
      app.Terminate();
      return 1;
    case Message::kSetUpModeBar: {
      CModeBarInitProvider provider;
      return app.SetupModeBar(argumentIsOne, provider) ? app.GetResult() : kAnswerRefused;
    }
    case Message::kSaveModeBar: {
      CModeBarInitProvider provider;
      app.OnToolMessage4(argumentIsOne, provider);
      return app.GetResult();
    }
    case Message::kCursor:
      return app.GetCursor();
    case Message::kModeBarEvent: {
      // Planora counts items and values from 1; a value carries a second number in its top byte.
      const int32_t item = std::max(static_cast<int32_t>(argument1) - 1, 0);
      const int32_t value = std::max(static_cast<int32_t>(argument2) - 1, 0);
      // Example: argument2 0x02000003 gives value 0x02000002, so the mode is 2 and the top byte is
      // 2. An argument of 0 gives 0, not -1, because of the max.
      app.OnModeBarEvent(item, value & 0xFFFF, value >> 24);
      return app.GetResult();
    }
    case 8:
      app.OnToolMessage8();
      return app.GetResult();
    case 9:
      app.OnToolMessage9();
      return app.GetResult();
    case 10:
      app.OnToolMessage10();
      return app.GetResult();
    case Message::kMouseDown:
      app.OnMouseDown();
      return app.GetResult();
    case 101:
      app.OnToolMessage101();
      return app.GetResult();
    case 102:
      // The result is preset to 2, so an operation that returns false without setting a result
      // answers 2; true always answers 8.
      app.SetResult(kResultBeforeMessage102);
      return app.OnToolMessage102() ? kAnswerMessage102Taken : app.GetResult();
    case Message::kDraw: {
      CDrawProvider provider;
      app.Draw(provider);
      return app.GetResult();
    }
    case Message::kComplete:
      app.Complete();
      return app.GetResult();
    case Message::kStatus: {
      CStatusProvider provider;
      // Status answers what GetStatus returns, not the result. By default that is Selector644's
      // answer.
      return app.GetStatus(provider);
    }
    case Message::kUndo:
      app.OnUndo(argumentIsOne);
      return app.GetResult();
    case 107:
      app.OnToolMessage107();
      // Message 107, like terminate and 116, answers 1 whatever result the app set.
      return 1;
    case Message::kProperties: {
      // argument1 becomes the provider's context, which is passed to Selector870 and Selector871.
      CToolPropertiesProvider provider(static_cast<int32_t>(argument1));
      app.OnProperties(provider);
      return app.GetResult();
    }
    case 109:
      app.OnToolMessage109();
      return app.GetResult();
    case Message::kRecord:
      RunRecordMessage(app, argument1);
      return app.GetResult();
    case Message::kHelp:
      return AnswerHelp(app);
    case 116: {
      CModeBarInitProvider provider;
      app.OnToolMessage116(argument1, provider);
      return 1;
    }
    default:
      return app.HandleAction(message, argument1, argument2);
  }
}

// What a message answers when its work raised: what it answers when the tool refuses
// it, for the messages that can be refused, and otherwise the answer of a message
// the tool leaves alone.
int32_t AnswerOnFailure(int32_t message) {
  // Initialise and set-up answer -1 when their work raised; every other message answers 0.
  return message == Message::kInitialise || message == Message::kSetUpModeBar ? kAnswerRefused : 0;
}

}  // namespace

int32_t DispatchToolMessage(ToolAppFactory create, int32_t message, intptr_t argument1, intptr_t argument2,
                            ToolBlock& block) {
  PNPluginToolApp* app = CreateApplication<PNPluginToolApp>(create);
  // Without an app the message answers 1 and the block is left unchanged.
  if (app == nullptr) return kAnswerNoApplication;
  const AppDisposal<PNPluginToolApp> disposal{app};
  CModeBarProvider modeBar;
  int32_t answer = RunGuarded(
      [&] {
        app->SetUserData(block.applicationData);
        // Each message starts with result 1, so an operation that never calls SetResult answers 1.
        app->SetResult(1);
        app->SetActionData(&modeBar);
        return RunMessage(*app, message, argument1, argument2);
      },
      AnswerOnFailure(message));
  // Taken back whatever happened, so that what the tool keeps is neither lost nor leaked.
  RunGuarded(
      [&] {
        // The data word is copied back under its own guard, so a failure in the message does not
        // skip it.
        block.applicationData = app->GetUserData();
        return 0;
      },
      0);
  // modeBar was declared after disposal, so it is destroyed before the app. The pointer is cleared
  // first so the app never holds the address of a gone provider.
  app->SetActionData(nullptr);
  return answer;
}

namespace {

using PNFC::MemoryManager::gPrimaryMManager;
using PNFC::MemoryManager::gSecondaryMManager;

ToolBlock* NewToolBlock() {
  // The block comes from the secondary manager, and it is given back only through that manager's
  // Free, on terminate and on a repeated initialise.
  void* memory = gSecondaryMManager->Allocate(sizeof(ToolBlock), "MainEntry_Tool", 59);
  if (memory == nullptr) return nullptr;
  // Zeroing makes a new tool's application data word start at 0.
  std::memset(memory, 0, sizeof(ToolBlock));
  return static_cast<ToolBlock*>(memory);
}

}  // namespace

int32_t RunToolEntry(ToolAppFactory create, int32_t message, intptr_t argument1, intptr_t argument2, intptr_t* userData,
                     HostCallback callback, const char* displayName) {
  const HostCallFrame frame(callback);
  const CallMManagers managers;
  // A null userData leaves no place to keep the block, so the call runs nothing, reports nothing,
  // and answers 0.
  if (!managers.Made() || userData == nullptr) return 0;
  int32_t answer = 0;
  auto* block = reinterpret_cast<ToolBlock*>(*userData);
  if (message == Message::kInitialise) {
    // An initialise while a block is held would orphan the tool's data: the old
    // tool is terminated first, so that the new one starts afresh and nothing leaks.
    if (block != nullptr) {
      // The old tool's terminate answer is ignored; only the new initialise's answer is returned.
      DispatchToolMessage(create, Message::kTerminate, 0, 0, *block);
      gSecondaryMManager->Free(block);
    }
    block = NewToolBlock();
  }
  // If the allocation failed, the initialise is not dispatched: the answer stays 0 and the
  // user-data word becomes 0.
  if (block != nullptr) answer = DispatchToolMessage(create, message, argument1, argument2, *block);
  // The block is freed after terminate is dispatched, and 0 is written back to the user-data word.
  if (message == Message::kTerminate && block != nullptr) {
    gSecondaryMManager->Free(block);
    block = nullptr;
  }
  *userData = reinterpret_cast<intptr_t>(block);
  gPrimaryMManager->Report(displayName);
  return answer;
}

}  // namespace PNFC::PluginSupport
