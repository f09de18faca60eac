/*
 * Defines Cdlg for a layout with a check box and a push button: kGo is routed to the empty OnGo,
 * kAgree is bound to fAgree, and the dialog loads from resource kDialogID; with no custom strings,
 * that section is absent.
 */
#include "StdAfx.h"

#include "Dialog.h"
#include "PluginResource.h"

// dialog control IDs
#define		kDialogID             11000
#define		kOK                   1
#define		kCancel               2
#define		kAgree                7
#define		kGo                   9


EVENT_DISPATCH_MAP_BEGIN( Cdlg );
ADD_DISPATCH_EVENT( kGo, OnGo );
EVENT_DISPATCH_MAP_END;

Cdlg::Cdlg()
{
}

Cdlg::~Cdlg()
{
}

bool Cdlg::CreateDialogLayout()
{
	return this->CreateDialogLayoutFromRsrc( kDialogID );
}

void Cdlg::OnInizializeContent()
{
	PNDialog::OnInizializeContent();

	// TODO: Fill up your dialog controls here
}

void Cdlg::OnDDXInitialize()
{
	this->AddDDX_CheckButton( kAgree, & fAgree );

}

void Cdlg::OnUpdateUI()
{
	PNDialog::OnUpdateUI();
}

void Cdlg::OnGo(long controlID, PNDialogEventArgs& eventArgs)
{
}


