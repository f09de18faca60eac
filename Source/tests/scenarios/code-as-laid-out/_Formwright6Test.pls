PROCEDURE RUN_FW6TestDialog;
CONST
    kOK                   = 1;
    kCancel               = 2;
    kTop                  = 4;
    kMiddle               = 1001;
    kLast                 = 1004;
    kRight                = 1;
    kBottom               = 2;
    kLeft                 = 3;
    kColumn               = 4;
    kResize               = 0;
    kShift                = 1;
VAR
    dialog            :INTEGER;
    cnt, tmp          :INTEGER;
    boo               :BOOLEAN;
    gSizes    :ARRAY[1..3] OF INTEGER;
    gPath    :DYNARRAY[] OF CHAR;

FUNCTION GetPlugInString(ndx :INTEGER) :STRING;
BEGIN
    {Static Text}
    IF ndx = 1001 THEN			GetPlugInString := ''
    ELSE IF ndx = 1002 THEN		GetPlugInString := ''
    ELSE IF ndx = 1003 THEN		GetPlugInString := 'New Dialog'
    ELSE IF ndx = 1004 THEN		GetPlugInString := 'Top label'
    ELSE IF ndx = 2001 THEN		GetPlugInString := 'Middle label'
    ELSE IF ndx = 2004 THEN		GetPlugInString := 'Last label'
    ; {Help Text}
    IF ndx = 3001 THEN			GetPlugInString := ''
    ELSE IF ndx = 3002 THEN		GetPlugInString := ''
    ELSE IF ndx = 3004 THEN		GetPlugInString := 'Top help'
    ELSE IF ndx = 4001 THEN		GetPlugInString := 'Middle help'
    ELSE IF ndx = 4004 THEN		GetPlugInString := 'Last help'
;END;

FUNCTION GetStr(ndx :INTEGER) :STRING;
BEGIN
    GetStr := GetPlugInString(ndx + 1000);
END;

FUNCTION GetHelpStr(ndx :INTEGER) :STRING;
BEGIN
    GetHelpStr := GetPlugInString(ndx + 3000);
END;

PROCEDURE dialog_Handler(VAR item :LONGINT; data :LONGINT);
BEGIN
   CASE item OF
      SetupDialogC: BEGIN
            SetBooleanItem( dialog, kMiddle, FALSE );
      END;
   END;
END;

BEGIN
   IF IsMac THEN BEGIN
      gPath    := 'mac';
   END
   ELSE BEGIN
   END;

    dialog := CreateResizableLayout(GetStr(3), TRUE, GetStr(kOK), GetStr(kCancel), TRUE, TRUE );

    {create controls}
    CreateStaticText( dialog, kTop, GetStr(kTop), -1 );
    CreateCheckBox( dialog, kMiddle, GetStr(kMiddle) );
    CreatePushButton( dialog, kLast, GetStr(kLast) );

    {set relations}
    SetFirstLayoutItem( dialog, kTop );
    SetBelowItem( dialog, kTop, kMiddle, 0, 0 );
    SetBelowItem( dialog, kMiddle, kLast, 0, 0 );

    {set alignments}

    {set bindings}
    SetEdgeBinding        ( dialog, kTop, TRUE, TRUE, TRUE, TRUE );
    SetEdgeBinding        ( dialog, kMiddle, TRUE, TRUE, TRUE, TRUE );
    SetEdgeBinding        ( dialog, kLast, TRUE, TRUE, TRUE, TRUE );

    {set help strings}
    FOR cnt := 1 TO 1004 DO SetHelpText(dialog, cnt, GetHelpStr(cnt));

    {run test dialog}
    IF RunLayoutDialog( dialog, dialog_Handler ) = 1 then BEGIN
    END;
END;
