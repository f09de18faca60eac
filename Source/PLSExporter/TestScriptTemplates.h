#pragma once
// Every line of the PlanoScript test script that differs from the layout script, in the
// order the script holds them; the lines both scripts share are PLSScriptTemplates.h's.
// One template is one line; \t is a tab. The test script is one procedure that builds
// the dialog, sets its controls up through an event handler and runs it, with its
// texts compiled in, so that it needs no resource file:
//
//   PROCEDURE RUN_FW6TestDialog;
//   CONST  kOK, kCancel, one constant per control, the alignment constants
//   VAR    dialog, cnt, tmp, boo, the layout's variables
//   GetPlugInString (the texts by number), GetStr, GetHelpStr
//   dialog_Handler: CASE item OF  SetupDialogC: the controls' initial states  END
//   the layout's own functions
//   BEGIN  variables by platform, precode, CreateLayout,
//          {create controls} {set relations} {set alignments} [{set bindings}] {set help strings}
//          {run test dialog}
//   END;
//
// Planora runs the procedure from its one file in the folder of kind 2.

#include <cstdint>

namespace PLSExporter::TestScript {

// ---- The file ----------------------------------------------------------------------
inline constexpr int32_t kFolderKind = 2;
inline constexpr int32_t kFolderFlag = 1;
inline constexpr char kFileName[] = "_Formwright6Test.pls";

// What the file holds when there is no dialog to build: the library's initialisation
// installs it, and an export writes it for a layer without controls or after a failure.
inline constexpr const char* kEmptyProcedure[] = {
    "PROCEDURE RUN_FW6TestDialog;",
    "BEGIN",
    "END;",
};

// ---- Procedure frame ---------------------------------------------------------------
inline constexpr char kProcedure[] = "PROCEDURE RUN_FW6TestDialog;";

// ---- CONST: fixed columns, no comments, no empty lines -----------------------------
inline constexpr char kOKConstant[] = "    kOK                   = 1;";
inline constexpr char kCancelConstant[] = "    kCancel               = 2;";
inline constexpr const char* kAlignmentConstants[] = {
    "    kRight                = 1;", "    kBottom               = 2;", "    kLeft                 = 3;",
    "    kColumn               = 4;", "    kResize               = 0;", "    kShift                = 1;",
};

// ---- VAR ---------------------------------------------------------------------------
inline constexpr char kDialogVariable[] = "    dialog            :INTEGER;";
inline constexpr char kCountVariables[] = "    cnt, tmp          :INTEGER;";
inline constexpr char kBooleanVariable[] = "    boo               :BOOLEAN;";

// ---- GetPlugInString: text n answers ndx = textBase + n, help n ndx = helpBase + n ----
// The help base is the lowest of 2000, 3000, ... that keeps every help text's number
// apart from every text's (TestScriptTextNumbers.h).
inline constexpr int32_t kTextBase = 1000;
inline constexpr int32_t kLowestHelpBase = 2000;
inline constexpr int32_t kHelpBaseStep = 1000;
// GetPlugInString takes its number as an INTEGER: 32767 at most.
inline constexpr int32_t kLargestTextNumber = 32767;
inline constexpr char kPlugInStringHeader[] = "FUNCTION GetPlugInString(ndx :INTEGER) :STRING;";
inline constexpr char kStaticTextComment[] = "    {Static Text}";
// Number, text.
inline constexpr char kFirstTextBranch[] = "    IF ndx = %d THEN\t\t\tGetPlugInString := '%s'";
inline constexpr char kNextTextBranch[] = "    ELSE IF ndx = %d THEN\t\tGetPlugInString := '%s'";
inline constexpr char kHelpTextComment[] = "    ; {Help Text}";
inline constexpr char kPlugInStringEnd[] = ";END;";
// A random text is this letter, 3 to 19 times for a label and 3 to 99 times for a help text.
inline constexpr char kRandomLetter = 'a';
inline constexpr int32_t kShortestRandomText = 3;
inline constexpr int32_t kRandomLabelSpan = 17;
inline constexpr int32_t kRandomHelpSpan = 97;

// ---- Text functions ----------------------------------------------------------------
// The text base; the help base.
inline constexpr char kGetStrBody[] = "    GetStr := GetPlugInString(ndx + %d);";
inline constexpr char kGetHelpStrBody[] = "    GetHelpStr := GetPlugInString(ndx + %d);";

// ---- The event handler -------------------------------------------------------------
inline constexpr char kHandlerHeader[] = "PROCEDURE dialog_Handler(VAR item :LONGINT; data :LONGINT);";
inline constexpr char kCaseItem[] = "   CASE item OF";
inline constexpr char kEndCase[] = "   END;";
inline constexpr char kSetupBranch[] = "      SetupDialogC: BEGIN";
inline constexpr char kSetupBranchEnd[] = "      END;";
// The item below is the control's constant, or 12605 for the left control.
inline constexpr char kDisableItem[] = "            EnableItem( dialog, %s, FALSE );";      // item
inline constexpr char kHideItem[] = "            ShowItem( dialog, %s, FALSE );";           // item
inline constexpr char kSetBooleanItem[] = "            SetBooleanItem( dialog, %s, %s );";  // item, TRUE or FALSE
// Item, pane: the script counts panes from 1.
inline constexpr char kDisplayTabPane[] = "            DisplayTabPane( dialog, %s, %d );";
inline constexpr char kAddChoice[] = "            AddChoice( dialog, %s, '%s', %d );";  // item, text, index
// Item, column, name, width.
inline constexpr char kInsertLBColumn[] = "            tmp := InsertLBColumn( dialog, %s, %d, '%s', %d );";
// Item, row, text: each row is inserted at the top, so the rows go in from the last.
inline constexpr char kInsertLBItem[] = "            tmp := InsertLBItem( dialog, %s, %d, '%s' );";
// Item, row, column, text.
inline constexpr char kSetLBItemInfo[] = "            boo := SetLBItemInfo( dialog, %s, %d, %d, '%s', 0 );";

// ---- Running the dialog ------------------------------------------------------------
inline constexpr char kRunComment[] = "    {run test dialog}";
inline constexpr char kRunDialog[] = "    IF RunLayoutDialog( dialog, dialog_Handler ) = 1 then BEGIN";
inline constexpr char kRunDialogEnd[] = "    END;";

}  // namespace PLSExporter::TestScript
