// Edit boxes and list boxes.
#pragma once
#include <memory>

#include "platform/controls.h"

class TEdit : public TControl {
public:
    explicit TEdit(TComponent* AOwner);
    Property<AnsiString> Text;
    Property<bool> ReadOnly;
    Property<int> MaxLength;
    Property<TAlignment> Alignment;
    // bsNone: no border, and the text takes the box from edge to edge.
    Property<TBorderStyle> BorderStyle;
    TNotifyEvent OnChange; // also when code sets Text, as on the original platform
    void Clear() { Text = ""; }
    void SelectAll();

protected:
    void ApplyColor() override;
};

// ItemIndex is -1 for none and is set silently; deleting the selected line leaves none selected;
// a double click fires also on empty space.
class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* AOwner);
    ~TListBox() override;
    TStrings* Items;
    Property<int> ItemIndex;
    Property<int> TopIndex;
    Property<bool> Sorted; // the items keep themselves in order, also those added later
    // Lines longer than the list is wide go on over the next rows instead of past its right edge.
    Property<bool> WordWrap;
    void Clear() { Items->Clear(); }
    // Where line i is drawn, in the list's client coordinates; empty when it is not in view.
    TRect ItemRect(int i) const;
    bool QtMousePress(QMouseEvent* e) override;
    bool QtMouseRelease(QMouseEvent* e) override;
    bool QtMouseDoubleClick(QMouseEvent* e) override;

protected:
    void ApplyColor() override;

private:
    std::unique_ptr<TStrings> items_;
};
