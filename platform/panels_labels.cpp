/*
 * Implements labels, panels, group boxes and radio groups on Qt widgets. Property setters store
 * the value, then either pass it to the widget or call Invalidate so that TPanel::QtPaint redraws
 * with it. A label sizes itself to its text in Fit after caption, font or AutoSize changes, unless
 * it word-wraps. A radio group watches Items through a string list that calls RebuildItems after
 * each change, or once after a batch of updates. ItemIndex is read and written through the Checked
 * state of the group's radio buttons.
 */
#include "platform/panels_labels.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <functional>

#include "platform/buttons.h"
#include "platform/qt_bridge.h"
#include "platform/qt_widgets.h"

TLabel::TLabel(TComponent* AOwner)
    : TControl(AOwner),
      Alignment([this] { return alignment_; },
                [this](const TAlignment& a) {
                    alignment_ = a;
                    // AlignTop is always added, so text stays at the top whatever the horizontal
                    // alignment.
                    static_cast<QLabel*>(widget_)->setAlignment(QtAlignment(a) | Qt::AlignTop);
                }),
      AutoSize([this] { return auto_size_; },
               [this](const bool& v) {
                   auto_size_ = v;
                   // Turning AutoSize on fits at once; turning it off leaves the current size.
                   Fit();
               }),
      Transparent([this] { return transparent_; },
                  [this](const bool& v) {
                      transparent_ = v;
                      ApplyColor();
                  }),
      WordWrap([this] { return word_wrap_; },
               [this](const bool& v) {
                   word_wrap_ = v;
                   static_cast<QLabel*>(widget_)->setWordWrap(v);
               }) {
    auto* l = new QtControl<QLabel>(this);
    // Plain text keeps captions from being read as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetWidget(l, l);
    l->resize(65, 13);
}

void TLabel::Fit() {
    // A word-wrapped label keeps its set size, because its width decides where lines break.
    if (!auto_size_ || !widget_ || word_wrap_) return;
    auto* l = static_cast<QLabel*>(widget_);
    QFontMetrics fm(l->font());
    QString t = l->text();
    int w = std::max(1, fm.horizontalAdvance(t) + 2);
    int h = fm.height();
    // Right-justified and centred labels keep their anchor point as the text changes.
    int x = l->x();
    // For example, a label at x 100 and 80 wide whose text becomes 50 wide: right-justified it
    // moves to 130, keeping its right edge at 180; centred it moves to 115.
    if (alignment_ == taRightJustify) x = l->x() + l->width() - w;
    if (alignment_ == taCenter) x = l->x() + (l->width() - w) / 2;
    l->setGeometry(x, l->y(), w, h);
}

void TLabel::ApplyCaption() {
    auto* l = static_cast<QLabel*>(widget_);
    if (!l) return;
    QString t = ToQString(caption_);
    // A single & marks an accelerator and is dropped, while && is a literal &; the placeholder
    // character protects doubled ones while the single ones are removed. So "Save && &Exit" shows
    // as "Save & Exit".
    t.replace("&&", "\x01");
    t.remove('&');
    t.replace('\x01', '&');
    l->setText(t);
    // The new text changes the needed size.
    Fit();
}

void TLabel::ApplyFont() {
    TControl::ApplyFont();
    // A new font changes the text metrics, so the label is fitted again.
    Fit();
}

void TLabel::ApplyColor() {
    TControl::ApplyColor();
    // This runs after the base method, so for a transparent label the background fill is turned
    // off last and the parent shows through.
    if (widget_ && transparent_) widget_->setAutoFillBackground(false);
}

TPanel::TPanel(TComponent* AOwner)
    : TWinControl(AOwner), Alignment([this] { return alignment_; },
                                     [this](const TAlignment& a) {
                                         alignment_ = a;
                                         // Panel settings only affect painting, so a repaint is
                                         // enough.
                                         Invalidate();
                                     }),
      BevelOuter([this] { return outer_; },
                 [this](const TBevelCut& b) {
                     outer_ = b;
                     Invalidate();
                 }),
      BevelInner([this] { return inner_; },
                 [this](const TBevelCut& b) {
                     inner_ = b;
                     Invalidate();
                 }),
      BorderStyle([this] { return border_; },
                  [this](const TBorderStyle& b) {
                      border_ = b;
                      Invalidate();
                  }) {
    auto* w = new QtControl<QFrame>(this);
    SetWidget(w, w);
    w->resize(185, 41);
}

void TPanel::ApplyCaption() {
    Invalidate();
}

// Draws a one-pixel frame, light on the top and left and dark on the bottom and right; lowered
// swaps the colours, and bvSpace draws nothing.
static void bevel(QPainter& p, QRect r, TBevelCut cut) {
    if (cut == bvNone || cut == bvSpace) return;
    QColor light(255, 255, 255), dark(128, 128, 128);
    if (cut == bvLowered) std::swap(light, dark);
    p.setPen(light);
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(dark);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

bool TPanel::QtPaint(QWidget* w) {
    QPainter p(w);
    QRect r = w->rect();
    p.fillRect(r, ToQColor(Color));
    // Layers go inward: fill, black single border, outer bevel, inner bevel, then the caption.
    // Each border or outer bevel present shrinks the rectangle by one pixel.
    if (border_ == bsSingle) {
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    bevel(p, r, outer_);
    // bvSpace draws nothing here but still takes its one pixel of room.
    if (outer_ != bvNone) r.adjust(1, 1, -1, -1);
    bevel(p, r, inner_);
    if (!caption_.IsEmpty()) {
        p.setFont(w->font());
        p.setPen(ToQColor(font_->Color));
        // The caption is inset two pixels on each side and centred vertically.
        p.drawText(r.adjusted(2, 0, -2, 0), QtAlignment(alignment_) | Qt::AlignVCenter, ToQString(caption_));
    }
    return true;
}

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner) {
    auto* g = new QtControl<QGroupBox>(this);
    g->setAutoFillBackground(true); // a group box hides what lies under it, like a panel
    SetWidget(g, g);
    g->resize(185, 105);
}

void TGroupBox::ApplyCaption() {
    if (widget_) static_cast<QGroupBox*>(widget_)->setTitle(ToQString(caption_));
}

namespace {
// A string list that tells its owner after every change.
class NotifyingStrings : public TStringList {
public:
    explicit NotifyingStrings(std::function<void()> changed) : changed_(std::move(changed)) {}
    void Put(int i, const AnsiString& s) override {
        TStringList::Put(i, s);
        Changed();
    }
    void Insert(int i, const AnsiString& s) override {
        TStringList::Insert(i, s);
        Changed();
    }
    void Delete(int i) override {
        TStringList::Delete(i);
        Changed();
    }
    void Clear() override {
        TStringList::Clear();
        Changed();
    }
    // Updates nest: while updating_ is above zero no change is reported. Two BeginUpdate calls
    // followed by five Inserts give one RebuildItems at the outer EndUpdate.
    void BeginUpdate() override { ++updating_; }
    void EndUpdate() override {
        if (--updating_ == 0) Changed();
    }

private:
    void Changed() {
        if (updating_ == 0 && changed_) changed_();
    }
    std::function<void()> changed_;
    int updating_ = 0;
};
} // namespace

TRadioGroup::TRadioGroup(TComponent* AOwner)
    : TGroupBox(AOwner), ItemIndex(
                             [this] {
                                 // ItemIndex is the position of the first checked button in
                                 // Buttons(), or -1 if none is checked.
                                 auto b = Buttons();
                                 for (size_t i = 0; i < b.size(); ++i)
                                     if (b[i]->Checked) return static_cast<int>(i);
                                 return -1;
                             },
                             [this](const int& v) {
                                 auto b = Buttons();
                                 for (size_t i = 0; i < b.size(); ++i)
                                     b[i]->Checked = static_cast<int>(i) == v;
                             }),
      items_(std::make_unique<NotifyingStrings>([this] { RebuildItems(); })) {
    Items = items_.get();
}

TRadioGroup::~TRadioGroup() = default;

std::vector<TRadioButton*> TRadioGroup::Buttons() const {
    std::vector<TRadioButton*> r;
    // Controls are taken in order, and only radio buttons count, so buttons placed in the group by
    // code count toward ItemIndex as well.
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* b = dynamic_cast<TRadioButton*>(Controls(i))) r.push_back(b);
    return r;
}

void TRadioGroup::RebuildItems() {
    // Only buttons made from Items are deleted; buttons placed by code stay.
    for (TRadioButton* b : item_buttons_) delete b;
    item_buttons_.clear();
    int n = Items->Count;
    int h = Height;
    // The rows share the height less 20, at least 17 apart: height 105 with 4 items gives 21,
    // while 8 items would give 10 and are raised to 17.
    int step = n > 0 ? std::max(17, (h - 20) / n) : 0;
    for (int i = 0; i < n; ++i) {
        auto* b = new TRadioButton(this);
        b->Parent = this;
        // Rows start 18 pixels down, 8 pixels in, and are the group's width less 16 wide, but no
        // narrower than 20.
        b->SetBounds(8, 18 + i * step, std::max(20, static_cast<int>(Width) - 16), 17);
        b->Caption = Items->Get(i);
        item_buttons_.push_back(b);
    }
}
