/*
 * Defines CEvery_Type for a layout holding one control of each type. Of the controls it defines,
 * only kPushButton and kHelp are routed to handlers, and fifteen are bound in OnDDXInitialize. The
 * rest, such as kSeparator, kListBox, kSlider and kTree, get an ID and nothing more. The framework
 * loads the layout through CreateDialogLayout, and OnInizializeContent and OnUpdateUI each call
 * PNDialog's version first.
 */
#include "StdAfx.h"

#include "Dialog.h"
#include "PluginResource.h"

// dialog control IDs
#define		kDialogID             11000
#define		kOK                   1
#define		kCancel               2
#define		kSeparator            4
#define		kStaticText           5
#define		kCentered             7
#define		kPushButton           8
#define		kColorButton          9
#define		kCheckBox             10
#define		kThreeState           11
#define		kRadio                12
#define		kEditInteger          13
#define		kEditReal             14
#define		kEditText             15
#define		kListBox              16
#define		kListBrowser          17
#define		kTextPopup            18
#define		kEnhancedPopup        19
#define		kMarkerPopup          20
#define		kPatternPopup         21
#define		kLineWeight           22
#define		kLineStyle            23
#define		kLineAttributes       24
#define		kColorPopup           25
#define		kImagePopup           26
#define		kSlider               27
#define		kGradient             28
#define		kGroup                29
#define		kCheckGroup           30
#define		kRadioGroup           31
#define		kMenuGroup            32
#define		kTabs                 33
#define		kTabPane              34
#define		kSwap                 35
#define		kSwapPane             36
#define		kStandardIcon         37
#define		kImagePanel           38
#define		kSymbol               39
#define		kCustom               40
#define		kTree                 41
#define		kIconButton           42
#define		kClasses              43
#define		kDesignLayers         44
#define		kSheetLayers          45
#define		kImagePath            46
#define		kIconPanel            47
// kHelp has the same ID, 12605, as cHelpBtn in containers.cpp, and it follows the controls
// numbered in sequence.
#define		kHelp                 12605	// This is left control

// custom strings IDs
#define		kStr_kRed             (short)11000, (short)97		// Red
#define		kStr_kMM              (short)11000, (short)98		// mm
#define		kStr_kInch            (short)11000, (short)99		// inch

EVENT_DISPATCH_MAP_BEGIN( CEvery_Type );
ADD_DISPATCH_EVENT( kPushButton, OnPushButton );
ADD_DISPATCH_EVENT( kHelp, OnHelp );
EVENT_DISPATCH_MAP_END;

CEvery_Type::CEvery_Type()
{
}

CEvery_Type::~CEvery_Type()
{
}

bool CEvery_Type::CreateDialogLayout()
{
	return this->CreateDialogLayoutFromRsrc( kDialogID );
}

void CEvery_Type::OnInizializeContent()
{
	PNDialog::OnInizializeContent();

	// TODO: Fill up your dialog controls here
}

void CEvery_Type::OnDDXInitialize()
{
	this->AddDDX_CheckButton( kCheckBox, & fCheckBox );
	this->AddDDX_RadioButton( kRadio, & fRadio );
	this->AddDDX_EditInteger( kEditInteger, & fEditInteger );
	// EditReal takes a third argument, PNEditRealCtrl::kEditControlDimension, and its value goes
	// to the double fEditReal.
	this->AddDDX_EditReal( kEditReal, & fEditReal, PNEditRealCtrl::kEditControlDimension );
	// The last argument is true here but false for cNameEdit in containers.cpp, so it comes from
	// the control and is not fixed.
	this->AddDDX_EditText( kEditText, & fEditText, true );
	this->AddDDX_PulldownMenu( kTextPopup, & fTextPopup );
	this->AddDDX_MarkerPopup( kMarkerPopup, & fMarkerPopup );
	// The pattern pop-up binds two members, the control's name plus Index (a short) and plus Color
	// (a CRGBColor); line attributes likewise bind LineStyle and LineWeight shorts.
	this->AddDDX_PatternPopup( kPatternPopup, & fPatternPopupIndex, & fPatternPopupColor );
	this->AddDDX_LineWeightPopup( kLineWeight, & fLineWeight );
	this->AddDDX_LineStylePopup( kLineStyle, & fLineStyle );
	this->AddDDX_LineAttribsPopup( kLineAttributes, & fLineAttributesLineStyle, & fLineAttributesLineWeight );
	this->AddDDX_ColorPopup( kColorPopup, & fColorPopup );
	this->AddDDX_CheckGroupBox( kCheckGroup, & fCheckGroup );
	this->AddDDX_RadioGroupBox( kRadioGroup, & fRadioGroup );
	this->AddDDX_ChooseClassPopup( kClasses, & fClasses );

}

void CEvery_Type::OnUpdateUI()
{
	PNDialog::OnUpdateUI();
}

void CEvery_Type::OnPushButton(long controlID, PNDialogEventArgs& eventArgs)
{
}

void CEvery_Type::OnHelp(long controlID, PNDialogEventArgs& eventArgs)
{
}


