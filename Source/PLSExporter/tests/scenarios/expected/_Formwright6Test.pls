PROCEDURE RUN_FW6TestDialog;
CONST
    kOK                   = 1;
    kCancel               = 2;
    kAgree                = 4;
    kUnits                = 5;
    kNote                 = 6;
    kPages                = 7;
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

FUNCTION GetPlugInString(ndx :INTEGER) :STRING;
BEGIN
    {Static Text}
    IF ndx = 1001 THEN			GetPlugInString := 'OK'
    ELSE IF ndx = 1002 THEN		GetPlugInString := 'Cancel'
    ELSE IF ndx = 1003 THEN		GetPlugInString := 'New Dialog'
    ELSE IF ndx = 1004 THEN		GetPlugInString := 'I agree'
    ELSE IF ndx = 1005 THEN		GetPlugInString := ''
    ELSE IF ndx = 1006 THEN		GetPlugInString := 'Read me'
    ELSE IF ndx = 1007 THEN		GetPlugInString := ''
    ; {Help Text}
    IF ndx = 2001 THEN			GetPlugInString := 'Accepts the dialog data.'
    ELSE IF ndx = 2002 THEN		GetPlugInString := 'Cancels the dialog data.'
    ELSE IF ndx = 2004 THEN		GetPlugInString := 'Tick to go on'
    ELSE IF ndx = 2005 THEN		GetPlugInString := ''
    ELSE IF ndx = 2006 THEN		GetPlugInString := ''
    ELSE IF ndx = 2007 THEN		GetPlugInString := ''
;END;

FUNCTION GetStr(ndx :INTEGER) :STRING;
BEGIN
    GetStr := GetPlugInString(ndx + 1000);
END;

FUNCTION GetHelpStr(ndx :INTEGER) :STRING;
BEGIN
    GetHelpStr := GetPlugInString(ndx + 2000);
END;

PROCEDURE dialog_Handler(VAR item :LONGINT; data :LONGINT);
BEGIN
   CASE item OF
      SetupDialogC: BEGIN
            SetBooleanItem( dialog, kAgree, TRUE );
            AddChoice( dialog, kUnits, 'mm', 0 );
            AddChoice( dialog, kUnits, 'inch', 1 );
            AddChoice( dialog, kUnits, 'it''s', 2 );
            EnableItem( dialog, kNote, FALSE );
            DisplayTabPane( dialog, kPages, 2 );
      END;
   END;
END;

BEGIN
    dialog := CreateLayout(GetStr(3), TRUE, GetStr(kOK), GetStr(kCancel));

    {create controls}
    CreateCheckBox( dialog, kAgree, GetStr(kAgree) );
    CreatePulldownMenu( dialog, kUnits, 20 );
    CreateStaticText( dialog, kNote, GetStr(kNote), -1 );
    CreateSwapControl( dialog, kPages );

    {set relations}
    SetFirstLayoutItem( dialog, kAgree );
    SetBelowItem( dialog, kAgree, kUnits, 0, 0 );
    SetBelowItem( dialog, kUnits, kNote, 0, 0 );
    SetBelowItem( dialog, kNote, kPages, 0, 0 );

    {set alignments}

    {set help strings}
    FOR cnt := 1 TO 7 DO SetHelpText(dialog, cnt, GetHelpStr(cnt));

    {run test dialog}
    IF RunLayoutDialog( dialog, dialog_Handler ) = 1 then BEGIN
    END;
END;
