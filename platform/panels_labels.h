// Labels, panels and group boxes, the radio group among them.
#pragma once
#include <memory>
#include <vector>

#include "platform/controls.h"

class TRadioButton;

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);
    Property<TAlignment> Alignment;
    Property<bool> AutoSize;
    Property<bool> Transparent;
    Property<bool> WordWrap;

protected:
    void ApplyCaption() override;
    void ApplyColor() override;
    void ApplyFont() override;

private:
    void Fit();
    TAlignment alignment_ = taLeftJustify;
    bool auto_size_ = true, transparent_ = false, word_wrap_ = false;
};

// A panel shows its caption centred (or by Alignment) over its face; it can be clicked.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner);
    Property<TAlignment> Alignment;
    Property<TBevelCut> BevelOuter;
    Property<TBevelCut> BevelInner;
    Property<TBorderStyle> BorderStyle;
    bool QtPaint(QWidget* w) override;

protected:
    void ApplyCaption() override;

private:
    TAlignment alignment_ = taCenter;
    TBevelCut outer_ = bvRaised, inner_ = bvNone;
    TBorderStyle border_ = bsNone;
};

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* AOwner);

protected:
    void ApplyCaption() override;
};

// A group box whose ItemIndex is the checked one of its radio buttons (in creation order):
// those placed in it, then those made from Items.
class TRadioGroup : public TGroupBox {
public:
    explicit TRadioGroup(TComponent* AOwner);
    ~TRadioGroup() override;
    Property<int> ItemIndex;
    TStrings* Items;
    void RebuildItems();

private:
    std::vector<TRadioButton*> Buttons() const;
    std::unique_ptr<TStrings> items_;
    std::vector<TRadioButton*> item_buttons_;
};
