/*
 * Declares CEvery_Type with the four virtuals its source overrides, the two handlers of its
 * dispatch map, and the members OnDDXInitialize binds. There is one member per bound control,
 * except the pattern pop-up and line attributes, which get two each. Every member is
 * value-initialized with {}, so the bools start false and the numbers at zero.
 */
#pragma once

class CEvery_Type : public PNDialog
{
public:
						CEvery_Type();
	virtual				~CEvery_Type();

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
	void				OnPushButton(long controlID, PNDialogEventArgs& eventArgs);
	void				OnHelp(long controlID, PNDialogEventArgs& eventArgs);

// DDX
protected:
	bool                      fCheckBox{};
	bool                      fRadio{};
	long                      fEditInteger{};
	double                    fEditReal{};
	TXString                  fEditText{};
	short                     fTextPopup{};
	SMarkerPopupValue         fMarkerPopup{};
	short                     fPatternPopupIndex{};
	Tools::CRGBColor          fPatternPopupColor{};
	short                     fLineWeight{};
	short                     fLineStyle{};
	short                     fLineAttributesLineStyle{};
	short                     fLineAttributesLineWeight{};
	Tools::CRGBColor          fColorPopup{};
	bool                      fCheckGroup{};
	bool                      fRadioGroup{};
	TXString                  fClasses{};

// Inner data
private:

};
