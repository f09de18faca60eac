/*
 * Defines CPanes, whose overrides load the layout from resource kDialogID, bind value controls to
 * the header's members in OnDDXInitialize and leave the two mapped handlers empty. The control IDs
 * and string pairs are macros, so each file must name the same members. The layout's controls take
 * the prefix 'c', while kDialogID, kOK and kCancel keep 'k'.
 */
#include "StdAfx.h"

#include "Dialog.h"
#include "PluginResource.h"

// dialog control IDs
#define		kDialogID                  11000
#define		kOK                        1
#define		kCancel                    2
#define		cTitle                     4
#define		cTabs                      5
#define		cPaneA                     6
#define		cPaneB                     7
#define		cNameEdit                  8
#define		cHelpBtn                   12605	// This is left control
#define		cCount                     10
#define		cAgree                     11
#define		cSwap                      12
#define		cSwapA                     13
#define		cSwapB                     14
#define		cOpt1                      15
#define		cOpt2                      16
#define		cSize                      17
#define		cFrame                     18
#define		cUnits                     19
#define		cAVeryLongControlNameHere1 20

// custom strings IDs
#define		kStr_kMM                   (short)128, (short)1		// mm
#define		kStr_kSmall                (short)129, (short)1		// Small
#define		kStr_kLarge                (short)129, (short)2		// Large

EVENT_DISPATCH_MAP_BEGIN( CPanes );
ADD_DISPATCH_EVENT( cHelpBtn, OnHelpBtn );
ADD_DISPATCH_EVENT( cAVeryLongControlNameHere1, OnAVeryLongControlNameHere1 );
EVENT_DISPATCH_MAP_END;

CPanes::CPanes()
{
}

CPanes::~CPanes()
{
}

bool CPanes::CreateDialogLayout()
{
	return this->CreateDialogLayoutFromRsrc( kDialogID );
}

void CPanes::OnInizializeContent()
{
	PNDialog::OnInizializeContent();

	// TODO: Fill up your dialog controls here
}

void CPanes::OnDDXInitialize()
{
	this->AddDDX_EditText( cNameEdit, & fNameEdit, false );
	this->AddDDX_EditInteger( cCount, & fCount );
	this->AddDDX_CheckButton( cAgree, & fAgree );
	this->AddDDX_RadioButton( cOpt1, & fOpt1 );
	this->AddDDX_RadioButton( cOpt2, & fOpt2 );
	this->AddDDX_PulldownMenu( cUnits, & fUnits );

}

void CPanes::OnUpdateUI()
{
	PNDialog::OnUpdateUI();
}

void CPanes::OnHelpBtn(long controlID, PNDialogEventArgs& eventArgs)
{
}

void CPanes::OnAVeryLongControlNameHere1(long controlID, PNDialogEventArgs& eventArgs)
{
}


