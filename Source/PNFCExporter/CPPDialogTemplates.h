#pragma once
// Every line of the generated C++ dialog class, header and source, and of the control-ID
// constants shown for copying. One template is one line; \t is a tab. The class derives
// from the framework's PNDialog and builds its layout from the dialog resource kDialogID:
//
//   <layout>.h    class C<layout> : public PNDialog {  constructor, destructor,
//                 the four virtuals, the dispatch map, one handler per push button,
//                 one member per bound control (value-initialised)  };
//   <layout>.cpp  includes; #define of kDialogID, kOK, kCancel and one per control;
//                 [custom string IDs]; the dispatch map; the virtuals' bodies, the
//                 data-exchange registrations; an empty body per push-button handler
//
// The operation names (OnInizializeContent) and the dispatch-map macros
// (DEFINE_EVENT_DISPATH_MAP) are spelt as the framework declares them.
//
// The names these lines declare and use are read from this file when the build is
// configured (cmake/TemplateIdentifiers.cmake) as words no name of the layout may take:
// keep each template one literal, and prose a generated line carries after its "//".

namespace PNFCExporter::CPPDialog {

// ---- Names made of the layout's and the controls' names ----------------------------
inline constexpr char kClassName[] = "C%s";
inline constexpr char kEnumName[] = "E%s";
inline constexpr char kHandlerName[] = "On%s";
inline constexpr char kMemberName[] = "f%s";
inline constexpr char kMemberIndexName[] = "f%sIndex";
inline constexpr char kMemberColorName[] = "f%sColor";
inline constexpr char kMemberLineStyleName[] = "f%sLineStyle";
inline constexpr char kMemberLineWeightName[] = "f%sLineWeight";

// ---- Header ------------------------------------------------------------------------
inline constexpr char kPragmaOnce[] = "#pragma once";
// Class name (the layout's).
inline constexpr char kClassOpen[] = "class C%s : public PNDialog";
inline constexpr char kBraceOpen[] = "{";
inline constexpr char kBraceClose[] = "}";
inline constexpr char kPublic[] = "public:";
inline constexpr char kProtected[] = "protected:";
inline constexpr char kPrivate[] = "private:";
inline constexpr char kConstructorDeclaration[] = "\t\t\t\t\t\tC%s();";
inline constexpr char kDestructorDeclaration[] = "\tvirtual\t\t\t\t~C%s();";
inline constexpr char kVirtualsComment[] = "// virtuals";
inline constexpr char kCreateDialogLayoutDeclaration[] = "\tvirtual bool\t\tCreateDialogLayout();";
inline constexpr char kOnInizializeContentDeclaration[] = "\tvirtual void\t\tOnInizializeContent();";
inline constexpr char kOnDDXInitializeDeclaration[] = "\tvirtual void\t\tOnDDXInitialize();";
inline constexpr char kOnUpdateUIDeclaration[] = "\tvirtual void\t\tOnUpdateUI();";
inline constexpr char kEventsComment[] = "// events";
inline constexpr char kDispatchMapComment[] = "// dispatch map";
inline constexpr char kDefineDispatchMap[] = "\tDEFINE_EVENT_DISPATH_MAP;";
// Control name.
inline constexpr char kHandlerDeclaration[] = "\tvoid\t\t\t\tOn%s(long controlID, PNDialogEventArgs& eventArgs);";
inline constexpr char kDDXComment[] = "// DDX";
inline constexpr char kInnerDataComment[] = "// Inner data";
inline constexpr char kClassClose[] = "};";

// ---- Members, one or two per bound control ------------------------------------------
// The member's type, padded to this width, then the member. Every member is
// value-initialised, so the first exchange into the controls never reads an
// indeterminate value.
inline constexpr int kMemberTypeWidth = 25;
// Padded type, control name.
inline constexpr char kMember[] = "\t%s f%s{};";
inline constexpr char kMemberIndex[] = "\t%s f%sIndex{};";
inline constexpr char kMemberColor[] = "\t%s f%sColor{};";
inline constexpr char kMemberLineStyle[] = "\t%s f%sLineStyle{};";
inline constexpr char kMemberLineWeight[] = "\t%s f%sLineWeight{};";
inline constexpr char kBoolType[] = "bool";
inline constexpr char kLongType[] = "long";
inline constexpr char kDoubleType[] = "double";
inline constexpr char kShortType[] = "short";
inline constexpr char kTextType[] = "TXString";
inline constexpr char kMarkerType[] = "SMarkerPopupValue";
inline constexpr char kColorType[] = "Tools::CRGBColor";

// ---- Source: includes and constants -------------------------------------------------
inline constexpr char kIncludeStdAfx[] = "#include \"StdAfx.h\"";
// The header's file name: its name without extension, then ".h".
inline constexpr char kHeaderFileName[] = "%s.h";
inline constexpr char kIncludeHeader[] = "#include \"%s\"";
inline constexpr char kIncludePluginResource[] = "#include \"PluginResource.h\"";
inline constexpr char kControlIDsComment[] = "// dialog control IDs";
inline constexpr char kDialogIDName[] = "kDialogID";
inline constexpr char kOKName[] = "kOK";
inline constexpr char kCancelName[] = "kCancel";
// Padded name, value.
inline constexpr char kDefineValue[] = "#define\t\t%s  %d";
inline constexpr char kDefineOK[] = "#define\t\t%s  1";
inline constexpr char kDefineCancel[] = "#define\t\t%s  2";
// The control's constant (prefix and name) padded, its ID (12605 for the left control).
inline constexpr char kControlDefine[] = "#define\t\t%s %d";
// Appended to the left control's constant, which Planora gives its own item ID.
inline constexpr char kLeftControlRemark[] = "\t// This is left control";
inline constexpr char kCustomStringsComment[] = "// custom strings IDs";
// Padded constant, list ID, index, the entry's text.
inline constexpr char kCustomStringDefine[] = "#define\t\t%s  (short)%d, (short)%d\t\t// %s";

// ---- Source: dispatch map -----------------------------------------------------------
inline constexpr char kDispatchMapBegin[] = "EVENT_DISPATCH_MAP_BEGIN( C%s );";
// Prefix, control name, control name.
inline constexpr char kDispatchEntry[] = "ADD_DISPATCH_EVENT( %s, On%s );";
inline constexpr char kDispatchMapEnd[] = "EVENT_DISPATCH_MAP_END;";

// ---- Source: operations -------------------------------------------------------------
// Class name twice.
inline constexpr char kConstructorDefinition[] = "C%s::C%s()";
inline constexpr char kDestructorDefinition[] = "C%s::~C%s()";
// Class name.
inline constexpr char kCreateDialogLayoutDefinition[] = "bool C%s::CreateDialogLayout()";
inline constexpr char kCreateDialogLayoutBody[] = "\treturn this->CreateDialogLayoutFromRsrc( kDialogID );";
inline constexpr char kOnInizializeContentDefinition[] = "void C%s::OnInizializeContent()";
inline constexpr char kOnInizializeContentBase[] = "\tPNDialog::OnInizializeContent();";
inline constexpr char kFillControlsRemark[] = "\t// TODO: Fill up your dialog controls here";
inline constexpr char kOnDDXInitializeDefinition[] = "void C%s::OnDDXInitialize()";
inline constexpr char kOnUpdateUIDefinition[] = "void C%s::OnUpdateUI()";
inline constexpr char kOnUpdateUIBase[] = "\tPNDialog::OnUpdateUI();";
// Class name, control name.
inline constexpr char kHandlerDefinition[] = "void C%s::On%s(long controlID, PNDialogEventArgs& eventArgs)";

// ---- Source: data-exchange registrations --------------------------------------------
// The control's constant, its name (twice where two members are bound).
inline constexpr char kDDXCheckButton[] = "\tthis->AddDDX_CheckButton( %s, & f%s );";
inline constexpr char kDDXRadioButton[] = "\tthis->AddDDX_RadioButton( %s, & f%s );";
inline constexpr char kDDXEditInteger[] = "\tthis->AddDDX_EditInteger( %s, & f%s );";
// ... and the edit kind.
inline constexpr char kDDXEditReal[] = "\tthis->AddDDX_EditReal( %s, & f%s, %s );";
// ... and "true" for a text of more than one line.
inline constexpr char kDDXEditText[] = "\tthis->AddDDX_EditText( %s, & f%s, %s );";
inline constexpr char kDDXPulldownMenu[] = "\tthis->AddDDX_PulldownMenu( %s, & f%s );";
inline constexpr char kDDXMarkerPopup[] = "\tthis->AddDDX_MarkerPopup( %s, & f%s );";
inline constexpr char kDDXPatternPopup[] = "\tthis->AddDDX_PatternPopup( %s, & f%sIndex, & f%sColor );";
inline constexpr char kDDXLineWeightPopup[] = "\tthis->AddDDX_LineWeightPopup( %s, & f%s );";
inline constexpr char kDDXLineStylePopup[] = "\tthis->AddDDX_LineStylePopup( %s, & f%s );";
inline constexpr char kDDXLineAttribsPopup[] =
    "\tthis->AddDDX_LineAttribsPopup( %s, & f%sLineStyle, & f%sLineWeight );";
inline constexpr char kDDXColorPopup[] = "\tthis->AddDDX_ColorPopup( %s, & f%s );";
inline constexpr char kDDXCheckGroupBox[] = "\tthis->AddDDX_CheckGroupBox( %s, & f%s );";
inline constexpr char kDDXRadioGroupBox[] = "\tthis->AddDDX_RadioGroupBox( %s, & f%s );";
inline constexpr char kDDXChooseClassPopup[] = "\tthis->AddDDX_ChooseClassPopup( %s, & f%s );";
inline constexpr char kMultiLine[] = "true";
inline constexpr char kSingleLine[] = "false";
// The edit kinds of a real-number edit box, by its edit type.
inline constexpr char kEditKindReal[] = "PNEditRealCtrl::kEditControlReal";
inline constexpr char kEditKindAngle[] = "PNEditRealCtrl::kEditControlAngle";
inline constexpr char kEditKindDimension[] = "PNEditRealCtrl::kEditControlDimension";
inline constexpr char kEditKindCoordinateX[] = "PNEditRealCtrl::kEditControlCoordinateX";
inline constexpr char kEditKindCoordinateY[] = "PNEditRealCtrl::kEditControlCoordinateY";

// ---- The constants shown for copying: the #define form above, or an enumeration ----
// Layout name.
inline constexpr char kEnumOpen[] = "enum E%s {";
// Padded name, value.
inline constexpr char kEnumValue[] = "\t%s  = %d,";
inline constexpr char kEnumOK[] = "\t%s  = 1,";
inline constexpr char kEnumCancel[] = "\t%s  = 2,";
// The control's constant padded, its ID.
inline constexpr char kControlEnumerator[] = "\t%s = %d,";
inline constexpr char kEnumClose[] = "};";

}  // namespace PNFCExporter::CPPDialog
