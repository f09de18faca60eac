#pragma once
// The drawing's services (numbered services and IHostServices operations), one file
// per area: objects, names, lists and selection (DrawingObjects.cpp); placement and
// shapes (DrawingGeometry.cpp); records, data blocks and parametric objects
// (DrawingRecords.cpp); colours and patterns (DrawingAttributes.cpp).

#include <cstdint>

#include "planora/contract/CallingConventions.h"
#include "planora/contract/Interfaces.h"
#include "planora/contract/Records.h"

namespace standin {

class Host;

// A new drawing for the host: one layer, "Layer 1", and the host's parametric kinds
// laid out for the major version the host reports.
void ResetDrawing(Host& host);

// Installs services 0, 7, 8, 29, 77, 79, 81, 108, 109, 111, 112, 113, 137, 153, 171,
// 174, 176, 201, 203 (objects); 12, 15, 17, 20, 68, 72, 85, 120, 121, 151, 152, 156,
// 190, 224, 225, 265, 297, 298, 315-318 (geometry); 87, 127, 128, 131, 133, 136, 371, 372,
// 771, 772, 835, 1097 (records and parametric objects); 322, 323 (colours).
void InstallDrawingServices(Host& host);

// Service 326 with code 1000: the base elevation of the layer whose handle is the
// input (the handle itself), stored as a double where output points. False, and
// nothing stored, for anything that is not a layer.
bool ServeLayerElevation(void* input, void* output);

// IHostServices operations, set in the table by slot.
int16_t PN_STDCALL ServeObjectType(Planora::IHostServices* self, Planora::HostHandle object);  // 1340
void PN_STDCALL ServeGetObjectColors(Planora::IHostServices* self, Planora::HostHandle object,
                                     uint16_t* fourIndices);  // 186
void PN_STDCALL ServeSetObjectColors(Planora::IHostServices* self, Planora::HostHandle object, uint32_t indices01,
                                     uint32_t indices23);                                                     // 212
void PN_STDCALL ServeGetDefaultColors(Planora::IHostServices* self, uint16_t* fourIndices);                   // 30
void PN_STDCALL ServeSetDefaultColors(Planora::IHostServices* self, uint32_t indices01, uint32_t indices23);  // 66
void PN_STDCALL ServeSetObjectFillPattern(Planora::IHostServices* self, Planora::HostHandle object,
                                          int32_t pattern);                                 // 219
void PN_STDCALL ServeSetDefaultFillPattern(Planora::IHostServices* self, int32_t pattern);  // 69
void PN_STDCALL ServeSetObjectPenPattern(Planora::IHostServices* self, Planora::HostHandle object,
                                         int32_t pattern);                                                       // 230
void PN_STDCALL ServeSetDefaultPenPattern(Planora::IHostServices* self, int32_t pattern);                        // 75
void PN_STDCALL ServeSetObjectSelection(Planora::IHostServices* self, Planora::HostHandle object, bool select);  // 245
void PN_STDCALL ServeClearSelection(Planora::IHostServices* self);                                               // 620
void PN_STDCALL ServeRunCommandByName(Planora::IHostServices* self, const unsigned char* countedName,
                                      int32_t zero);  // 1009

}  // namespace standin
