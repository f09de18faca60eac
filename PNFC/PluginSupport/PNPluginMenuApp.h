#pragma once
// The application object of a menu command: one is made for each action Planora sends
// to the module and destroyed at its end (see MenuEntry.h). Each action has an
// operation; the base does nothing and answers what Planora takes for "as usual".

#include <cstdint>

#include "PNFC/Strings/TXString.h"

namespace PNFC::PluginSupport {

class PNPluginMenuApp {
 public:
  PNPluginMenuApp() = default;
  virtual ~PNPluginMenuApp();
  PNPluginMenuApp(const PNPluginMenuApp&) = delete;
  PNPluginMenuApp& operator=(const PNPluginMenuApp&) = delete;

  virtual void Init();
  virtual void Terminate();
  // Empty: the command has no help.
  virtual TXString GetHelpTopic();
  // The user chose an item; the action data points to Planora's parameter block.
  virtual void Execute();
  // A message the command registered for (a four-character code).
  virtual void OnNotification(int32_t message);
  // Whether the item is enabled; the action data points to the item record.
  virtual bool QueryItemState();
  // The word Planora keeps for the module: handed in before each action, taken back after.
  virtual intptr_t GetUserData();
  virtual void SetUserData(intptr_t value);
  // Every action without an operation of its own; answers 0.
  virtual int32_t HandleAction(int32_t action, intptr_t argument);

  void SetActionData(intptr_t data) { actionData_ = data; }
  int32_t GetResult() const { return result_; }

  // Planora calls the module with the message action whenever the message occurs, from
  // registration until it is unregistered.
  void RegisterNotification(int32_t message);
  void UnregisterNotification(int32_t message);

 protected:
  intptr_t GetActionData() const { return actionData_; }
  // The item the user chose: the 16-bit value at byte offset 6 of Planora's parameter
  // block (the action data of do-interface); 0, no item, when there is no block.
  int16_t GetChosenItem() const;
  // What the do-interface and enable-test actions answer instead of their defaults.
  void SetResult(int32_t result) { result_ = result; }

 private:
  intptr_t actionData_ = 0;
  int32_t result_ = 0;
};

}  // namespace PNFC::PluginSupport
