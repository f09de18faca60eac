PROCEDURE RUN_FW6TestDialog;
CONST
    kOK                   = 1;
    kCancel               = 2;
    kSeparator            = 4;
    kStaticText           = 5;
    kCentered             = 7;
    kPushButton           = 8;
    kColorButton          = 9;
    kCheckBox             = 10;
    kThreeState           = 11;
    kRadio                = 12;
    kEditInteger          = 13;
    kEditReal             = 14;
    kEditText             = 15;
    kListBox              = 16;
    kListBrowser          = 17;
    kTextPopup            = 18;
    kEnhancedPopup        = 19;
    kMarkerPopup          = 20;
    kPatternPopup         = 21;
    kLineWeight           = 22;
    kLineStyle            = 23;
    kLineAttributes       = 24;
    kColorPopup           = 25;
    kImagePopup           = 26;
    kSlider               = 27;
    kGradient             = 28;
    kGroup                = 29;
    kCheckGroup           = 30;
    kRadioGroup           = 31;
    kMenuGroup            = 32;
    kTabs                 = 33;
    kTabPane              = 34;
    kSwap                 = 35;
    kSwapPane             = 36;
    kStandardIcon         = 37;
    kImagePanel           = 38;
    kSymbol               = 39;
    kCustom               = 40;
    kTree                 = 41;
    kIconButton           = 42;
    kClasses              = 43;
    kDesignLayers         = 44;
    kSheetLayers          = 45;
    kImagePath            = 46;
    kIconPanel            = 47;
    kHelp                 = 48;	{This is left control}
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
    gCount    :INTEGER;
    gName    :STRING;

FUNCTION GetPlugInString(ndx :INTEGER) :STRING;
BEGIN
    {Static Text}
    IF ndx = 1001 THEN			GetPlugInString := 'OK'
    ELSE IF ndx = 1002 THEN		GetPlugInString := 'Cancel'
    ELSE IF ndx = 1003 THEN		GetPlugInString := 'All the controls'
    ELSE IF ndx = 1004 THEN		GetPlugInString := 'None'
    ELSE IF ndx = 1005 THEN		GetPlugInString := 'Say "hi"'
    ELSE IF ndx = 1007 THEN		GetPlugInString := 'It''s centred'
    ELSE IF ndx = 1008 THEN		GetPlugInString := 'Push'
    ELSE IF ndx = 1009 THEN		GetPlugInString := 'None'
    ELSE IF ndx = 1010 THEN		GetPlugInString := 'Check'
    ELSE IF ndx = 1011 THEN		GetPlugInString := 'None'
    ELSE IF ndx = 1012 THEN		GetPlugInString := 'C:\temp\'
    ELSE IF ndx = 1013 THEN		GetPlugInString := ''
    ELSE IF ndx = 1014 THEN		GetPlugInString := ''
    ELSE IF ndx = 1015 THEN		GetPlugInString := ''
    ELSE IF ndx = 1016 THEN		GetPlugInString := ''
    ELSE IF ndx = 1017 THEN		GetPlugInString := ''
    ELSE IF ndx = 1018 THEN		GetPlugInString := ''
    ELSE IF ndx = 1019 THEN		GetPlugInString := ''
    ELSE IF ndx = 1020 THEN		GetPlugInString := ''
    ELSE IF ndx = 1021 THEN		GetPlugInString := ''
    ELSE IF ndx = 1022 THEN		GetPlugInString := ''
    ELSE IF ndx = 1023 THEN		GetPlugInString := ''
    ELSE IF ndx = 1024 THEN		GetPlugInString := ''
    ELSE IF ndx = 1025 THEN		GetPlugInString := ''
    ELSE IF ndx = 1026 THEN		GetPlugInString := ''
    ELSE IF ndx = 1027 THEN		GetPlugInString := ''
    ELSE IF ndx = 1028 THEN		GetPlugInString := ''
    ELSE IF ndx = 1029 THEN		GetPlugInString := 'Group'
    ELSE IF ndx = 1030 THEN		GetPlugInString := 'None'
    ELSE IF ndx = 1031 THEN		GetPlugInString := 'None'
    ELSE IF ndx = 1032 THEN		GetPlugInString := 'None'
    ELSE IF ndx = 1033 THEN		GetPlugInString := ''
    ELSE IF ndx = 1034 THEN		GetPlugInString := 'None'
    ELSE IF ndx = 1035 THEN		GetPlugInString := ''
    ELSE IF ndx = 1036 THEN		GetPlugInString := ''
    ELSE IF ndx = 1037 THEN		GetPlugInString := ''
    ELSE IF ndx = 1038 THEN		GetPlugInString := ''
    ELSE IF ndx = 1039 THEN		GetPlugInString := ''
    ELSE IF ndx = 1040 THEN		GetPlugInString := ''
    ELSE IF ndx = 1041 THEN		GetPlugInString := ''
    ELSE IF ndx = 1042 THEN		GetPlugInString := 'None'
    ELSE IF ndx = 1043 THEN		GetPlugInString := ''
    ELSE IF ndx = 1044 THEN		GetPlugInString := ''
    ELSE IF ndx = 1045 THEN		GetPlugInString := ''
    ELSE IF ndx = 1046 THEN		GetPlugInString := ''
    ELSE IF ndx = 1047 THEN		GetPlugInString := ''
    ELSE IF ndx = 1048 THEN		GetPlugInString := 'Help'
    ; {Help Text}
    IF ndx = 2001 THEN			GetPlugInString := 'Accepts the dialog data.'
    ELSE IF ndx = 2002 THEN		GetPlugInString := 'Cancels the dialog data.'
    ELSE IF ndx = 2004 THEN		GetPlugInString := ''
    ELSE IF ndx = 2005 THEN		GetPlugInString := ''
    ELSE IF ndx = 2007 THEN		GetPlugInString := ''
    ELSE IF ndx = 2008 THEN		GetPlugInString := 'Pushes'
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
    ELSE IF ndx = 2021 THEN		GetPlugInString := ''
    ELSE IF ndx = 2022 THEN		GetPlugInString := ''
    ELSE IF ndx = 2023 THEN		GetPlugInString := ''
    ELSE IF ndx = 2024 THEN		GetPlugInString := ''
    ELSE IF ndx = 2025 THEN		GetPlugInString := ''
    ELSE IF ndx = 2026 THEN		GetPlugInString := ''
    ELSE IF ndx = 2027 THEN		GetPlugInString := ''
    ELSE IF ndx = 2028 THEN		GetPlugInString := ''
    ELSE IF ndx = 2029 THEN		GetPlugInString := ''
    ELSE IF ndx = 2030 THEN		GetPlugInString := ''
    ELSE IF ndx = 2031 THEN		GetPlugInString := ''
    ELSE IF ndx = 2032 THEN		GetPlugInString := ''
    ELSE IF ndx = 2033 THEN		GetPlugInString := ''
    ELSE IF ndx = 2034 THEN		GetPlugInString := ''
    ELSE IF ndx = 2035 THEN		GetPlugInString := ''
    ELSE IF ndx = 2036 THEN		GetPlugInString := ''
    ELSE IF ndx = 2037 THEN		GetPlugInString := ''
    ELSE IF ndx = 2038 THEN		GetPlugInString := ''
    ELSE IF ndx = 2039 THEN		GetPlugInString := ''
    ELSE IF ndx = 2040 THEN		GetPlugInString := ''
    ELSE IF ndx = 2041 THEN		GetPlugInString := ''
    ELSE IF ndx = 2042 THEN		GetPlugInString := ''
    ELSE IF ndx = 2043 THEN		GetPlugInString := ''
    ELSE IF ndx = 2044 THEN		GetPlugInString := ''
    ELSE IF ndx = 2045 THEN		GetPlugInString := ''
    ELSE IF ndx = 2046 THEN		GetPlugInString := ''
    ELSE IF ndx = 2047 THEN		GetPlugInString := ''
    ELSE IF ndx = 2048 THEN		GetPlugInString := 'Shows help'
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
            SetBooleanItem( dialog, kCheckBox, FALSE );
            SetBooleanItem( dialog, kThreeState, FALSE );
            SetBooleanItem( dialog, kRadio, FALSE );
            AddChoice( dialog, kListBox, 'a', 0 );
            AddChoice( dialog, kListBox, 'b', 1 );
            AddChoice( dialog, kListBox, 'c', 2 );
            SetBooleanItem( dialog, kCheckGroup, FALSE );
            SetBooleanItem( dialog, kRadioGroup, FALSE );
            DisplayTabPane( dialog, kSwap, 1 );
      END;
   END;
END;

PROCEDURE Beep2;
BEGIN
END;

BEGIN
   IF IsMac THEN BEGIN
      gCount    := 1;
      gName    := 'mac';
   END
   ELSE BEGIN
      gCount    := 0;
      gName    := 'win';
   END;

x := 0;

y := 1;

    dialog := CreateLayout(GetStr(3), TRUE, GetStr(kOK), GetStr(kCancel));

    {create controls}
    CreateSeparator( dialog, kSeparator, 200 );
    CreatePushButton( dialog, 12605	{kHelp} , GetStr(kHelp) );
    CreateStaticText( dialog, kStaticText, GetStr(kStaticText), -1 );
    CreateCenteredStaticText( dialog, kCentered, GetStr(kCentered), 5 );
    CreatePushButton( dialog, kPushButton, GetStr(kPushButton) );
    CreateControl( dialog, kColorButton, 2, '', 0);
    CreateCheckBox( dialog, kCheckBox, GetStr(kCheckBox) );
    CreateThreeStateCheckBox( dialog, kThreeState, GetStr(kThreeState) );
    CreateRadioButton( dialog, kRadio, GetStr(kRadio) );
    CreateEditInteger( dialog, kEditInteger, 12, kEditW );
    CreateEditReal( dialog, kEditReal, 3, 2.5, 10 );
    CreateEditTextBox( dialog, kEditText, GetStr(kEditText), 30, 3 );
    CreateListBox( dialog, kListBox, 20, 6 );
    CreateLB( dialog, kListBrowser, 40, 8 );
    CreatePulldownMenu( dialog, kTextPopup, 25 );
    CreateEnhancedPullDownMenu( dialog, kEnhancedPopup, 26, TRUE );
    CreateMarkerPopup( dialog, kMarkerPopup );
    CreatePatternPopup( dialog, kPatternPopup );
    CreateLineWeightPopup( dialog, kLineWeight );
    CreateLineStylePopup( dialog, kLineStyle );
    CreateLineAttributePopup( dialog, kLineAttributes );
    CreateColorPopup( dialog, kColorPopup, 12 );
    CreateControl( dialog, kImagePopup, 10, '', 0);
    CreateControl( dialog, kSlider, 3, '', 50);
    CreateControl( dialog, kGradient, 11, '', 25);
    CreateGroupBox( dialog, kGroup, GetStr(kGroup), FALSE );
    CreateCheckBoxGroupBox( dialog, kCheckGroup, GetStr(kCheckGroup), TRUE );
    CreateRadioButtonGroupBox( dialog, kRadioGroup, GetStr(kRadioGroup), TRUE );
    CreatePullDownMenuGroupBox( dialog, kMenuGroup, 30, GetStr(kMenuGroup), FALSE );
    CreateTabControl( dialog, kTabs );
    CreateGroupBox( dialog, kTabPane, GetStr(kTabPane), TRUE );
    CreateSwapControl( dialog, kSwap );
    CreateGroupBox( dialog, kSwapPane, GetStr(kSwapPane), TRUE );
    CreateStandardIconControl( dialog, kStandardIcon, 7 );
    CreateImageControl( dialog, kImagePanel, 64, 48, NIL );
    CreateSymbolDisplayControl( dialog, kSymbol, '', 100, 120, kMargin, 11, 10 );
    CreateCustomControl( dialog, kCustom, 50, 60 );
    CreateTreeControl( dialog, kTree, 70, 80 );
    CreateIconPushButton( dialog, kIconButton, 0, 32 );
    CreateClassPullDownMenu( dialog, kClasses, 20 );
    CreateDesignLayerPullDownMenu( dialog, kDesignLayers, 21 );
    CreateSheetLayerPullDownMenu( dialog, kSheetLayers, 22 );
    SetImageControlPath( dialog, kImagePath, '' );
    CreateControl( dialog, kIconPanel, 26, '', 3);

    {set relations}
    SetFirstLayoutItem( dialog, kSeparator );
    SetBelowItem( dialog, kSeparator, kStaticText, 0, 0 );
    SetBelowItem( dialog, kStaticText, kCentered, 0, 0 );
    SetBelowItem( dialog, kCentered, kPushButton, 0, 0 );
    SetBelowItem( dialog, kPushButton, kColorButton, 0, 0 );
    SetBelowItem( dialog, kColorButton, kCheckBox, 0, 0 );
    SetBelowItem( dialog, kCheckBox, kThreeState, 0, 0 );
    SetBelowItem( dialog, kThreeState, kRadio, 0, 0 );
    SetBelowItem( dialog, kRadio, kEditInteger, 0, 0 );
    SetBelowItem( dialog, kEditInteger, kEditReal, 0, 0 );
    SetBelowItem( dialog, kEditReal, kEditText, 0, 0 );
    SetBelowItem( dialog, kEditText, kListBox, 0, 0 );
    SetBelowItem( dialog, kListBox, kListBrowser, 0, 0 );
    SetBelowItem( dialog, kListBrowser, kTextPopup, 0, 0 );
    SetBelowItem( dialog, kTextPopup, kEnhancedPopup, 0, 0 );
    SetBelowItem( dialog, kEnhancedPopup, kMarkerPopup, 0, 0 );
    SetBelowItem( dialog, kMarkerPopup, kPatternPopup, 0, 0 );
    SetBelowItem( dialog, kPatternPopup, kLineWeight, 0, 0 );
    SetBelowItem( dialog, kLineWeight, kLineStyle, 0, 0 );
    SetBelowItem( dialog, kLineStyle, kLineAttributes, 0, 0 );
    SetBelowItem( dialog, kLineAttributes, kColorPopup, 0, 0 );
    SetBelowItem( dialog, kColorPopup, kImagePopup, 0, 0 );
    SetBelowItem( dialog, kImagePopup, kSlider, 0, 0 );
    SetBelowItem( dialog, kSlider, kGradient, 0, 0 );
    SetBelowItem( dialog, kGradient, kGroup, 0, 0 );
    SetBelowItem( dialog, kGroup, kCheckGroup, 0, 0 );
    SetBelowItem( dialog, kCheckGroup, kRadioGroup, 0, 0 );
    SetBelowItem( dialog, kRadioGroup, kMenuGroup, 0, 0 );
    SetBelowItem( dialog, kMenuGroup, kTabs, 0, 0 );
    SetBelowItem( dialog, kTabs, kTabPane, 0, 0 );
    CreateTabPane( dialog, kTabPane, kSwap );
    SetBelowItem( dialog, kSwap, kSwapPane, 0, 0 );
    CreateSwapPane( dialog, kSwapPane, kStandardIcon );
    SetBelowItem( dialog, kStandardIcon, kImagePanel, 0, 0 );
    SetBelowItem( dialog, kImagePanel, kSymbol, 0, 0 );
    SetBelowItem( dialog, kSymbol, kCustom, 0, 0 );
    SetBelowItem( dialog, kCustom, kTree, 0, 0 );
    SetBelowItem( dialog, kTree, kIconButton, 0, 0 );
    SetBelowItem( dialog, kIconButton, kClasses, 0, 0 );
    SetBelowItem( dialog, kClasses, kDesignLayers, 0, 0 );
    SetBelowItem( dialog, kDesignLayers, kSheetLayers, 0, 0 );
    SetBelowItem( dialog, kSheetLayers, kImagePath, 0, 0 );
    SetBelowItem( dialog, kImagePath, kIconPanel, 0, 0 );

    {set alignments}
    AlignItemEdge( dialog, kEditInteger, kLeft, 1, kShift );
    AlignItemEdge( dialog, kEditReal, kLeft, 1, kResize );

    AlignItemEdge( dialog, kListBox, kRight, 2, kResize );

    {set help strings}
    FOR cnt := 1 TO 48 DO SetHelpText(dialog, cnt, GetHelpStr(cnt));

    {run test dialog}
    IF RunLayoutDialog( dialog, dialog_Handler ) = 1 then BEGIN
    END;
END;
