#pragma once
// Planora's COM-like service interfaces. An interface pointer points to an object
// whose first word points to Planora's table of operations; every operation takes
// the interface pointer first and removes its own arguments (standard call).
// Each table is an explicit struct of function pointers in slot order, so the
// position of every operation is fixed here for both sides of the boundary.
// Slots that no caller uses are kept as untyped words.

#include <cstddef>
#include <cstdint>

#include "CallingConventions.h"
#include "Guid.h"
#include "Records.h"

class TXString;
class TXStringArray;

namespace Planora {

// The identifiers of the interfaces the system asks for.
inline constexpr GUID IID_IHostServices = {
    0x9C3E6ED0, 0x8290, 0x410F, {0x99, 0x84, 0x0C, 0x44, 0xB7, 0x17, 0x02, 0xED}};
inline constexpr GUID IID_IHostAllocator = {
    0x190E36CE, 0xE944, 0x4E9B, {0xAA, 0x96, 0xD3, 0x55, 0xE9, 0x97, 0x5E, 0x66}};
inline constexpr GUID IID_IHostFilePath = {
    0xB4B088B1, 0x3793, 0x11DB, {0x9C, 0x35, 0x00, 0x50, 0x8D, 0x5E, 0x98, 0x51}};
inline constexpr GUID IID_IHostFolderPath = {
    0xC06DFE83, 0x3791, 0x11DB, {0x9C, 0x35, 0x00, 0x50, 0x8D, 0x5E, 0x98, 0x51}};
inline constexpr GUID IID_IHostBinaryFile = {
    0x4F7F77DD, 0x3796, 0x11DB, {0x9C, 0x35, 0x00, 0x50, 0x8D, 0x5E, 0x98, 0x51}};
inline constexpr GUID IID_IHostTextFile = {
    0xB88D157C, 0x3796, 0x11DB, {0x9C, 0x35, 0x00, 0x50, 0x8D, 0x5E, 0x98, 0x51}};
inline constexpr GUID IID_IHostFileChooser = {
    0x885F311B, 0x3795, 0x11DB, {0x9C, 0x35, 0x00, 0x50, 0x8D, 0x5E, 0x98, 0x51}};
inline constexpr GUID IID_IHostXMLDocument = {
    0x7274D087, 0x3799, 0x11DB, {0x9C, 0x35, 0x00, 0x50, 0x8D, 0x5E, 0x98, 0x51}};

// The three slots every interface begins with. Slot 0 is never called.
// Reference counting is reached through any interface pointer, often without knowing
// which interface it is (a holder releases whatever it holds), so its two slots take
// the interface untyped: the one function type serves every caller and every table.
#define PLANORA_INTERFACE_HEAD(Self)                     \
  void* slot0;                                           \
  int32_t(PN_STDCALL* addRef)(void* self);  /* slot 1 */ \
  int32_t(PN_STDCALL* release)(void* self); /* slot 2 */

// Any interface, seen only through its reference counting.
struct IHostInterface;
struct IHostInterfaceOps {
  PLANORA_INTERFACE_HEAD(IHostInterface)
};
struct IHostInterface {
  const IHostInterfaceOps* ops;
};

// Planora's memory.
struct IHostAllocator;
struct IHostAllocatorOps {
  PLANORA_INTERFACE_HEAD(IHostAllocator)
  void* slot3;
  // Stores the address of a new block where out points; the answer is not read.
  int32_t(PN_STDCALL* allocate)(IHostAllocator* self, uint32_t size, void** out);  // slot 4
  int32_t(PN_STDCALL* free)(IHostAllocator* self, void* block);                    // slot 5
};
struct IHostAllocator {
  const IHostAllocatorOps* ops;
};

// The central service table. Its named operations are added as callers need them;
// the rest of the table stays untyped words so that every position stays exact.
inline constexpr std::size_t kHostServicesSlotCount = 1341;
struct IHostServices;
struct IHostServicesOps {
  PLANORA_INTERFACE_HEAD(IHostServices)
  void* slots3to29[27];
  // The document's four default colour indices, stored where out points.
  void(PN_STDCALL* getDefaultColors)(IHostServices* self, uint16_t* fourIndices);  // slot 30
  void* slots31to56[26];
  // A preference that Planora keeps as a double, stored where out points.
  void(PN_STDCALL* getPreferenceAsDouble)(IHostServices* self, int32_t preference, double* out);  // slot 57
  void* slots58to65[8];
  // Colour indices cross in pairs: index 0 (or 2) in the low 16 bits of a word, index 1 (or 3) in its high 16 bits.
  void(PN_STDCALL* setDefaultColors)(IHostServices* self, uint32_t indices01, uint32_t indices23);  // slot 66
  void* slots67to68[2];
  void(PN_STDCALL* setDefaultFillPattern)(IHostServices* self, int32_t pattern);  // slot 69
  void* slots70to74[5];
  void(PN_STDCALL* setDefaultPenPattern)(IHostServices* self, int32_t pattern);  // slot 75
  void* slots76to101[26];
  // The number of vertices of a 3D vertex list.
  int16_t(PN_STDCALL* get3DVertexCount)(IHostServices* self, HostHandle object);  // slot 102
  void* slots103to106[4];
  // One vertex of a 3D vertex list; indices count from 1.
  void(PN_STDCALL* get3DVertex)(IHostServices* self, HostHandle object, int32_t index, HostPoint3D* out);  // slot 107
  void* slots108to117[10];
  // The origin of an object placed by an origin point and a rotation.
  void(PN_STDCALL* getObjectOrigin)(IHostServices* self, HostHandle object, HostPoint2D* out);  // slot 118
  void* slots119to121[3];
  // The box of a shape placed by a bounding box and a rotation.
  void(PN_STDCALL* getObjectBox)(IHostServices* self, HostHandle object, HostRect* out);  // slot 122
  void* slots123to156[34];
  void(PN_STDCALL* set3DVertex)(IHostServices* self, HostHandle object, int32_t index, const HostPoint3D* point,
                                int32_t zero);  // slot 157
  void* slots158to162[5];
  // Places the object by the matrix: afterwards its placement is exactly that matrix.
  void(PN_STDCALL* placeByMatrix)(IHostServices* self, HostHandle object, const HostMatrix* matrix);  // slot 163
  void* slots164to167[4];
  void(PN_STDCALL* setObjectOrigin)(IHostServices* self, HostHandle object, const HostPoint2D* origin);  // slot 168
  void(PN_STDCALL* setObjectBox)(IHostServices* self, HostHandle object, const HostRect* box);           // slot 169
  void* slots170to185[16];
  void(PN_STDCALL* getObjectColors)(IHostServices* self, HostHandle object, uint16_t* fourIndices);  // slot 186
  void* slots187to211[25];
  void(PN_STDCALL* setObjectColors)(IHostServices* self, HostHandle object, uint32_t indices01,
                                    uint32_t indices23);  // slot 212
  void* slots213to218[6];
  void(PN_STDCALL* setObjectFillPattern)(IHostServices* self, HostHandle object, int32_t pattern);  // slot 219
  void* slots220to229[10];
  void(PN_STDCALL* setObjectPenPattern)(IHostServices* self, HostHandle object, int32_t pattern);  // slot 230
  void* slots231to234[4];
  // The drawing's object of that name (a counted name), or 0; a class answers type 94.
  HostHandle(PN_STDCALL* getObjectByNameAnyType)(IHostServices* self, const unsigned char* countedName);  // slot 235
  void* slots236to244[9];
  // Selects the object (true) or takes it out of the selection (false).
  void(PN_STDCALL* setObjectSelection)(IHostServices* self, HostHandle object, bool select);  // slot 245
  void* slots246to358[113];
  // The three standard alerts with texts of the caller's own. The flag crosses as the
  // word 0 or 1, the default button as Planora's code; the question answers the button
  // chosen, which the callers do not read.
  void(PN_STDCALL* alertCriticalTexts)(IHostServices* self, const TXString& text, const TXString& advice);  // slot 359
  void(PN_STDCALL* alertInformTexts)(IHostServices* self, const TXString& text, const TXString& advice, int32_t flag,
                                     const TXString& textA, const TXString& textB,
                                     const TXString& thirdText);  // slot 360
  int32_t(PN_STDCALL* alertQuestionTexts)(IHostServices* self, const TXString& text, const TXString& advice,
                                          int32_t defaultButton, const TXString& okText, const TXString& cancelText,
                                          const TXString& customTextA, const TXString& customTextB,
                                          const TXString& textA, const TXString& textB,
                                          const TXString& thirdText);  // slot 361
  void* slots362to371[10];
  // The class pop-up of dialogs: its item is made, filled with the drawing's classes,
  // searched, extended and read by these operations. Names are counted strings (at most
  // 255 characters, out buffers of 256 bytes); an entry is the 0-based index of a choice.
  void(PN_STDCALL* createClassPopup)(IHostServices* self, int32_t dialog, int32_t item, int32_t width);  // slot 372
  void* slots373to439[67];
  // The index of the entry of that name; index keeps its preset (-1) when there is none.
  void(PN_STDCALL* findClassPopupEntry)(IHostServices* self, int32_t dialog, int32_t item,
                                        const unsigned char* countedName, int16_t* index);  // slot 440
  void(PN_STDCALL* getClassPopupEntryName)(IHostServices* self, int32_t dialog, int32_t item, int32_t entry,
                                           unsigned char* countedOut);  // slot 441
  void* slots442to497[56];
  // The selected entry; entry keeps its preset when none is selected.
  void(PN_STDCALL* getClassPopupSelection)(IHostServices* self, int32_t dialog, int32_t item,
                                           int16_t* entry);  // slot 498
  void* slots499to510[12];
  // Adds an entry of that name at the end; the last word is always 0.
  void(PN_STDCALL* addClassPopupEntry)(IHostServices* self, int32_t dialog, int32_t item,
                                       const unsigned char* countedName, int32_t zero);  // slot 511
  void* slots512to535[24];
  // Selects the entry; the last word is always 1.
  void(PN_STDCALL* selectClassPopupEntry)(IHostServices* self, int32_t dialog, int32_t item, int32_t entry,
                                          int32_t one);  // slot 536
  void* slots537to619[83];
  // Empties the drawing's selection.
  void(PN_STDCALL* clearSelection)(IHostServices* self);  // slot 620
  void* slots621to737[117];
  // A copy of the object, its records and members included; null when it cannot be copied.
  HostHandle(PN_STDCALL* copyObject)(IHostServices* self, HostHandle object);  // slot 738
  void* slots739to788[50];
  void(PN_STDCALL* offsetArc)(IHostServices* self, HostHandle arc, double dx, double dy);  // slot 789
  void* slots790to794[5];
  // Planora may replace the object, so its handle goes in and comes back through the pointer.
  void(PN_STDCALL* rotateObjectAbout)(IHostServices* self, HostHandle* object, const HostPoint2D* centre,
                                      double angle);  // slot 795
  void* slots796to869[74];
  // Turns an object placed by an origin point about that origin.
  void(PN_STDCALL* rotateObjectBy)(IHostServices* self, HostHandle object, double angle, int32_t zero);  // slot 870
  void* slots871to962[92];
  // Puts the object into the layer, at the end of its members.
  void(PN_STDCALL* putIntoLayer)(IHostServices* self, HostHandle object, HostHandle layer);  // slot 963
  void* slots964to966[3];
  // A group's members, first to last; 0 after the last.
  HostHandle(PN_STDCALL* firstMemberOf)(IHostServices* self, HostHandle group);  // slot 967
  void* slots968to974[7];
  HostHandle(PN_STDCALL* nextMemberOf)(IHostServices* self, HostHandle member);  // slot 975
  // The layer that holds the object.
  HostHandle(PN_STDCALL* getObjectLayer)(IHostServices* self, HostHandle object);  // slot 976
  void* slots977to1008[32];
  // Runs one of Planora's own commands by its name, as its menu would. The name is a
  // counted string, as every text that crosses but help topics and compared strings;
  // the last word is always 0.
  void(PN_STDCALL* runCommandByName)(IHostServices* self, const unsigned char* countedName, int32_t zero);  // slot 1009
  void* slots1010to1261[252];
  // A pull-down menu's further service, whose two values are Planora's; no caller uses it.
  void(PN_STDCALL* pulldownMenuService)(IHostServices* self, int32_t dialog, int32_t item, int32_t first,
                                        int32_t second);  // slot 1262
  void* slots1263to1290[28];
  // A service of the tool's mode bar, known by its slot alone.
  int32_t(PN_STDCALL* serviceSlot1291)(IHostServices* self, int32_t value);  // slot 1291
  void* slots1292to1339[48];
  // The object's type code; 0 for a null or unknown handle.
  int16_t(PN_STDCALL* getObjectType)(IHostServices* self, HostHandle object);  // slot 1340
};
struct IHostServices {
  const IHostServicesOps* ops;
};

// ---- Files and folders ------------------------------------------------------------
// Texts cross as the framework's own string objects, by reference.

struct IHostFolderPath;
struct IHostFilePath;

// The path of one file.
struct IHostFilePathOps {
  PLANORA_INTERFACE_HEAD(IHostFilePath)
  // From a folder and a file name; 0 on success.
  int32_t(PN_STDCALL* setFromFolder)(IHostFilePath* self, IHostFolderPath* folder, const TXString& name);  // slot 3
  // From a Planora folder kind and a file name; 0 on success.
  int32_t(PN_STDCALL* setFromFolderKind)(IHostFilePath* self, int32_t folderKind, int32_t flag,
                                         const TXString& name);  // slot 4
  void* slots5to7[3];
  int32_t(PN_STDCALL* exists)(IHostFilePath* self, bool* exists);  // slot 8
  // The file's full path, for messages.
  int32_t(PN_STDCALL* getFullPath)(IHostFilePath* self, TXString* out);  // slot 9
  void* slots10to11[2];
  // The file's extension without its dot; empty when the name has none.
  int32_t(PN_STDCALL* getExtension)(IHostFilePath* self, TXString* out);  // slot 12
  // Replaces the file's extension (given without its dot); 0 on success.
  int32_t(PN_STDCALL* setExtension)(IHostFilePath* self, const TXString& extension);  // slot 13
  // The file's name without its folder and without its extension.
  int32_t(PN_STDCALL* getNameWithoutExtension)(IHostFilePath* self, TXString* out);  // slot 14
  // The folder that holds the file; 0 on success, with one reference for the caller.
  int32_t(PN_STDCALL* getFolder)(IHostFilePath* self, IHostFolderPath** out);  // slot 15
  // A second state of the file, whose meaning is Planora's; an export refuses a file
  // that exists and has it.
  int32_t(PN_STDCALL* getSecondState)(IHostFilePath* self, bool* out);  // slot 16
  void* slot17;
  // Called once the path is set and before the file is opened for writing.
  int32_t(PN_STDCALL* prepareForWriting)(IHostFilePath* self);  // slot 18
};
struct IHostFilePath {
  const IHostFilePathOps* ops;
};

// One folder.
struct IHostFolderPathOps {
  PLANORA_INTERFACE_HEAD(IHostFolderPath)
  void* slots3to4[2];
  // From a Planora folder kind; 0 on success.
  int32_t(PN_STDCALL* setFromFolderKind)(IHostFolderPath* self, int32_t folderKind, int32_t flag);  // slot 5
  void* slots6to8[3];
  int32_t(PN_STDCALL* exists)(IHostFolderPath* self, bool* exists);  // slot 9
  void* slots10to15[6];
  // Makes the folder exist.
  int32_t(PN_STDCALL* create)(IHostFolderPath* self);  // slot 16
};
struct IHostFolderPath {
  const IHostFolderPathOps* ops;
};

// A text file written line by line; Planora adds the line ends.
struct IHostTextFile;
struct IHostTextFileOps {
  PLANORA_INTERFACE_HEAD(IHostTextFile)
  void* slots3to4[2];
  int32_t(PN_STDCALL* openForWriting)(IHostTextFile* self, IHostFilePath* path);  // slot 5, 0 on success
  int32_t(PN_STDCALL* close)(IHostTextFile* self);                                // slot 6
  void* slots7to36[30];
  int32_t(PN_STDCALL* writeLine)(IHostTextFile* self, const TXString& line);  // slot 37
  // A setting of the file given before it is opened; the code generators always pass 1.
  // Its meaning is Planora's.
  int32_t(PN_STDCALL* setOption)(IHostTextFile* self, int32_t value);  // slot 38
};
struct IHostTextFile {
  const IHostTextFileOps* ops;
};

// Raw file contents.
struct IHostBinaryFile;
struct IHostBinaryFileOps {
  PLANORA_INTERFACE_HEAD(IHostBinaryFile)
  // Opens the file with four flags (1, 0, 0, 0 to read; 0, 1, 0, 1 to write); 0 on success.
  int32_t(PN_STDCALL* open)(IHostBinaryFile* self, IHostFilePath* path, int32_t flag1, int32_t flag2, int32_t flag3,
                            int32_t flag4);           // slot 3
  int32_t(PN_STDCALL* close)(IHostBinaryFile* self);  // slot 4
  // The size in bytes of the file opened for reading.
  int32_t(PN_STDCALL* getSize)(IHostBinaryFile* self, uint64_t* size);  // slot 5
  // Reads up to *count bytes from the position into buffer; *count becomes the number read.
  int32_t(PN_STDCALL* read)(IHostBinaryFile* self, uint64_t position, uint64_t* count, void* buffer);     // slot 6
  int32_t(PN_STDCALL* write)(IHostBinaryFile* self, uint64_t position, uint64_t size, const void* data);  // slot 7
};
struct IHostBinaryFile {
  const IHostBinaryFileOps* ops;
};

// The file open and save dialog. The settings come first, then operations 15 and 19,
// then the dialog runs; the chosen file is handed out afterwards.
struct IHostFileChooser;
struct IHostFileChooserOps {
  PLANORA_INTERFACE_HEAD(IHostFileChooser)
  int32_t(PN_STDCALL* setTitle)(IHostFileChooser* self, const TXString& title);  // slot 3
  void* slot4;
  int32_t(PN_STDCALL* setDefaultName)(IHostFileChooser* self, const TXString& name);            // slot 5
  int32_t(PN_STDCALL* setDefaultExtension)(IHostFileChooser* self, const TXString& extension);  // slot 6
  void* slots7to11[5];
  // The chosen file, with one reference for the caller; 0 on success.
  int32_t(PN_STDCALL* getChosenFile)(IHostFileChooser* self, int32_t zero, IHostFilePath** out);  // slot 12
  void* slots13to14[2];
  // Planora's own step between the settings and the dialog; its meaning is Planora's.
  int32_t(PN_STDCALL* selector15)(IHostFileChooser* self);  // slot 15
  // One file-type filter listing several extensions, each without its dot, and the label the user sees.
  int32_t(PN_STDCALL* addFilterList)(IHostFileChooser* self, const TXStringArray& extensions,
                                     const TXString& label);  // slot 16
  // One file-type filter: extensions separated by ";", and the label the user sees.
  int32_t(PN_STDCALL* addFilter)(IHostFileChooser* self, const TXString& extensions, const TXString& label);  // slot 17
  void* slot18;
  // Called with 0 after operation 15; its meaning is Planora's.
  int32_t(PN_STDCALL* selector19)(IHostFileChooser* self, int32_t zero);  // slot 19
  // Run the dialog; 0 when the user chose a file.
  int32_t(PN_STDCALL* runOpenDialog)(IHostFileChooser* self);  // slot 20
  int32_t(PN_STDCALL* runSaveDialog)(IHostFileChooser* self);  // slot 21
};
struct IHostFileChooser {
  const IHostFileChooserOps* ops;
};

#define PLANORA_SLOT_OF(OpsType, member) (offsetof(OpsType, member) / sizeof(void*))
static_assert(PLANORA_SLOT_OF(IHostInterfaceOps, release) == 2);
static_assert(PLANORA_SLOT_OF(IHostAllocatorOps, allocate) == 4);
static_assert(PLANORA_SLOT_OF(IHostAllocatorOps, free) == 5);
static_assert(sizeof(IHostServicesOps) == kHostServicesSlotCount * sizeof(void*));
static_assert(PLANORA_SLOT_OF(IHostServicesOps, getPreferenceAsDouble) == 57);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, getDefaultColors) == 30);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, setDefaultColors) == 66);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, setDefaultFillPattern) == 69);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, setDefaultPenPattern) == 75);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, getObjectColors) == 186);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, setObjectColors) == 212);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, setObjectFillPattern) == 219);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, setObjectPenPattern) == 230);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, getObjectType) == 1340);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, setObjectSelection) == 245);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, clearSelection) == 620);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, runCommandByName) == 1009);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, getObjectByNameAnyType) == 235);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, createClassPopup) == 372);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, findClassPopupEntry) == 440);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, getClassPopupEntryName) == 441);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, getClassPopupSelection) == 498);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, addClassPopupEntry) == 511);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, selectClassPopupEntry) == 536);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, pulldownMenuService) == 1262);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, serviceSlot1291) == 1291);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, get3DVertexCount) == 102);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, get3DVertex) == 107);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, getObjectOrigin) == 118);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, getObjectBox) == 122);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, set3DVertex) == 157);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, setObjectOrigin) == 168);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, setObjectBox) == 169);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, offsetArc) == 789);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, rotateObjectAbout) == 795);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, rotateObjectBy) == 870);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, firstMemberOf) == 967);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, nextMemberOf) == 975);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, getObjectLayer) == 976);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, placeByMatrix) == 163);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, copyObject) == 738);
static_assert(PLANORA_SLOT_OF(IHostServicesOps, putIntoLayer) == 963);
static_assert(PLANORA_SLOT_OF(IHostFilePathOps, setFromFolder) == 3);
static_assert(PLANORA_SLOT_OF(IHostFilePathOps, setFromFolderKind) == 4);
static_assert(PLANORA_SLOT_OF(IHostFilePathOps, exists) == 8);
static_assert(PLANORA_SLOT_OF(IHostFilePathOps, getFullPath) == 9);
static_assert(PLANORA_SLOT_OF(IHostFilePathOps, getExtension) == 12);
static_assert(PLANORA_SLOT_OF(IHostFilePathOps, setExtension) == 13);
static_assert(PLANORA_SLOT_OF(IHostFilePathOps, getNameWithoutExtension) == 14);
static_assert(PLANORA_SLOT_OF(IHostFilePathOps, getFolder) == 15);
static_assert(PLANORA_SLOT_OF(IHostFilePathOps, getSecondState) == 16);
static_assert(PLANORA_SLOT_OF(IHostFilePathOps, prepareForWriting) == 18);
static_assert(PLANORA_SLOT_OF(IHostFolderPathOps, setFromFolderKind) == 5);
static_assert(PLANORA_SLOT_OF(IHostFolderPathOps, exists) == 9);
static_assert(PLANORA_SLOT_OF(IHostFolderPathOps, create) == 16);
static_assert(PLANORA_SLOT_OF(IHostTextFileOps, openForWriting) == 5);
static_assert(PLANORA_SLOT_OF(IHostTextFileOps, close) == 6);
static_assert(PLANORA_SLOT_OF(IHostTextFileOps, writeLine) == 37);
static_assert(PLANORA_SLOT_OF(IHostTextFileOps, setOption) == 38);
static_assert(PLANORA_SLOT_OF(IHostBinaryFileOps, open) == 3);
static_assert(PLANORA_SLOT_OF(IHostBinaryFileOps, close) == 4);
static_assert(PLANORA_SLOT_OF(IHostBinaryFileOps, getSize) == 5);
static_assert(PLANORA_SLOT_OF(IHostBinaryFileOps, read) == 6);
static_assert(PLANORA_SLOT_OF(IHostBinaryFileOps, write) == 7);
static_assert(PLANORA_SLOT_OF(IHostFileChooserOps, setTitle) == 3);
static_assert(PLANORA_SLOT_OF(IHostFileChooserOps, setDefaultName) == 5);
static_assert(PLANORA_SLOT_OF(IHostFileChooserOps, setDefaultExtension) == 6);
static_assert(PLANORA_SLOT_OF(IHostFileChooserOps, getChosenFile) == 12);
static_assert(PLANORA_SLOT_OF(IHostFileChooserOps, selector15) == 15);
static_assert(PLANORA_SLOT_OF(IHostFileChooserOps, addFilterList) == 16);
static_assert(PLANORA_SLOT_OF(IHostFileChooserOps, addFilter) == 17);
static_assert(PLANORA_SLOT_OF(IHostFileChooserOps, selector19) == 19);
static_assert(PLANORA_SLOT_OF(IHostFileChooserOps, runOpenDialog) == 20);
static_assert(PLANORA_SLOT_OF(IHostFileChooserOps, runSaveDialog) == 21);

}  // namespace Planora
