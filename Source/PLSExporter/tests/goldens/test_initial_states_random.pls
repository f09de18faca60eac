PROCEDURE RUN_FW6TestDialog;
CONST
    kOK                   = 1;
    kCancel               = 2;
    cAgree                = 4;
    cOptA                 = 5;
    cMaybe                = 6;
    cUnits                = 7;
    cFancy                = 8;
    cNames                = 9;
    cPeople               = 10;
    cSwap                 = 11;
    cExtras               = 12;
    cMode                 = 13;
    cMenu                 = 14;
    cNote                 = 15;
    cHelp                 = 16;	{This is left control}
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
    ELSE IF ndx = 1003 THEN		GetPlugInString := 'Initial states'
    ELSE IF ndx = 1004 THEN		GetPlugInString := 'aaaaaaaaaaaaaa'
    ELSE IF ndx = 1005 THEN		GetPlugInString := 'aaa'
    ELSE IF ndx = 1006 THEN		GetPlugInString := 'aaaaaaaaaaaaaaaaa'
    ELSE IF ndx = 1007 THEN		GetPlugInString := 'aaaaaaaaa'
    ELSE IF ndx = 1008 THEN		GetPlugInString := 'aaaaaaaaaaaaaa'
    ELSE IF ndx = 1009 THEN		GetPlugInString := 'aaaaaaaaaa'
    ELSE IF ndx = 1010 THEN		GetPlugInString := 'aaaaaaaaaaaaaaa'
    ELSE IF ndx = 1011 THEN		GetPlugInString := 'aaaaaaaaaaaa'
    ELSE IF ndx = 1012 THEN		GetPlugInString := 'aaaaaaaaaaa'
    ELSE IF ndx = 1013 THEN		GetPlugInString := 'aaaaaaaaaa'
    ELSE IF ndx = 1014 THEN		GetPlugInString := 'aaaaaaa'
    ELSE IF ndx = 1015 THEN		GetPlugInString := 'aaaaaaaaaaaaaaaa'
    ELSE IF ndx = 1016 THEN		GetPlugInString := 'aaaaaaaaaaaaaaaaaa'
    ; {Help Text}
    IF ndx = 2001 THEN			GetPlugInString := 'Accepts the dialog data.'
    ELSE IF ndx = 2002 THEN		GetPlugInString := 'Cancels the dialog data.'
    ELSE IF ndx = 2004 THEN		GetPlugInString := 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'
    ELSE IF ndx = 2005 THEN		GetPlugInString := 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'
    ELSE IF ndx = 2006 THEN		GetPlugInString := 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'
    ELSE IF ndx = 2007 THEN		GetPlugInString := 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'
    ELSE IF ndx = 2008 THEN		GetPlugInString := 'aaaaaaaaaaaaaa'
    ELSE IF ndx = 2009 THEN		GetPlugInString := 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'
    ELSE IF ndx = 2010 THEN		GetPlugInString := 'aaa'
    ELSE IF ndx = 2011 THEN		GetPlugInString := 'aaaaaaaaaaaaaa'
    ELSE IF ndx = 2012 THEN		GetPlugInString := 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'
    ELSE IF ndx = 2013 THEN		GetPlugInString := 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'
    ELSE IF ndx = 2014 THEN		GetPlugInString := 'aaaaaaaaaa'
    ELSE IF ndx = 2015 THEN		GetPlugInString := 'aaaaaaaaaaaaaaaaaaaaa'
    ELSE IF ndx = 2016 THEN		GetPlugInString := 'aaa'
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
            SetBooleanItem( dialog, cAgree, TRUE );
            EnableItem( dialog, cOptA, FALSE );
            SetBooleanItem( dialog, cOptA, FALSE );
            EnableItem( dialog, cMaybe, FALSE );
            ShowItem( dialog, cMaybe, FALSE );
            SetBooleanItem( dialog, cMaybe, TRUE );
            AddChoice( dialog, cUnits, 'mm', 0 );
            AddChoice( dialog, cUnits, 'inch', 1 );
            AddChoice( dialog, cUnits, 'it''s', 2 );
            AddChoice( dialog, cUnits, 'a_b', 3 );
            AddChoice( dialog, cNames, 'Ann', 0 );
            AddChoice( dialog, cNames, 'Bob', 1 );
            tmp := InsertLBColumn( dialog, cPeople, 0, 'Name', 80 );
            tmp := InsertLBColumn( dialog, cPeople, 1, 'Age', 40 );
            tmp := InsertLBItem( dialog, cPeople, 0, 'O''Neil' );
            tmp := InsertLBItem( dialog, cPeople, 0, 'Bob' );
            tmp := InsertLBItem( dialog, cPeople, 0, 'Ann' );
            boo := SetLBItemInfo( dialog, cPeople, 0, 1, '31', 0 );
            boo := SetLBItemInfo( dialog, cPeople, 1, 1, '42', 0 );
            boo := SetLBItemInfo( dialog, cPeople, 2, 1, '7', 0 );
            boo := SetLBItemInfo( dialog, cPeople, 3, 1, '8', 0 );
            DisplayTabPane( dialog, cSwap, 3 );
            SetBooleanItem( dialog, cExtras, TRUE );
            SetBooleanItem( dialog, cMode, FALSE );
            AddChoice( dialog, cMenu, 'One', 0 );
            AddChoice( dialog, cMenu, 'Two', 1 );
            ShowItem( dialog, cNote, FALSE );
            EnableItem( dialog, 12605, FALSE );
      END;
   END;
END;

BEGIN
    dialog := CreateLayout(GetStr(3), TRUE, GetStr(kOK), GetStr(kCancel));

    {create controls}
    CreateCheckBox( dialog, cAgree, GetStr(cAgree) );
    CreatePushButton( dialog, 12605	{cHelp} , GetStr(cHelp) );
    CreateRadioButton( dialog, cOptA, GetStr(cOptA) );
    CreateThreeStateCheckBox( dialog, cMaybe, GetStr(cMaybe) );
    CreatePulldownMenu( dialog, cUnits, 20 );
    CreateEnhancedPullDownMenu( dialog, cFancy, 20, TRUE );
    CreateListBox( dialog, cNames, 30, 5 );
    CreateLB( dialog, cPeople, 40, 6 );
    CreateSwapControl( dialog, cSwap );
    CreateCheckBoxGroupBox( dialog, cExtras, GetStr(cExtras), TRUE );
    CreateRadioButtonGroupBox( dialog, cMode, GetStr(cMode), TRUE );
    CreatePullDownMenuGroupBox( dialog, cMenu, 20, GetStr(cMenu), TRUE );
    CreateStaticText( dialog, cNote, GetStr(cNote), -1 );

    {set relations}
    SetFirstLayoutItem( dialog, cAgree );
    SetBelowItem( dialog, cAgree, cOptA, 0, 0 );
    SetBelowItem( dialog, cOptA, cMaybe, 0, 0 );
    SetBelowItem( dialog, cMaybe, cUnits, 0, 0 );
    SetBelowItem( dialog, cUnits, cFancy, 0, 0 );
    SetBelowItem( dialog, cFancy, cNames, 0, 0 );
    SetBelowItem( dialog, cNames, cPeople, 0, 0 );
    SetBelowItem( dialog, cPeople, cSwap, 0, 0 );
    SetBelowItem( dialog, cSwap, cExtras, 0, 0 );
    SetBelowItem( dialog, cExtras, cMode, 0, 0 );
    SetBelowItem( dialog, cMode, cMenu, 0, 0 );
    SetBelowItem( dialog, cMenu, cNote, 0, 0 );

    {set alignments}

    {set help strings}
    FOR cnt := 1 TO 16 DO SetHelpText(dialog, cnt, GetHelpStr(cnt));

    {run test dialog}
    IF RunLayoutDialog( dialog, dialog_Handler ) = 1 then BEGIN
    END;
END;
