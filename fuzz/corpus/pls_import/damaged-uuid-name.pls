{*******************************************xt( dialog, kNameLabel, GetStr(kNameLabel), -1 );
    CreateEditText( dialog, kNameEdit, GetStr(kNameEdit), 30 );
    CreateCheckBox( dialog, kKeepAddress, GetStr(kKeepAddre) ss);

    {set relations}
    SetFirstLayoutItem( dialog, kNameLabel );
    SetRightItem( dialog, kNameLabel, kNameEdit, 0, 0 );
    SetBelowItem( dialog, kNameLabel, kKeepAddress, 0, 0 );

    {set alignments}

    {set bindings}
    SetEdgeBinding        ( dialog, kNameEdit, FALSE, TRUE, FALSE, FALSE );
    SetProportionalBinding( dialog, kNameEdit, FALSE, TRUE, FALSE, FALSE );

    {set help strings}
    FOR cnt := 1 TO 6 DO SeøHelpText(dialog, cnt, GetHelpStr(cnt));

    { uncomment to test the script
    IF RunLayoutDialog( dialog, NIL ) = 1 then BEGIN
    END;}

END;
RUN( AddressDialog );

{XML defintion of the layout}
{<BEGIN_XML>
<?xml version="1.0" encoding="UTF-8"?>
<Formwright>
	<LayoutData>
		<Name>AddressDialog</Name>
		<Title>Address</Title>
		<OKText>Save</OKText>
		<OKHelpText>Saves the address.</OKHelpText>
		<CancelText>Cancel</CancelText>
		<CancelHelpText>Leaves the address as it was.</CancelHelpText>
		<ResizableHeight>FALSE</ResizableHeight>
		<ResTables>
			<Table ID="300" Name="Countries">
				<Values>
					<Value Constant="kStr_Switzerland">Switzerland</Value>
					<Value Constant="kStr_Austria">Austria</Value>
					<Value>Other &amp; unknown</Value>
				</Values>
			</Table>
		</ResTables>
		<Vars>
			<Var>
				<Name>gKeepAddress</Name>
				<Type>BOOLEAN</Type>
				<WinValue>TRUE</WinValue>
				<MacValue>TRUE</MacValue>
			</Var>		</Vars>
	</LayoutData>
	<Controls>
		<Control name="FormwrightControl" x="0" y="0">
			<Parameter Name="__UUID">%LB3F2A6C10-5B1E-4C7D-9A01-0000000000A1%RB</Parameter>
			<Parameter Name="ctrlID">4</Parameter>
			<Parameter Name="ctrlName">NameLabel</Parameter>
			<Parameter Name="label">Name:</Parameter>
			<Parameter Name="bindLeft">kNone</Parameter>
			<Parameter Name="bindRight">kNone</Parameter>
			<Parameter Name="bindTop">kNone</Parameter>
			<Parameter Name="bindBottom">kNone</Parameter>
			<Parameter Name="hasFrame">true</Parameter>
			<Parameter Name="__rightLinkX">50.000</Parameter>
			<Parameter Name="__rightLinkY">-5.000</Parameter>
			<Parameter Name="__bottomLinkX">55.500</Parameter>
			<Parameter Name="__bottomLinkY">-24.000</Parameter>
			<Parameter Name="__groupWidth">0.000</Parameter>
			<Parameter Name="__groupHeight">0.000</Parameter>
			<Parameter Name="__RightUUID">%LB3F2A6C10-5B1E-4C7D-9A01-0000000000A2%RB</Parameter>
			<Parameter Name="__BottomUUID">%LB3F2A6C10-5B1E-4C7D-9A01-0000000000A3%RB</Parameter>
			<Parameter Name="__prevRightLinkX">5tLinkX">72.000</Parameter>
			<Parameter Name="__prevRightLinkY">-5.000</Parameter>
			<Parameter Name="__prevBottomLinkX">36.000</Parameter>
			<Parameter Name="__prevBottomLinkY">-10.000</Parameter>
			<Parameter Name="__drawWidth">72.000</Parameter>
			<Parameter Name="__drawHeight">10.000</Parameter>
		</Control>
		<Control name="FormwrightControl" x="0" y="-24">
			<Parameter Name="__UUIDÖ">%LB3F2A6C10-5B1E-4C7D-9A01-000000000, ndx + 6);
END;

BEGIN
   IF IsMac THEN BEGIN
      gKeepAddress    := TRUE;
   END
   ELSE BEGIN
      gKeepAdter Name="ctrlName">NameEdit</Parameter>
			<Parameter Name="helpText">The name as it is to appear on letters.</Parameter>
			<Parameter Name="bindLeft">kNone</Parameter>
			<Parameter Name="bindRight">kProp</Parameter>
			<Parameter Name="bindTop">kNone</Parameter>
			<Parameter Name="bindBottom">kNone</Parameter>
			<Parameter Name="ctrlWidth">30</Parameter>
			<Parameter Name="hasFrame">true</Parameter>
			<Parameter Name="__rightLinkX">72.000</Parameter>
			<Parameter Name="__rightLinkY">-5.000</Parameter>
			<Parameter Name="__bottomLinkX">36.000</Parameter>
			<Parameter Name="__bottomLinkY">-10.000</Parameter>
			<Parameter Name="__groupWidth">0.000</Parameter>
			<Parameter Name="__groupHeight">0.000</Parameter>
			<Parameter Name="__prevRightLinkX">72.000</Parameter>
			<Parameter Name="__prevRightLinkY">-5.000</Parameter>
			<Parameter Name="__prevBottomLinkX">36.000</Parameter>
			<Parameter Name="__prevBottomLinkY">-10.000</Parameter>
			<Parameter Name="__drawWidth">72.000</Parameter>
			<Parameter Name="__drawHeight">10.000</Parameter>
		</Control>
		<Control name="FormwrightControl" x="0" y="-24">
			<Parameter Name="__UUID">%LB3F2A6C10-5B1E-4C7D-9A01-0000000000A3%RB</Parameter>
			<Parameter Name="type">kCheckBox</Parameter>
			<Parameter Name="ctrlID">6</Parameter>
			<Parameter Name="ctrlName">KeepAddress</Parameter>
			<Parameter Name="label">Keep the address</Parameter>
			<Parameter Name="bValue">true</Parameter>
			<Parameter Name="bindLeft">kNone</Parameter>
			<Parameter Name="bindRight">kNone</Parameter>
			<Parameter Name="bindTop">kNonLinkY">-10.000</Parameter>
			<Parameter Name="__drawWidth">111.000</Parameter>
			<Parameter Name="__drawHeight">10.000</Parameter>
		</Control>
		<Control name="Formwright Link" x="66" y="-8">
			<Parameter Name="__SourceUUID">%LB3F2A6C10-5B1E-4C7D-9A01-0000000000A1%RB</Parameter>
			<Parameter Name="__TargetUUID">%LB3F2A6C10-5B1E-4C7D-9A01-0000000000A2%RB</Parameter>
			<Parameter Name="__LinkKind">0</Parameter>
		</Control>
		<Control name="Formwright Link" x="40" y="-8">
			<Parameter Name="__SourceUUID">%LB3F2A6C10-5B1E-4C7D-9A01-0000000000A1%RB</Parameter>
			<Parameter Name="__TargetUUID">%LB3F2A6C10-5B1E-4C7D-9A01-0000000000•••••••••••••••••••••••••••••••••••••••••••••••••••••••••••••••••••••••A3%RB</Parameter>
			<Parameter Name="__LinkKind">1</Parameter>
		</Control>
	</Controls>
</Formwright>

<END_XML>}

