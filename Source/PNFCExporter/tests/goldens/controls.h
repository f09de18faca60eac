/*
 * Declares Cdlg with OnGo, the one handler its dispatch map routes, and a single bool member,
 * value-initialized to false, that OnDDXInitialize binds to kAgree.
 */
#pragma once

class Cdlg : public PNDialog
{
public:
						Cdlg();
	virtual				~Cdlg();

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
	void				OnGo(long controlID, PNDialogEventArgs& eventArgs);

// DDX
protected:
	bool                      fAgree{};

// Inner data
private:

};
