#pragma once
// The library's own texts in one place: the entries of its string list in Planora's
// resources that its routines show, and the few sentences it composes itself (those
// that lead into a list of values made at run time).

#include <cstdint>

#include "PNFC/Files/PNFilePath.h"

namespace Formwright::LibraryTexts {

// The library's string list.
constexpr int32_t kList = 12000;
constexpr int32_t kFileRefused = 4;            // a chosen file that may not be written; its path follows
constexpr int32_t kScriptChooserTitle = 43;    // the PlanoScript export's save dialog
constexpr int32_t kCPPChooserTitle = 44;       // the C++ class export's save dialog
constexpr int32_t kTestScriptFailed = 47;      // why the test script holds an empty procedure
constexpr int32_t kTestScriptFailedAdvice = 48;

// The layout transfer's string list.
constexpr int32_t kTransferList = 12001;
constexpr int32_t kExportFailed = 3;  // an export whose file could not be written; its path follows

// An import that could not store everything never says it imported the layout as it was.
constexpr const char* kImportUnstored = "The layout was imported, but these values could not be stored: ";
constexpr const char* kImportUnstoredAdvice =
    "A control's texts together hold at most 32767 characters. Those parameters kept the values they had; "
    "everything else was imported.";
// The same when a number was among them.
constexpr const char* kImportUnstoredNumbersAdvice =
    "A control's texts together hold at most 32767 characters; a place or number must be a finite number that "
    "can be written back whole. Those values were not taken; everything else was imported.";

// A conversion that could not replace an old control leaves it as it was.
constexpr const char* kConversionUnstored =
    "Some controls were not converted, since a new control could not store these values: ";
constexpr const char* kConversionUnstoredAdvice =
    "A control's texts together hold at most 32767 characters. Those old controls were left as they were; "
    "shorten their texts and convert again.";

}  // namespace Formwright::LibraryTexts

namespace Formwright {

// The critical alert that names a chosen file an export may not write; nothing of the
// export is written.
void TellFileRefused(const PNFC::PNFiles::PNFilePath& file);

// The critical alert that names a file an export could not open or write.
void TellExportFailed(const PNFC::PNFiles::PNFilePath& file);

}  // namespace Formwright
