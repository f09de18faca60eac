#pragma once
// The library's own texts in one place: the entries of its string list in Planora's
// resources that its routines show, and the few sentences it composes itself (those
// that lead into a list of values made at run time).

#include <cstddef>
#include <cstdint>

#include "PNFC/Files/PNFilePath.h"

namespace Formwright::LibraryTexts {

// The library's string list.
constexpr int32_t kList = 12000;
constexpr int32_t kFileRefused = 4;          // a chosen file that may not be written; its path follows
constexpr int32_t kScriptChooserTitle = 43;  // the PlanoScript export's save dialog
constexpr int32_t kCPPChooserTitle = 44;     // the C++ class export's save dialog
constexpr int32_t kTestScriptFailed = 47;    // why the test script holds an empty procedure
constexpr int32_t kTestScriptFailedAdvice = 48;

// The layout transfer's string list.
constexpr int32_t kTransferList = 12001;
constexpr int32_t kExportFailed = 3;  // an export whose file could not be written; its path follows

// The advice of an export that could not write a file after it had opened the other of
// the pair, which opening emptied; that file's path follows.
constexpr const char* kExportEmptied = "The export had opened this file first, which is now empty: ";

// An import that could not store everything never says it imported the layout as it was.
constexpr const char* kImportUnstored = "The layout was imported, but these values could not be stored: ";
constexpr const char* kImportUnstoredAdvice =
    "A control's texts together hold at most 32767 characters. Those parameters kept the values they had; "
    "everything else was imported.";
// The same when a number was among them.
constexpr const char* kImportUnstoredNumbersAdvice =
    "A control's texts together hold at most 32767 characters; a place or number must be a finite number that "
    "can be written back whole. Those values were not taken; everything else was imported.";

// An import that could not make an object for some of its elements (their kind is one
// Planora cannot make) names them in the same alert, each by its kind.
constexpr const char* kImportNotMade = "The layout was imported, but these elements or values could not be stored: ";
constexpr const char* kImportNotMadeAdvice =
    "Planora could not make objects of those elements' kinds in this drawing; everything else was imported.";
// The same when values were not stored as well.
constexpr const char* kImportNotMadeAndUnstoredAdvice =
    "Planora could not make objects of those elements' kinds in this drawing, and a control's texts together hold at "
    "most 32767 characters. What is named was not taken; everything else was imported.";
// And when a number was among those values.
constexpr const char* kImportNotMadeAndUnstoredNumbersAdvice =
    "Planora could not make objects of those elements' kinds; a control's texts together hold at most 32767 "
    "characters; a place or number must be a finite number that can be written back whole. What is named was not "
    "taken; the rest was imported.";

// A routine whose controls still changed each other in the last round of regeneration
// (the advice that follows: Formwright/Objects/UnsettledLayoutTexts.h).
constexpr const char* kImportUnsettled = "The layout was imported, but its controls did not settle.";
constexpr const char* kResetUnsettled = "The controls were reset, but they did not settle.";
constexpr const char* kArrangeUnsettled = "The layout was arranged, but its controls did not settle.";
constexpr const char* kRenumberUnsettled = "The layout was renumbered, but its controls did not settle.";
constexpr const char* kConversionUnsettled =
    "The old controls were converted, but the layout's controls did not settle.";

// A conversion that could not replace an old control leaves it as it was.
constexpr const char* kConversionUnstored =
    "Some controls were not converted, since a new control could not store these values: ";
constexpr const char* kConversionUnstoredAdvice =
    "A control's texts together hold at most 32767 characters. Those old controls were left as they were; "
    "shorten their texts and convert again.";
// The same when Planora made no new control for some of them.
constexpr const char* kConversionNotMadeAdvice =
    "Planora could not make a new control for some of them, and a control's texts together hold at most 32767 "
    "characters. Those old controls were left as they were; mend what is named, then convert again.";
// Why an old control is named there when Planora made no new control for it.
constexpr const char* kNewControlNotMade = "no new control could be made";
// Why a control that could store its values is named there all the same: converted, it
// would lose its relation to a neighbour that stays.
constexpr const char* kNeighbourNotConverted = "its neighbour could not be converted";
// Why one is named whose link point found no converted control while old controls stay:
// the point may end on one of those, which were never drawn, or on nothing at all.
constexpr const char* kLinkPointOnUnconverted = "its link point may end on a control that could not be converted";

// Generated code written without the controls it cannot create: those of an unknown
// type, and those no chain of neighbours reaches (among them those only an unknown one
// leads to). One sentence for each kind of code.
constexpr const char* kControlsLeftOut = "The script was written without these controls: ";
constexpr const char* kClassControlsLeftOut = "The dialog class was written without these controls: ";
constexpr const char* kConstantsControlsLeftOut = "The constants were listed without these controls: ";
constexpr const char* kUnreachedControl = "no chain of neighbours reaches it";
constexpr const char* kControlsLeftOutAdvice =
    "The dialog holds only the controls a chain of neighbours from its first control reaches, and a control of a "
    "type Formwright does not know ends the chains through it. Link each control to a neighbour, or give it a known "
    "type, then export again.";

// An XML export that left something of the layout out names it, and why, in one alert.
constexpr const char* kExportLeftOut = "The layout was exported without these: ";
constexpr const char* kVariableWithoutName = "it has no name";
constexpr const char* kExportLeftOutAdvice =
    "The layout's document names each variable: one without a name is not written. Name it in the layout's "
    "properties, then export again; everything else was exported.";

// A text that no XML document can hold: the layout's document is written nowhere, as a
// file or inside a script. The sentence follows the text's place and an excerpt of it.
constexpr const char* kUnwritableInXML = ", and XML cannot hold its control character.";
constexpr const char* kUnwritableInXMLAdvice =
    "Remove the control character from the text, then export again. Nothing was written.";

}  // namespace Formwright::LibraryTexts

namespace Formwright {

// The critical alert that names a chosen file an export may not write; nothing of the
// export is written.
void TellFileRefused(const PNFC::PNFiles::PNFilePath& file);

// The critical alert that names a file an export could not open or write, and the file
// it had opened before and so left empty, when there is one.
void TellExportFailed(const PNFC::PNFiles::PNFilePath& file, const PNFC::PNFiles::PNFilePath* emptied = nullptr);

// The information alert after a routine whose run of regenerations did not settle the
// layout: what the routine did (one of the texts above), and what the user may do.
void TellUnsettled(const char* text);

// A renumbering refused since the controls, numbered from firstID, would take IDs
// beyond the last a control can take: how many there are, from which ID, and the
// highest first ID that leaves room for them (when there is one).
void TellRenumberRefused(std::size_t controls, int32_t firstID);

}  // namespace Formwright
