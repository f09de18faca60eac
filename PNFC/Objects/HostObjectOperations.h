#pragma once
// The IHostServices operations that the object wrappers call. Each one does nothing
// and answers 0 (or leaves its outputs as the caller preset them) when there is no
// IHostServices interface for the current call, or Planora's table lacks the operation.

#include <cstdint>

#include "PNFC/Records/RecordTypes.h"
#include "planora/contract/Records.h"

namespace PNFC::PNObjects {

int16_t GetObjectType(HostObjectHandle object);            // 1340
HostObjectHandle GetObjectLayer(HostObjectHandle object);  // 976

void GetObjectBox(HostObjectHandle object, Planora::HostRect& out);                                  // 122
void SetObjectBox(HostObjectHandle object, const Planora::HostRect& box);                            // 169
void RotateObjectAbout(HostObjectHandle& object, const Planora::HostPoint2D& centre, double angle);  // 795
void OffsetArc(HostObjectHandle arc, double dx, double dy);                                          // 789
void GetObjectOrigin(HostObjectHandle object, Planora::HostPoint2D& out);                            // 118
void SetObjectOrigin(HostObjectHandle object, const Planora::HostPoint2D& origin);                   // 168
void RotateObjectBy(HostObjectHandle object, double angle);                                          // 870
// A copy of the object, its records and members included; 0 when Planora cannot copy it.
HostObjectHandle CopyObject(HostObjectHandle object);  // 738
// Puts the object into the layer, after the layer's last member.
void PutIntoLayer(HostObjectHandle object, HostObjectHandle layer);  // 963
// Afterwards the object's placement is exactly the matrix.
void PlaceByMatrix(HostObjectHandle object, const Planora::HostMatrix& matrix);               // 163
HostObjectHandle FirstMemberOf(HostObjectHandle group);                                       // 967
HostObjectHandle NextMemberOf(HostObjectHandle member);                                       // 975
int16_t Get3DVertexCount(HostObjectHandle object);                                            // 102
void Get3DVertex(HostObjectHandle object, int32_t index, Planora::HostPoint3D& out);          // 107
void Set3DVertex(HostObjectHandle object, int32_t index, const Planora::HostPoint3D& point);  // 157

// Four colour indices, read and written together.
void GetObjectColors(HostObjectHandle object, uint16_t (&indices)[4]);        // 186
void SetObjectColors(HostObjectHandle object, const uint16_t (&indices)[4]);  // 212
void GetDefaultColors(uint16_t (&indices)[4]);                                // 30
void SetDefaultColors(const uint16_t (&indices)[4]);                          // 66
void SetObjectFillPattern(HostObjectHandle object, int32_t pattern);          // 219
void SetDefaultFillPattern(int32_t pattern);                                  // 69
void SetObjectPenPattern(HostObjectHandle object, int32_t pattern);           // 230
void SetDefaultPenPattern(int32_t pattern);                                   // 75

// A service of a tool's mode bar that Planora offers in this table; its answer.
int32_t ServicesSlot1291(int32_t value);  // 1291

}  // namespace PNFC::PNObjects
