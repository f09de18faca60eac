#pragma once
// The application object of a parametric module: one is made on the event's object for
// each event Planora sends and destroyed at its end. Each event has an operation; the
// base answers what Planora takes for "the module leaves this event to the defaults".

#include <cstdint>

#include "PNFC/Objects/PNParametricObj.h"
#include "PNFC/Strings/TXString.h"

namespace PNFC::PluginSupport {

class PNPluginParametricApp {
 public:
  explicit PNPluginParametricApp(HostObjectHandle object);
  virtual ~PNPluginParametricApp();
  PNPluginParametricApp(const PNPluginParametricApp&) = delete;
  PNPluginParametricApp& operator=(const PNPluginParametricApp&) = delete;

  virtual int32_t OnEvent1();
  virtual int32_t OnEvent2();
  // Regeneration.
  virtual int32_t OnRecalculate();
  virtual int32_t OnEvent4();
  // Set-up of the kind's property display; the argument is the ID its services take.
  virtual int32_t OnInitProperties(intptr_t argument);
  virtual int32_t OnEvent7();
  // A button of the property display; the argument is the button's number.
  virtual int32_t OnUIButtonHit(intptr_t argument);
  virtual bool OnEvent41(int32_t word);
  virtual int32_t OnEvent44(intptr_t argument);
  virtual int32_t OnEvent36To40Or50(int32_t event, intptr_t argument);
  virtual TXString GetEvent43Text();
  virtual void OnEvent45(int32_t word);
  virtual void OnEvent46(intptr_t argument);
  virtual void OnEvent48(intptr_t argument);
  virtual void OnEvent51(intptr_t argument);
  virtual int32_t OnEvent49(int32_t word);
  // Every event without an operation of its own.
  virtual int32_t HandleEvent(int32_t event, intptr_t argument);
  // The word Planora keeps for the module: handed in before each event, taken back after.
  virtual intptr_t GetUserData();
  virtual void SetUserData(intptr_t value);

  PNObjects::PNParametricObj& GetObject() { return object_; }

 private:
  PNObjects::PNParametricObj object_;
};

}  // namespace PNFC::PluginSupport
