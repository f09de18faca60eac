/*
 * Declares CAsLaidOut, a PNDialog whose overrides and OnLast handler AsLaidOut.cpp defines, with
 * fMiddle holding the kMiddle check state.
 */
#pragma once

class CAsLaidOut : public PNDialog
{
public:
						CAsLaidOut();
	virtual				~CAsLaidOut();

// virtuals
protected:
	virtual bool		CreateDialogLayout();
	virtual void		OnInizializeContent();
	virtual void		OnDDXInitialize();
	virtual void		OnUpdateUI();

// events
protected:

// dispatch map
protected:
	DEFINE_EVENT_DISPATH_MAP;
	void				OnLast(long controlID, PNDialogEventArgs& eventArgs);

// DDX
protected:
	bool                      fMiddle{};

// Inner data
private:

};
