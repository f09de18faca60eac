/*
 * Declares CPanes, a PNDialog with the four virtuals its source overrides, the two handlers its
 * dispatch map names, and one value-initialized member per bound control, typed after its DDX
 * call: long for EditInteger, short for the pull-down menu, TXString for the edit text.
 */
#pragma once

class CPanes : public PNDialog
{
public:
						CPanes();
	virtual				~CPanes();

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
	void				OnHelpBtn(long controlID, PNDialogEventArgs& eventArgs);
	void				OnAVeryLongControlNameHere1(long controlID, PNDialogEventArgs& eventArgs);

// DDX
protected:
	TXString                  fNameEdit{};
	long                      fCount{};
	bool                      fAgree{};
	bool                      fOpt1{};
	bool                      fOpt2{};
	short                     fUnits{};

// Inner data
private:

};
