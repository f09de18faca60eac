/*
 * Declarations of the wrappers that HostServicesTool.cpp defines, grouped under the same four
 * headings. Each takes the callback first and hands the rest of its arguments, in the same order,
 * to a single service. The int16_t and bool returns are narrowed from the service's raw answer by
 * ShortResult and BoolResult. The int32_t returns pass that answer back unchanged.
 */
#pragma once
// Wrappers of the services that only a tool module calls (planora/contract/ToolServices.h),
// by the rule of HostServices.h: the callback first, 0 or false when Planora lacks the
// service, outputs left as preset, gHostCallback unchanged. Items and groups are
// Planora's, counting from 1; texts are counted strings.

#include <cstdint>

#include "PNFC/Host/HostCallback.h"
#include "planora/contract/Records.h"
#include "planora/contract/ToolServices.h"

// ---- Mode bar ------------------------------------------------------------------------

int32_t HostModeBarAddButton(HostCallback callback, int32_t resourceId);
int32_t HostSelector36(HostCallback callback, int32_t flag, int32_t value);
// All six icon values are passed every time, whatever modeCount is. The wrapper does not compare
// them with modeCount.
int32_t HostModeBarAddModeGroup(HostCallback callback, int32_t group, int32_t modeCount, int32_t icon1, int32_t icon2,
                                int32_t icon3, int32_t icon4, int32_t icon5, int32_t icon6);
// text is a counted string, handed over as given.
int32_t HostSelector38(HostCallback callback, const unsigned char* text);
int32_t HostModeBarSetItemState(HostCallback callback, int32_t item, int32_t state);
// The 16-bit answer comes from ShortResult. A callback that cannot reach the service gives 0.
int16_t HostGetModeGroupValue(HostCallback callback, int32_t group);
int32_t HostSetModeGroupValue(HostCallback callback, int32_t group, int32_t mode);
int32_t HostSetToolMessage(HostCallback callback, const unsigned char* text);
int32_t HostSelector1251(HostCallback callback, const unsigned char* text);
int32_t HostSelector1252(HostCallback callback, int32_t item, const unsigned char* text);
int32_t HostSelector1253(HostCallback callback, int32_t item, int32_t value);

// ---- The pointer -------------------------------------------------------------------------

int32_t HostGetObjectUnderCursor(HostCallback callback, Planora::HostHandle* object, int32_t* further1,
                                 int32_t* further2);
bool HostSelector629(HostCallback callback);

// ---- Feedback drawing --------------------------------------------------------------------

int32_t HostDrawLine(HostCallback callback, const Planora::HostPoint2D* start, const Planora::HostPoint2D* end);
// a and b are passed through untouched, in that order.
int32_t HostSelector43(HostCallback callback, int32_t a, int32_t b);
int32_t HostDrawRect(HostCallback callback, const Planora::HostRect* rect);
int32_t HostDrawArc(HostCallback callback, const Planora::HostRect* bounds, double startAngle, double sweepAngle);
int32_t HostDrawOval(HostCallback callback, const Planora::HostRect* rect);
// Appends Planora's constant 1.
int32_t HostDrawLine3D(HostCallback callback, const Planora::HostPoint3D* start, const Planora::HostPoint3D* end);
int32_t HostSelector216(HostCallback callback, int32_t value);
int32_t HostSelector833(HostCallback callback, int32_t value);
int32_t HostSelector650(HostCallback callback);
int32_t HostSelector651(HostCallback callback);
// HostSelector650, 651 and 652 take only the callback and return the raw answer.
int32_t HostSelector652(HostCallback callback);
int16_t HostSelector94(HostCallback callback);
int32_t HostSelector98(HostCallback callback);
// context is the same int32_t that HostSelector408 takes. Here the answer is narrowed to 16 bits.
int16_t HostSelector403(HostCallback callback, int32_t context);
bool HostSelector408(HostCallback callback, int32_t context);

// ---- Status and properties ---------------------------------------------------------------

int32_t HostSelector644(HostCallback callback);
int32_t HostSelector645(HostCallback callback);
int32_t HostSelector647(HostCallback callback);
int32_t HostSelector648(HostCallback callback);
int32_t HostSelector649(HostCallback callback);
// Same arguments and return type as HostSelector871. The two wrappers differ only in which service
// they call.
bool HostSelector870(HostCallback callback, int32_t context, int32_t a, int32_t b);
bool HostSelector871(HostCallback callback, int32_t context, int32_t a, int32_t b);
