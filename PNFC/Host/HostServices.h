/*
 * Declares the framework's typed wrappers of Planora's numbered services, grouped by area:
 * preferences, objects and geometry, records, memory, formatting, dialog layouts and items, list
 * browsers, alerts, module messages and library routines. Each declaration fixes the C++ types a
 * caller passes, so no caller builds a service's argument list itself. The wrappers defined in
 * HostServices.cpp forward to PNFC::Host::CallService and narrow the raw answer: bool results
 * through BoolResult's low byte, int16_t results through ShortResult's low 16 bits. Handles,
 * dialog numbers and item numbers are passed through as given.
 */
#pragma once
// One wrapper per numbered Planora service, named Host followed by the service's
// role. Every wrapper takes the callback first (callers pass gHostCallback) and
// follows the rule of PNFC::Host::CallService: 0, false or null when Planora lacks
// the service, otherwise the service's own result, gHostCallback unchanged.
// Counted strings are byte arrays whose byte 0 is the length; counted outputs are
// 256-byte buffers that the caller presets. Outputs are left as preset when Planora
// lacks the service. The widths are those of planora/contract/Services.h; a bool
// argument crosses as the word 0 or 1, and the wrappers append the trailing
// constants themselves.

#include <cstdint>

#include "PNFC/Host/HostCallback.h"
#include "planora/contract/Records.h"
#include "planora/contract/Services.h"

// ---- Preferences and settings ----------------------------------------------------

bool HostGetPreference(HostCallback callback, int32_t preference, void* out);
// The value goes by address; the answer tells success only through its low byte.
bool HostSetPreference(HostCallback callback, int32_t preference, const void* value);
bool HostGetSavedSetting(HostCallback callback, const unsigned char* category, const unsigned char* key,
                         unsigned char* countedOut);
// Returns nothing, so a caller cannot tell a stored setting from a missing service.
void HostSetSavedSetting(HostCallback callback, const unsigned char* category, const unsigned char* key,
                         const unsigned char* value);
// Six single-byte outputs, one per pointer.
void HostGetVersion(HostCallback callback, uint8_t* first, uint8_t* major, uint8_t* minor, uint8_t* maintenance,
                    uint8_t* fifth, uint8_t* sixth);

// ---- Objects, geometry and layers --------------------------------------------------

bool HostGetObjectBounds(HostCallback callback, Planora::HostHandle object, Planora::HostRect* out);
// Returns nothing; read the bounds back with HostGetObjectBounds to see what was applied.
void HostSetObjectBounds(HostCallback callback, Planora::HostHandle object, const Planora::HostRect* bounds);
void HostGetEntityMatrix(HostCallback callback, Planora::HostHandle object, Planora::HostMatrix* out);
void HostSetEntityMatrix(HostCallback callback, Planora::HostHandle object, const Planora::HostMatrix* matrix);
void HostMoveObject(HostCallback callback, Planora::HostHandle object, double dx, double dy);
void HostMoveObject3D(HostCallback callback, Planora::HostHandle object, double dx, double dy, double dz);
// The object goes in by address, not by value like its neighbours, so pass the address of a live
// handle variable.
void HostRotateObject(HostCallback callback, Planora::HostHandle* object, const Planora::HostPoint2D* centre,
                      double angle);
void HostAddVertex(HostCallback callback, Planora::HostHandle polygon, const Planora::HostPoint2D* point, int32_t kind,
                   double radius, int32_t flag);
// The count is 16 bits, and a missing service also gives 0, which a caller cannot tell from a
// polygon without vertices.
int16_t HostGetVertexCount(HostCallback callback, Planora::HostHandle polygon);
void HostGetVertex(HostCallback callback, Planora::HostHandle polygon, int32_t index, Planora::HostPoint2D* point,
                   int32_t* kind, double* radius);
void HostSetVertex(HostCallback callback, Planora::HostHandle polygon, int32_t index, const Planora::HostPoint2D* point,
                   int32_t kind, double radius, int32_t flag);
void HostSetPolygonClosed(HostCallback callback, Planora::HostHandle polygon, bool closed);
// Five outputs filled in one call: two angles, the centre and two radii.
void HostGetArcData(HostCallback callback, Planora::HostHandle arc, double* start, double* sweep,
                    Planora::HostPoint2D* centre, double* horizontalRadius, double* verticalRadius);
void HostSetArcAngles(HostCallback callback, Planora::HostHandle arc, double start, double sweep);
void HostGetLineEndpoints(HostCallback callback, Planora::HostHandle line, Planora::HostPoint2D* start,
                          Planora::HostPoint2D* end);
void HostSetLineEndpoints(HostCallback callback, Planora::HostHandle object, const Planora::HostPoint2D* start,
                          const Planora::HostPoint2D* end);
void HostGetLocusPoint(HostCallback callback, Planora::HostHandle locus, Planora::HostPoint2D* out);
void HostSetLocusPoint(HostCallback callback, Planora::HostHandle locus, const Planora::HostPoint2D* point);
void HostGetLocus3DPoint(HostCallback callback, Planora::HostHandle locus, Planora::HostPoint3D* out);
void HostSetLocus3DPoint(HostCallback callback, Planora::HostHandle locus, const Planora::HostPoint3D* point);
// Callers must check the new handle before using it, since a missing service gives a zero handle.
Planora::HostHandle HostCreateArc(HostCallback callback, const Planora::HostRect* bounds, double start, double sweep);
Planora::HostHandle HostCreateLine(HostCallback callback, const Planora::HostPoint2D* start,
                                   const Planora::HostPoint2D* end);
Planora::HostHandle HostCreatePolygon(HostCallback callback);
// integerZero and realZero are passed exactly as the caller gives them.
Planora::HostHandle HostCreateText(HostCallback callback, const unsigned char* text,
                                   const Planora::HostPoint2D* location, int32_t integerZero, double realZero);
Planora::HostHandle HostCreateParametric(HostCallback callback, const unsigned char* kindName,
                                         const Planora::HostPoint2D* location, double angle);
void HostSelector372(HostCallback callback, const unsigned char* kindName, int32_t zero);
void HostGetObjectName(HostCallback callback, Planora::HostHandle object, unsigned char* countedOut);
void HostSetObjectName(HostCallback callback, Planora::HostHandle object, const unsigned char* name);
// The name is a counted string; a zero handle comes back when the service is missing.
Planora::HostHandle HostGetObjectByName(HostCallback callback, const unsigned char* name);
void HostSetObjectSelected(HostCallback callback, Planora::HostHandle object, bool selected);
void HostDeselectAll(HostCallback callback);
// Read from the low byte of the answer, so false also when the service is missing.
bool HostIsObjectSelected(HostCallback callback, Planora::HostHandle object);
Planora::HostHandle HostFirstSelectedObject(HostCallback callback);
void HostSelector87(HostCallback callback, Planora::HostHandle object, int32_t flag);
void HostDeleteObject(HostCallback callback, Planora::HostHandle object, int32_t flag);
void HostMoveObjectToLayer(HostCallback callback, Planora::HostHandle object, Planora::HostHandle layer);
void HostReorderObject(HostCallback callback, Planora::HostHandle object, Planora::HostHandle reference);
Planora::HostHandle HostFirstMemberObject(HostCallback callback, Planora::HostHandle container);
Planora::HostHandle HostNextObject(HostCallback callback, Planora::HostHandle object);
Planora::HostHandle HostGetParent(HostCallback callback, Planora::HostHandle object);
Planora::HostHandle HostGetAuxOwner(HostCallback callback, Planora::HostHandle object);
Planora::HostHandle HostFindObjectOfType(HostCallback callback, Planora::HostHandle start, int32_t type);
Planora::HostHandle HostGetActiveLayer(HostCallback callback);
void HostResetObject(HostCallback callback, Planora::HostHandle object);
// visible crosses as a word, 0 or 1.
void HostSetParameterVisible(HostCallback callback, Planora::HostHandle object, int32_t parameterIndex, bool visible);
void HostSetParameterEnabled(HostCallback callback, Planora::HostHandle object, int32_t parameterIndex, bool enabled);
bool HostSetParameterFlag(HostCallback callback, Planora::HostHandle object, int32_t parameterIndex, bool flag);
// Keyed by an integer object id rather than a handle, unlike the object wrappers above.
bool HostSetObjectProperty(HostCallback callback, int32_t objectId, int32_t property, int32_t value);
bool HostSelector872(HostCallback callback, int32_t objectId, int32_t property, int32_t value);
int32_t HostSelector896(HostCallback callback, int32_t objectId);
int32_t HostSetObjectPropertyString(HostCallback callback, int32_t objectId, int32_t property, int32_t entryIndex,
                                    const unsigned char* text, int32_t flag);
// The value travels in a HostVariableBlock passed by address, and the raw 32-bit answer is
// returned unchanged.
int32_t HostSetObjectVariable(HostCallback callback, Planora::HostHandle object, int32_t variable,
                              Planora::Services::HostVariableBlock* value);
int16_t HostSelector305(HostCallback callback, Planora::HostHandle object);
Planora::HostHandle HostSelector344(HostCallback callback, Planora::HostHandle object, int32_t zero);
// The generic coded entry: HostFetchInterfaceEntry calls it with code 499, no input and the
// address of gHostInterfaceEntry as output, and ignores the bool it answers.
bool HostCallService(HostCallback callback, int32_t code, void* input, void* output);
void HostEnableUpdates(HostCallback callback, bool enable);
// The area is passed as a non-const pointer.
void HostInvalidateRect(HostCallback callback, Planora::HostRect* area);
void HostRedrawRect(HostCallback callback, Planora::HostRect* area);
void HostUpdateRect(HostCallback callback, Planora::HostRect* area, int32_t flag);

// ---- Records and auxiliary data ----------------------------------------------------

Planora::HostHandle HostGetRecordFormat(HostCallback callback, Planora::HostHandle record);
Planora::HostHandle HostFindAuxObject(HostCallback callback, Planora::HostHandle object, int32_t type);
Planora::HostHandle HostFindAuxData(HostCallback callback, Planora::HostHandle object, uint32_t tag);
Planora::HostHandle HostNewAuxData(HostCallback callback, Planora::HostHandle owner, uint32_t tag, int32_t size);
void HostDeleteAuxData(HostCallback callback, Planora::HostHandle data, Planora::HostHandle owner);
// Rows and columns come back as 16-bit values through separate pointers.
void HostGetTableSize(HostCallback callback, Planora::HostHandle table, int16_t* rows, int16_t* columns);
void HostGetTableCellText(HostCallback callback, Planora::HostHandle table, const Planora::HostTableCell* cell,
                          unsigned char* countedOut);

// ---- Memory, handles and resources -------------------------------------------------

void* HostAllocateMemory(HostCallback callback, uint32_t size);
// With no service the block is neither freed nor reported.
void HostFreeMemory(HostCallback callback, void* block);
// The size is a signed 32-bit count, unlike HostAllocateMemory's unsigned one.
Planora::HostMemoryHandle HostNewHandle(HostCallback callback, int32_t size);
void HostDisposeHandle(HostCallback callback, Planora::HostMemoryHandle handle);
void HostGetHandleSize(HostCallback callback, Planora::HostMemoryHandle handle, int32_t* size);
bool HostSetHandleSize(HostCallback callback, Planora::HostMemoryHandle handle, int32_t size);
void HostResizeHandle(HostCallback callback, Planora::HostMemoryHandle handle, int32_t size);
// Lock and unlock reach the same service, told apart by a trailing 1 or 0.
void HostLockHandle(HostCallback callback, Planora::HostMemoryHandle handle);
void HostUnlockHandle(HostCallback callback, Planora::HostMemoryHandle handle);
Planora::HostMemoryHandle HostGetResource(HostCallback callback, uint32_t type, int32_t resourceId, int32_t flag);
void HostReleaseResource(HostCallback callback, Planora::HostMemoryHandle handle);
// one and flag are passed through unchanged.
void HostGetResourceString(HostCallback callback, int32_t listId, int32_t index, unsigned char* countedOut, int32_t one,
                           int32_t flag);

// ---- Numbers, strings and colours ----------------------------------------------------

void HostFormatLength(HostCallback callback, double value, unsigned char* countedOut);
// The parsed length comes back through out; the bool tells whether it was parsed.
bool HostParseLength(HostCallback callback, const unsigned char* text, double* out);
void HostFormatAngle(HostCallback callback, double value, unsigned char* countedOut);
bool HostParseAngle(HostCallback callback, const unsigned char* text, double* out);
void HostFormatNumber(HostCallback callback, int32_t style, int32_t accuracy, int32_t option, double value,
                      unsigned char* countedOut);
bool HostParseNumber(HostCallback callback, int32_t style, const unsigned char* text, double* out);
// The comparison the framework asks of HostEqualStrings: Planora's, ignoring letter case.
inline constexpr int32_t kHostEqualStringsIgnoringCase = 2;
// Takes zero-terminated strings, not counted ones like most text arguments here.
bool HostEqualStrings(HostCallback callback, const char* zeroTerminatedA, const char* zeroTerminatedB, int32_t mode);
void HostColorIndexToRGB(HostCallback callback, int32_t colorIndex, Planora::HostRGBColor* out);
void HostRGBToColorIndex(HostCallback callback, const Planora::HostRGBColor* color, int16_t* colorIndex);
// The topic is zero-terminated.
bool HostShowHelp(HostCallback callback, const char* zeroTerminatedTopic);

// ---- Dialogs: layouts and running ------------------------------------------------------

int32_t HostCreateLayout(HostCallback callback, const unsigned char* title, bool hasHelp, const unsigned char* okText,
                         const unsigned char* cancelText);
// Like HostCreateLayout with two more flags, each crossing as 0 or 1.
int32_t HostCreateResizableLayout(HostCallback callback, const unsigned char* title, bool hasHelp,
                                  const unsigned char* okText, const unsigned char* cancelText, bool widthResizable,
                                  bool heightResizable);
int32_t HostCreateLayoutFromRsrc(HostCallback callback, int32_t resourceId);
bool HostVerifyLayout(HostCallback callback, int32_t dialog);
// eventFunction and userData are handed to Planora as given.
int32_t HostRunLayoutDialog(HostCallback callback, int32_t dialog, Planora::DialogEventFn eventFunction,
                            void* userData);
bool HostSetFirstLayoutItem(HostCallback callback, int32_t dialog, int32_t item);
bool HostSetFirstGroupItem(HostCallback callback, int32_t dialog, int32_t group, int32_t item);
bool HostSetRightItem(HostCallback callback, int32_t dialog, int32_t item, int32_t rightItem, int32_t horizontalOffset,
                      int32_t verticalOffset);
bool HostSetBelowItem(HostCallback callback, int32_t dialog, int32_t item, int32_t belowItem, int32_t horizontalOffset,
                      int32_t verticalOffset);
void HostSetHelpText(HostCallback callback, int32_t dialog, int32_t item, const unsigned char* text);
// The edges come back as 32-bit values, whereas HostGetLayoutDialogSize answers 16-bit ones.
bool HostGetLayoutDialogRect(HostCallback callback, int32_t dialog, int32_t* left, int32_t* top, int32_t* right,
                             int32_t* bottom);
void HostGetLayoutDialogSize(HostCallback callback, int32_t dialog, int16_t* width, int16_t* height);
bool HostSetLayoutDialogPosition(HostCallback callback, int32_t dialog, int32_t x, int32_t y);
void HostSetLayoutDialogSize(HostCallback callback, int32_t dialog, int32_t width, int32_t height);

// ---- Dialogs: creating items -----------------------------------------------------------

void HostCreateStaticText(HostCallback callback, int32_t dialog, int32_t item, const unsigned char* text,
                          int32_t width);
void HostCreateCheckBox(HostCallback callback, int32_t dialog, int32_t item, const unsigned char* text);
void HostCreateRadioButton(HostCallback callback, int32_t dialog, int32_t item, const unsigned char* text);
void HostCreateCheckBoxGroupBox(HostCallback callback, int32_t dialog, int32_t item, const unsigned char* text,
                                bool hasFrame);
void HostCreateRadioButtonGroupBox(HostCallback callback, int32_t dialog, int32_t item, const unsigned char* text,
                                   bool hasFrame);
// The text is a counted string; width and height are passed as given.
void HostCreateEditText(HostCallback callback, int32_t dialog, int32_t item, const unsigned char* text, int32_t width,
                        int32_t height);
void HostCreateEditInteger(HostCallback callback, int32_t dialog, int32_t item, int32_t value, int32_t width);
// editType tells Planora how to show the value, and the same code goes to HostGetEditReal and
// HostSetEditReal for this item.
void HostCreateEditReal(HostCallback callback, int32_t dialog, int32_t item, int32_t editType, double value,
                        int32_t width);
void HostCreatePulldownMenu(HostCallback callback, int32_t dialog, int32_t item, int32_t width);
void HostCreateListBox(HostCallback callback, int32_t dialog, int32_t item, int32_t width, int32_t height);
void HostCreateListBrowser(HostCallback callback, int32_t dialog, int32_t item, int32_t width, int32_t height);
void HostCreateColorPopup(HostCallback callback, int32_t dialog, int32_t item, int32_t width);
void HostCreatePatternPopup(HostCallback callback, int32_t dialog, int32_t item);
void HostCreateLineStylePopup(HostCallback callback, int32_t dialog, int32_t item);
void HostCreateLineWeightPopup(HostCallback callback, int32_t dialog, int32_t item);
void HostCreateLineAttributePopup(HostCallback callback, int32_t dialog, int32_t item);
void HostCreateControl(HostCallback callback, int32_t dialog, int32_t item, int32_t kind, const unsigned char* text,
                       int32_t data);

// ---- Dialogs: item values --------------------------------------------------------------

void HostGetItemText(HostCallback callback, int32_t dialog, int32_t item, unsigned char* countedOut);
void HostSetItemText(HostCallback callback, int32_t dialog, int32_t item, const unsigned char* text);
// Answers a memory handle rather than a counted string, so the text is not bound by the 256-byte
// counted form.
Planora::HostMemoryHandle HostGetItemTextHandle(HostCallback callback, int32_t dialog, int32_t item);
void HostSetItemTextHandle(HostCallback callback, int32_t dialog, int32_t item, Planora::HostMemoryHandle text);
// A one-byte Boolean: Planora writes 0 or 1.
void HostGetBooleanItem(HostCallback callback, int32_t dialog, int32_t item, uint8_t* out);
void HostSetBooleanItem(HostCallback callback, int32_t dialog, int32_t item, bool value);
// The integer comes back through out; the bool is read from the low byte of the answer.
bool HostGetEditInteger(HostCallback callback, int32_t dialog, int32_t item, int32_t* out);
void HostSetEditInteger(HostCallback callback, int32_t dialog, int32_t item, int32_t value);
bool HostGetEditReal(HostCallback callback, int32_t dialog, int32_t item, int32_t editType, double* out);
void HostSetEditReal(HostCallback callback, int32_t dialog, int32_t item, int32_t editType, double value);
void HostGetSliderValue(HostCallback callback, int32_t dialog, int32_t item, int32_t* out);
void HostSetSliderValue(HostCallback callback, int32_t dialog, int32_t item, int32_t value);
void HostGetColorButton(HostCallback callback, int32_t dialog, int32_t item, Planora::HostRGBColor* out);
void HostSetColorButton(HostCallback callback, int32_t dialog, int32_t item, const Planora::HostRGBColor* color);
void HostEnableItem(HostCallback callback, int32_t dialog, int32_t item, bool enable);
void HostShowItem(HostCallback callback, int32_t dialog, int32_t item, bool show);

// ---- Dialogs: choices and pop-ups ------------------------------------------------------

void HostAddChoice(HostCallback callback, int32_t dialog, int32_t item, const unsigned char* text, int32_t index);
void HostRemoveChoice(HostCallback callback, int32_t dialog, int32_t item, int32_t index);
void HostRemoveAllChoices(HostCallback callback, int32_t dialog, int32_t item);
// The count comes back as 16 bits through out.
void HostGetChoiceCount(HostCallback callback, int32_t dialog, int32_t item, int16_t* out);
void HostGetSelectedChoice(HostCallback callback, int32_t dialog, int32_t item, int16_t* index);
// select crosses as 0 or 1.
void HostSelectChoice(HostCallback callback, int32_t dialog, int32_t item, int32_t index, bool select);
void HostGetColorPopupChoice(HostCallback callback, int32_t dialog, int32_t item, int16_t* colorIndex);
void HostSetColorPopupChoice(HostCallback callback, int32_t dialog, int32_t item, int32_t colorIndex);
// Three 16-bit outputs: the pattern and its two colour indexes.
void HostGetPatternPopupChoice(HostCallback callback, int32_t dialog, int32_t item, int16_t* pattern,
                               int16_t* foregroundColorIndex, int16_t* backgroundColorIndex);
void HostSetPatternPopupChoice(HostCallback callback, int32_t dialog, int32_t item, int32_t pattern,
                               int32_t foregroundColorIndex, int32_t backgroundColorIndex);
void HostGetLineStyleChoice(HostCallback callback, int32_t dialog, int32_t item, int16_t* style);
void HostSetLineStyleChoice(HostCallback callback, int32_t dialog, int32_t item, int32_t style);
void HostGetLineWeightChoice(HostCallback callback, int32_t dialog, int32_t item, int16_t* weight);
void HostSetLineWeightChoice(HostCallback callback, int32_t dialog, int32_t item, int32_t weight);
void HostGetLineAttributes(HostCallback callback, int32_t dialog, int32_t item, int16_t* style, int16_t* weight);
void HostSetLineAttributes(HostCallback callback, int32_t dialog, int32_t item, int32_t style, int32_t weight);
// byteA and byteB are single bytes and the three reals are doubles, all written by Planora.
void HostGetMarkerPopupValue(HostCallback callback, int32_t dialog, int32_t item, int16_t* style, uint8_t* byteA,
                             double* realA, double* realB, uint8_t* byteB, double* realC);
void HostSetMarkerPopupValue(HostCallback callback, int32_t dialog, int32_t item, int32_t style, uint8_t byteA,
                             double realA, double realB, uint8_t byteB, double realC);

// ---- Dialogs: list browsers ------------------------------------------------------------

int16_t HostInsertLBColumn(HostCallback callback, int32_t dialog, int32_t item, int32_t index,
                           const unsigned char* title, int32_t width);
// Selects or deselects the rows from firstRow to lastRow in one call.
bool HostSelectLBItems(HostCallback callback, int32_t dialog, int32_t item, int32_t firstRow, int32_t lastRow,
                       bool select);
// A missing service also gives 0, which a caller cannot tell from a browser without columns.
int16_t HostGetLBColumnCount(HostCallback callback, int32_t dialog, int32_t item);
int16_t HostInsertLBItem(HostCallback callback, int32_t dialog, int32_t item, int32_t index, const unsigned char* text);
// A missing service also gives 0, which a caller cannot tell from an empty browser.
int16_t HostGetLBItemCount(HostCallback callback, int32_t dialog, int32_t item);
bool HostDeleteLBItem(HostCallback callback, int32_t dialog, int32_t item, int32_t row);
bool HostDeleteAllLBItems(HostCallback callback, int32_t dialog, int32_t item);
// Both the cell's text and its image index come back from one call.
bool HostGetLBItemInfo(HostCallback callback, int32_t dialog, int32_t item, int32_t row, int32_t column,
                       unsigned char* countedOut, int32_t* imageIndex);
bool HostSetLBItemInfo(HostCallback callback, int32_t dialog, int32_t item, int32_t row, int32_t column,
                       const unsigned char* text, int32_t imageIndex);
bool HostIsLBItemSelected(HostCallback callback, int32_t dialog, int32_t item, int32_t row);
// Three outputs describe the last event: its type, row and column.
bool HostGetLBEventInfo(HostCallback callback, int32_t dialog, int32_t item, int32_t* eventType, int32_t* row,
                        int32_t* column);
bool HostRefreshLB(HostCallback callback, int32_t dialog, int32_t item);
void HostSelector934(HostCallback callback, int32_t dialog, int32_t item, int32_t value);
bool HostSelector1075(HostCallback callback, int32_t dialog, int32_t item, int32_t value);
bool HostSelector931(HostCallback callback, int32_t dialog, int32_t item, int32_t column, int32_t value);
void HostSelector997(HostCallback callback, int32_t dialog, int32_t item, int32_t column, int32_t value);
bool HostSelector1116(HostCallback callback, int32_t dialog, int32_t item, int32_t column);

// ---- Alerts ----------------------------------------------------------------------------

void HostAlertCritical(HostCallback callback, const unsigned char* text, const unsigned char* advice);
// Planora also receives the flag and three empty counted strings, which the wrapper appends.
void HostAlertInform(HostCallback callback, const unsigned char* text, const unsigned char* advice, int32_t flag);
// The button chosen, 0 to 3.
int16_t HostAlertQuestion(HostCallback callback, const unsigned char* text, const unsigned char* advice,
                          int32_t defaultButton, const unsigned char* okText, const unsigned char* cancelText,
                          const unsigned char* customTextA, const unsigned char* customTextB);

// ---- Module identity and messages -----------------------------------------------------

int16_t HostGetPluginId(HostCallback callback);
// pluginId is 16 bits, as HostGetPluginId answers it.
int32_t HostRegisterNotification(HostCallback callback, int16_t pluginId, int32_t message);
void HostUnregisterNotification(HostCallback callback, int16_t pluginId, int32_t message);

// ---- Routines of routine libraries -----------------------------------------------------

// Planora's one-byte answer; callers compare it with 1.
uint8_t HostCallLibraryRoutine(HostCallback callback, const unsigned char* routineName,
                               Planora::LibraryParameterBlock* parameters, int32_t minusOne);
