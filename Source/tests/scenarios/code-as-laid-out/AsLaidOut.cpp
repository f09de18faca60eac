/*
 * A dialog class built from the layout resource kDialogID. Through DDX, the check button kMiddle's
 * state is held in fMiddle. The dispatch map routes events of kLast to OnLast.
 */
#include "StdAfx.h"

#include "AsLaidOut.h"
#include "PluginResource.h"

// dialog control IDs
#define		kDialogID             11000
#define		kOK                   1
#define		kCancel               2
#define		kTop                  4
#define		kMiddle               1001
#define		kLast                 1004


EVENT_DISPATCH_MAP_BEGIN( CAsLaidOut );
ADD_DISPATCH_EVENT( kLast, OnLast );
EVENT_DISPATCH_MAP_END;

CAsLaidOut::CAsLaidOut()
{
}

CAsLaidOut::~CAsLaidOut()
{
}

bool CAsLaidOut::CreateDialogLayout()
{
	return this->CreateDialogLayoutFromRsrc( kDialogID );
}

void CAsLaidOut::OnInizializeContent()
{
	PNDialog::OnInizializeContent();

	// TODO: Fill up your dialog controls here
}

void CAsLaidOut::OnDDXInitialize()
{
	// Only kMiddle gets a bound value; kTop and kLast have none.
	this->AddDDX_CheckButton( kMiddle, & fMiddle );

}

void CAsLaidOut::OnUpdateUI()
{
	PNDialog::OnUpdateUI();
}

void CAsLaidOut::OnLast(long controlID, PNDialogEventArgs& eventArgs)
{
}


