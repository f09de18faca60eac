#pragma once
// The application object of a tool module: one is made for each message Planora sends
// the tool and destroyed at its end. Each message has an operation; what a tool keeps
// between messages travels through GetUserData and SetUserData. Most messages answer
// the result, which is 1 when the message starts.

#include <cstdint>

#include "PNFC/PluginSupport/ToolProviders.h"
#include "PNFC/Strings/TXString.h"

namespace PNFC::PluginSupport {

class PNPluginToolApp {
 public:
  PNPluginToolApp() = default;
  virtual ~PNPluginToolApp() = default;
  PNPluginToolApp(const PNPluginToolApp&) = delete;
  PNPluginToolApp& operator=(const PNPluginToolApp&) = delete;

  // Message 1; false makes the message answer -1.
  virtual bool Init() { return true; }
  // Message 2.
  virtual void Terminate() {}
  virtual intptr_t GetUserData() { return 0; }
  virtual void SetUserData(intptr_t /*data*/) {}
  // Message 115: a topic shown through Planora's help.
  virtual TXString GetHelpTopic() { return TXString(); }
  virtual void OnProperties(IToolPropertiesProvider& /*provider*/) {}
  virtual void OnToolMessage109() {}
  virtual void OnToolMessage113Kind1() {}
  virtual void OnToolMessage113Kind2() {}
  virtual void OnToolMessage113Kind3() {}
  virtual void OnToolMessage113Kind4(int16_t /*value*/, const TXString& /*text*/) {}
  virtual void OnToolMessage113Kind5(int32_t /*value*/) {}
  // Message 3; restoring when Planora rebuilds the bar of a tool it had saved. False answers -1.
  virtual bool SetupModeBar(bool /*restoring*/, IToolModeBarInitProvider& /*provider*/) { return true; }
  // Message 4; saving when Planora is about to take the bar down.
  virtual void OnToolMessage4(bool /*saving*/, IToolModeBarInitProvider& /*provider*/) {}
  virtual void OnToolMessage9() {}
  virtual void OnToolMessage10() {}
  virtual void OnToolMessage116(intptr_t /*argument*/, IToolModeBarInitProvider& /*provider*/) {}
  // Message 5: the cursor to show.
  virtual int32_t GetCursor() { return 0; }
  virtual int32_t GetStatus(IToolStatusProvider& provider) { return provider.Selector644(); }
  virtual void OnMouseDown() {}
  // Message 106; all when every step is to be undone.
  virtual void OnUndo(bool /*all*/) {}
  virtual void Draw(IToolDrawProvider& provider) = 0;
  virtual void OnToolMessage101() {}
  // Message 104: the user finished the tool's work.
  virtual void Complete() = 0;
  // Message 7: an item of the mode bar, from 0; a mode group's chosen mode, from 0, in value.
  virtual void OnModeBarEvent(int32_t /*item*/, int32_t /*value*/, int32_t /*valueHigh*/) {}
  virtual void OnToolMessage8() {}
  // Message 102; true answers 8.
  virtual bool OnToolMessage102() { return true; }
  virtual void OnToolMessage107() {}
  // Every message without an operation of its own.
  virtual int32_t HandleAction(int32_t /*message*/, intptr_t /*argument1*/, intptr_t /*argument2*/) { return 0; }

  // The mode bar of the current message.
  void SetActionData(IToolModeBarProvider* modeBar) { modeBar_ = modeBar; }
  IToolModeBarProvider* GetActionData() const { return modeBar_; }
  void SetResult(int32_t result) { result_ = result; }
  int32_t GetResult() const { return result_; }

 private:
  IToolModeBarProvider* modeBar_ = nullptr;
  int32_t result_ = 0;
};

}  // namespace PNFC::PluginSupport
