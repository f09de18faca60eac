PROCEDURE RUN_FW6TestDialog;
CONST
    kOK                   = 1;
    kCancel               = 2;
    cTitle                     = 4;
    cTabs                      = 5;
    cPaneA                     = 6;
    cPaneB                     = 7;
    cNameEdit                  = 8;
    cHelpBtn                   = 9;	{This is left control}
    cCount                     = 10;
    cAgree                     = 11;
    cSwap                      = 12;
    cSwapA                     = 13;
    cSwapB                     = 14;
    cOpt1                      = 15;
    cOpt2                      = 16;
    cSize                      = 17;
    cFrame                     = 18;
    cUnits                     = 19;
    cAVeryLongControlNameHere1 = 20;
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
    ELSE IF ndx = 1003 THEN		GetPlugInString := 'Panes and groups'
    ELSE IF ndx = 1004 THEN		GetPlugInString := 'Title'
    ELSE IF ndx = 1005 THEN		GetPlugInString := ''
    ELSE IF ndx = 1006 THEN		GetPlugInString := 'First'
    ELSE IF ndx = 1007 THEN		GetPlugInString := 'Second'
    ELSE IF ndx = 1008 THEN		GetPlugInString := ''
    ELSE IF ndx = 1009 THEN		GetPlugInString := 'Help'
    ELSE IF ndx = 1010 THEN		GetPlugInString := ''
    ELSE IF ndx = 1011 THEN		GetPlugInString := 'I agree'
    ELSE IF ndx = 1012 THEN		GetPlugInString := ''
    ELSE IF ndx = 1013 THEN		GetPlugInString := ''
    ELSE IF ndx = 1014 THEN		GetPlugInString := ''
    ELSE IF ndx = 1015 THEN		GetPlugInString := 'One'
    ELSE IF ndx = 1016 THEN		GetPlugInString := 'Two'
    ELSE IF ndx = 1017 THEN		GetPlugInString := ''
    ELSE IF ndx = 1018 THEN		GetPlugInString := 'Frame'
    ELSE IF ndx = 1019 THEN		GetPlugInString := ''
    ELSE IF ndx = 1020 THEN		GetPlugInString := 'Long'
    ; {Help Text}
    IF ndx = 2001 THEN			GetPlugInString := 'Accepts the dialog data.'
    ELSE IF ndx = 2002 THEN		GetPlugInString := 'Cancels the dialog data.'
    ELSE IF ndx = 2004 THEN		GetPlugInString := 'The title'
    ELSE IF ndx = 2005 THEN		GetPlugInString := ''
    ELSE IF ndx = 2006 THEN		GetPlugInString := ''
    ELSE IF ndx = 2007 THEN		GetPlugInString := ''
    ELSE IF ndx = 2008 THEN		GetPlugInString := 'Your name, "quoted"'
    ELSE IF ndx = 2009 THEN		GetPlugInString := ''
    ELSE IF ndx = 2010 THEN		GetPlugInString := ''
    ELSE IF ndx = 2011 THEN		GetPlugInString := ''
    ELSE IF ndx = 2012 THEN		GetPlugInString := ''
    ELSE IF ndx = 2013 THEN		GetPlugInString := ''
    ELSE IF ndx = 2014 THEN		GetPlugInString := ''
    ELSE IF ndx = 2015 THEN		GetPlugInString := ''
    ELSE IF ndx = 2016 THEN		GetPlugInString := ''
    ELSE IF ndx = 2017 THEN		GetPlugInString := ''
    ELSE IF ndx = 2018 THEN		GetPlugInString := ''
    ELSE IF ndx = 2019 THEN		GetPlugInString := ''
    ELSE IF ndx = 2020 THEN		GetPlugInString := ''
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
            SetBooleanItem( dialog, cAgree, FALSE );
            DisplayTabPane( dialog, cSwap, 1 );
            SetBooleanItem( dialog, cOpt1, FALSE );
            SetBooleanItem( dialog, cOpt2, FALSE );
      END;
   END;
END;

BEGIN
    dialog := CreateResizableLayout(GetStr(3), TRUE, GetStr(kOK), GetStr(kCancel), FALSE, TRUE );

    {create controls}
    CreateStaticText( dialog, cTitle, GetStr(cTitle), -1 );
    CreateTabControl( dialog, cTabs );
    CreateGroupBox( dialog, cPaneA, GetStr(cPaneA), TRUE );
    CreateEditText( dialog, cNameEdit, GetStr(cNameEdit), kNameW );
    CreatePushButton( dialog, 12605	{cHelpBtn} , GetStr(cHelpBtn) );
    CreateEditInteger( dialog, cCount, 0, 8 );
    CreateGroupBox( dialog, cPaneB, GetStr(cPaneB), TRUE );
    CreateCheckBox( dialog, cAgree, GetStr(cAgree) );
    CreateSwapControl( dialog, cSwap );
    CreateGroupBox( dialog, cSwapA, GetStr(cSwapA), TRUE );
    CreateRadioButton( dialog, cOpt1, GetStr(cOpt1) );
    CreateRadioButton( dialog, cOpt2, GetStr(cOpt2) );
    CreateGroupBox( dialog, cSwapB, GetStr(cSwapB), TRUE );
    CreateControl( dialog, cSize, 3, '', 3);
    CreateGroupBox( dialog, cFrame, GetStr(cFrame), TRUE );
    CreatePulldownMenu( dialog, cUnits, kPopW );
    CreatePushButton( dialog, cAVeryLongControlNameHere1, GetStr(cAVeryLongControlNameHere1) );

    {set relations}
    SetFirstLayoutItem( dialog, cTitle );
    SetBelowItem( dialog, cTitle, cTabs, 0, 0 );
    CreateTabPane( dialog, cTabs, cPaneA );
    SetBelowItem( dialog, cTabs, cSwap, 0, 0 );
    SetFirstGroupItem( dialog, cPaneA, cNameEdit );
    CreateTabPane( dialog, cTabs, cPaneB );
    SetBelowItem( dialog, cNameEdit, cCount, 4, kGap );
    SetFirstGroupItem( dialog, cPaneB, cAgree );
    CreateSwapPane( dialog, cSwap, cSwapA );
    SetBelowItem( dialog, cSwap, cFrame, 0, 0 );
    SetFirstGroupItem( dialog, cSwapA, cOpt1 );
    CreateSwapPane( dialog, cSwap, cSwapB );
    SetBelowItem( dialog, cOpt1, cOpt2, 0, -2 );
    SetFirstGroupItem( dialog, cSwapB, cSize );
    SetFirstGroupItem( dialog, cFrame, cUnits );
    SetRightItem( dialog, cUnits, cAVeryLongControlNameHere1, 12, 0 );

    {set alignments}
    AlignItemEdge( dialog, cAgree, kBottom, A, kResize );

    AlignItemEdge( dialog, cCount, kRight, 1, kShift );
    AlignItemEdge( dialog, cNameEdit, kRight, 1, kShift );

    AlignItemEdge( dialog, cTitle, kLeft, 2, kResize );

    {set bindings}
    SetEdgeBinding        ( dialog, cTitle, TRUE, FALSE, FALSE, TRUE );
    SetProportionalBinding( dialog, cTitle, FALSE, FALSE, FALSE, TRUE );
    SetEdgeBinding        ( dialog, cNameEdit, TRUE, TRUE, TRUE, TRUE );

    {set help strings}
    FOR cnt := 1 TO 20 DO SetHelpText(dialog, cnt, GetHelpStr(cnt));

    {run test dialog}
    IF RunLayoutDialog( dialog, dialog_Handler ) = 1 then BEGIN
    END;
END;
