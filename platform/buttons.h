// Buttons: push buttons, buttons with a glyph, speed buttons and radio buttons.
#pragma once
#include <memory>

#include "platform/controls.h"

enum TBitBtnKind {
    bkCustom,
    bkOK,
    bkCancel,
    bkHelp,
    bkYes,
    bkNo,
    bkClose,
    bkAbort,
    bkRetry,
    bkIgnore,
    bkAll
};

// Enter in the button's window presses its Default button, unless another button has the focus
// (that one is pressed); Esc presses its Cancel button. Only a button the user can reach (shown
// and enabled, with all its containers) answers a key; among several, the one in the innermost
// container around the focus, then the first created.
class TButton : public TControl {
public:
    explicit TButton(TComponent* AOwner);
    Property<bool> Default;
    Property<bool> Cancel;
    void Click() { DoClick(); }

protected:
    void ApplyCaption() override;

private:
    bool default_ = false, cancel_ = false;
    friend class TForm;
};

// A button with a picture beside its caption; Kind gives the standard caption when none is set,
// and the OK and Yes kinds make it the Default button, the Cancel and No kinds the Cancel one.
class TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent* AOwner);
    ~TBitBtn() override;
    TBitmap* Glyph;
    Property<TBitBtnKind> Kind;
    int NumGlyphs = 1;

private:
    void ApplyGlyph();
    std::unique_ptr<TBitmap> glyph_;
    TBitBtnKind kind_ = bkCustom;
};

// A flat tool button with a glyph; its Hint is its tooltip.
class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(TComponent* AOwner);
    ~TSpeedButton() override;
    TBitmap* Glyph;
    Property<bool> Down;
    Property<bool> Flat;
    Property<int> GroupIndex;
    bool AllowAllUp = false;
    int NumGlyphs = 1;
    void DoClick() override;
    void Click() { DoClick(); }

protected:
    void ApplyCaption() override;

private:
    void ApplyGlyph();
    std::unique_ptr<TBitmap> glyph_;
    int group_ = 0;
};

// Radio buttons of one container exclude each other, as on the original platform; setting
// Checked from code fires nothing.
class TRadioButton : public TControl {
public:
    explicit TRadioButton(TComponent* AOwner);
    Property<bool> Checked;

protected:
    void ApplyCaption() override;
};
