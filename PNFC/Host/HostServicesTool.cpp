// Wrappers of the tool module's services: mode bar, pointer, feedback drawing, status.
#include "PNFC/Host/HostToolServices.h"

namespace Svc = Planora::Services;
using PNFC::Host::BoolResult;
using PNFC::Host::CallService;
using PNFC::Host::ShortResult;

// ---- Mode bar ------------------------------------------------------------------------

int32_t HostModeBarAddButton(HostCallback callback, int32_t resourceId) {
  // resourceId is passed as given. The service's 32-bit answer comes back unconverted.
  return CallService<Svc::ModeBarAddButton>(callback, resourceId);
}

// flag and value are passed through in that order.
int32_t HostSelector36(HostCallback callback, int32_t flag, int32_t value) {
  return CallService<Svc::Selector36>(callback, flag, value);
}

// All eight integers are forwarded in declaration order. The six icons are sent even when
// modeCount is smaller than six.
int32_t HostModeBarAddModeGroup(HostCallback callback, int32_t group, int32_t modeCount, int32_t icon1, int32_t icon2,
                                int32_t icon3, int32_t icon4, int32_t icon5, int32_t icon6) {
  return CallService<Svc::ModeBarAddModeGroup>(callback, group, modeCount, icon1, icon2, icon3, icon4, icon5, icon6);
}

// text is a counted string, and the wrapper does not read it.
int32_t HostSelector38(HostCallback callback, const unsigned char* text) {
  return CallService<Svc::Selector38>(callback, text);
}

// item counts from 1, as Planora numbers items.
int32_t HostModeBarSetItemState(HostCallback callback, int32_t item, int32_t state) {
  return CallService<Svc::ModeBarSetItemState>(callback, item, state);
}

// ShortResult narrows the answer to int16_t. A callback that cannot reach the service yields 0.
int16_t HostGetModeGroupValue(HostCallback callback, int32_t group) {
  return ShortResult(CallService<Svc::GetModeGroupValue>(callback, group));
}

int32_t HostSetModeGroupValue(HostCallback callback, int32_t group, int32_t mode) {
  return CallService<Svc::SetModeGroupValue>(callback, group, mode);
}

// The message is a counted string, passed by pointer only.
int32_t HostSetToolMessage(HostCallback callback, const unsigned char* text) {
  return CallService<Svc::SetToolMessage>(callback, text);
}

int32_t HostSelector1251(HostCallback callback, const unsigned char* text) {
  return CallService<Svc::Selector1251>(callback, text);
}

// item comes before text, which is the reverse of the argument order in HostSelector1251.
int32_t HostSelector1252(HostCallback callback, int32_t item, const unsigned char* text) {
  return CallService<Svc::Selector1252>(callback, item, text);
}

int32_t HostSelector1253(HostCallback callback, int32_t item, int32_t value) {
  return CallService<Svc::Selector1253>(callback, item, value);
}

// ---- The pointer -------------------------------------------------------------------------

int32_t HostGetObjectUnderCursor(HostCallback callback, Planora::HostHandle* object, int32_t* further1,
                                 int32_t* further2) {
  // The handle and both integers are written only by the service. When the callback cannot reach
  // it, they keep the caller's preset values, while the return value is 0.
  return CallService<Svc::GetObjectUnderCursor>(callback, object, further1, further2);
}

// BoolResult turns the raw answer into a bool, so an unreachable service reads as false.
bool HostSelector629(HostCallback callback) { return BoolResult(CallService<Svc::Selector629>(callback)); }

// ---- Feedback drawing --------------------------------------------------------------------

int32_t HostDrawLine(HostCallback callback, const Planora::HostPoint2D* start, const Planora::HostPoint2D* end) {
  // start and end are forwarded as pointers, and the drawing call's int32_t answer is returned as
  // is.
  return CallService<Svc::DrawLine>(callback, start, end);
}

int32_t HostSelector43(HostCallback callback, int32_t a, int32_t b) {
  return CallService<Svc::Selector43>(callback, a, b);
}

// rect is passed as a const pointer. Nothing here reads it.
int32_t HostDrawRect(HostCallback callback, const Planora::HostRect* rect) {
  return CallService<Svc::DrawRect>(callback, rect);
}

// The two angles go through as doubles, unchanged.
int32_t HostDrawArc(HostCallback callback, const Planora::HostRect* bounds, double startAngle, double sweepAngle) {
  return CallService<Svc::DrawArc>(callback, bounds, startAngle, sweepAngle);
}

int32_t HostDrawOval(HostCallback callback, const Planora::HostRect* rect) {
  return CallService<Svc::DrawOval>(callback, rect);
}

// Unlike the 2D line, the 3D form sends a fourth argument, fixed at 1 here so that callers cannot
// vary it.
int32_t HostDrawLine3D(HostCallback callback, const Planora::HostPoint3D* start, const Planora::HostPoint3D* end) {
  return CallService<Svc::DrawLine3D>(callback, start, end, int32_t{1});
}

// value is passed through untouched.
int32_t HostSelector216(HostCallback callback, int32_t value) { return CallService<Svc::Selector216>(callback, value); }

int32_t HostSelector833(HostCallback callback, int32_t value) { return CallService<Svc::Selector833>(callback, value); }

int32_t HostSelector650(HostCallback callback) { return CallService<Svc::Selector650>(callback); }

int32_t HostSelector651(HostCallback callback) { return CallService<Svc::Selector651>(callback); }

int32_t HostSelector652(HostCallback callback) { return CallService<Svc::Selector652>(callback); }

// This is the only argument-free wrapper here whose answer is narrowed to 16 bits.
int16_t HostSelector94(HostCallback callback) { return ShortResult(CallService<Svc::Selector94>(callback)); }

int32_t HostSelector98(HostCallback callback) { return CallService<Svc::Selector98>(callback); }

// context is forwarded, and ShortResult narrows the answer.
int16_t HostSelector403(HostCallback callback, int32_t context) {
  return ShortResult(CallService<Svc::Selector403>(callback, context));
}

// This takes the same context as HostSelector403, but its answer becomes a bool.
bool HostSelector408(HostCallback callback, int32_t context) {
  return BoolResult(CallService<Svc::Selector408>(callback, context));
}

// ---- Status and properties ---------------------------------------------------------------

int32_t HostSelector644(HostCallback callback) { return CallService<Svc::Selector644>(callback); }

// HostSelector644 through 649 each take only the callback and return the raw 32-bit answer.
int32_t HostSelector645(HostCallback callback) { return CallService<Svc::Selector645>(callback); }

int32_t HostSelector647(HostCallback callback) { return CallService<Svc::Selector647>(callback); }

int32_t HostSelector648(HostCallback callback) { return CallService<Svc::Selector648>(callback); }

int32_t HostSelector649(HostCallback callback) { return CallService<Svc::Selector649>(callback); }

// context, a and b are forwarded in order, and BoolResult gives the bool.
bool HostSelector870(HostCallback callback, int32_t context, int32_t a, int32_t b) {
  return BoolResult(CallService<Svc::Selector870>(callback, context, a, b));
}

// The arguments match HostSelector870, and only the service called differs.
bool HostSelector871(HostCallback callback, int32_t context, int32_t a, int32_t b) {
  return BoolResult(CallService<Svc::Selector871>(callback, context, a, b));
}
