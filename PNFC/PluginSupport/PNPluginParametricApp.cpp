/*
 * Default event operations of a parametric module's application object. Most answer 0, but
 * OnEvent4 answers kAnswerNotHandled (-3). OnEvent41's false and GetEvent43Text's empty text make
 * the dispatch in ParametricEntry.cpp answer 0 for those events. The void operations leave the
 * answer to that dispatch. The handle given at construction is wrapped in a PNParametricObj held
 * by value, so GetObject reaches the event's object for the whole life of the application object.
 */
#include "PNFC/PluginSupport/PNPluginParametricApp.h"

namespace PNFC::PluginSupport {

namespace {
// Planora's answer for "the module does not handle this event".
constexpr int32_t kAnswerNotHandled = -3;
}  // namespace

// The wrapper is a member, so it lives exactly as long as this application object.
PNPluginParametricApp::PNPluginParametricApp(HostObjectHandle object) : object_(object) {}

PNPluginParametricApp::~PNPluginParametricApp() = default;

int32_t PNPluginParametricApp::OnEvent1() { return 0; }
int32_t PNPluginParametricApp::OnEvent2() { return 0; }
int32_t PNPluginParametricApp::OnRecalculate() { return 0; }
// Unlike the other events, event 4 defaults to "not handled" rather than 0.
int32_t PNPluginParametricApp::OnEvent4() { return kAnswerNotHandled; }
int32_t PNPluginParametricApp::OnInitProperties(intptr_t /*argument*/) { return 0; }
int32_t PNPluginParametricApp::OnEvent7() { return 0; }
int32_t PNPluginParametricApp::OnUIButtonHit(intptr_t /*argument*/) { return 0; }
// False makes event 41 answer 0 instead of kParametricAnswerTaken.
bool PNPluginParametricApp::OnEvent41(int32_t /*word*/) { return false; }
int32_t PNPluginParametricApp::OnEvent44(intptr_t /*argument*/) { return 0; }
int32_t PNPluginParametricApp::OnEvent36To40Or50(int32_t /*event*/, intptr_t /*argument*/) { return 0; }
// An empty text makes event 43 answer 0.
TXString PNPluginParametricApp::GetEvent43Text() { return TXString(); }
void PNPluginParametricApp::OnEvent45(int32_t /*word*/) {}
void PNPluginParametricApp::OnEvent46(intptr_t /*argument*/) {}
void PNPluginParametricApp::OnEvent48(intptr_t /*argument*/) {}
void PNPluginParametricApp::OnEvent51(intptr_t /*argument*/) {}
int32_t PNPluginParametricApp::OnEvent49(int32_t /*word*/) { return 0; }
int32_t PNPluginParametricApp::HandleEvent(int32_t /*event*/, intptr_t /*argument*/) { return 0; }
intptr_t PNPluginParametricApp::GetUserData() { return 0; }
void PNPluginParametricApp::SetUserData(intptr_t /*value*/) {}

}  // namespace PNFC::PluginSupport
