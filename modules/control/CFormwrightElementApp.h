#pragma once
// The application object of "FormwrightControl" objects: it regenerates a control,
// sets up the kind's property display and answers its two buttons. It keeps nothing
// between events, so the user-data word always goes back as 0.

#include "PNFC/PluginSupport/PNPluginParametricApp.h"

class CFormwrightElementApp : public PNFC::PluginSupport::PNPluginParametricApp {
 public:
  explicit CFormwrightElementApp(HostObjectHandle object);
  ~CFormwrightElementApp() override;

  int32_t OnRecalculate() override;
  int32_t OnInitProperties(intptr_t argument) override;
  int32_t OnEvent7() override;
  int32_t OnUIButtonHit(intptr_t argument) override;
  intptr_t GetUserData() override;
  void SetUserData(intptr_t value) override;
};

// The module's factory for the dispatch: memory from std::malloc, null without any.
PNFC::PluginSupport::PNPluginParametricApp* CreateParametricApp(HostObjectHandle object);
