/*
 * A dialog class built from the layout resource kDialogID, with an empty dispatch map and no DDX
 * bindings. Its control IDs run from 4 to 11 and then from -3 to -1.
 */
#include "StdAfx.h"

#include "Both.h"
#include "PluginResource.h"

// dialog control IDs
#define		kDialogID             11000
#define		kOK                   1
#define		kCancel               2
#define		kC                    4
#define		kF                    5
#define		kB                    6
#define		kTitle                10
#define		kNote                 11
// The negative IDs follow the positive ones, ordered from -3 up to -1 rather than by name.
#define		kD                    -3
#define		kA                    -2
#define		kE                    -1


EVENT_DISPATCH_MAP_BEGIN( CSecondDialog );
EVENT_DISPATCH_MAP_END;

CSecondDialog::CSecondDialog()
{
}

CSecondDialog::~CSecondDialog()
{
}

bool CSecondDialog::CreateDialogLayout()
{
	return this->CreateDialogLayoutFromRsrc( kDialogID );
}

void CSecondDialog::OnInizializeContent()
{
	PNDialog::OnInizializeContent();

	// TODO: Fill up your dialog controls here
}

void CSecondDialog::OnDDXInitialize()
{

}

void CSecondDialog::OnUpdateUI()
{
	PNDialog::OnUpdateUI();
}


