/*
 * Builds the button controls on Qt widgets. Each constructor creates its Qt button, hands it to
 * SetWidget, gives it a default size and routes Qt's clicked signal to DoClick. Properties either
 * read and write the Qt widget directly or keep a field and push it to the widget when one exists.
 * Glyph bitmaps become icons through GlyphPixmap, and a glyph's OnChange applies the icon again.
 * Speed buttons with a positive GroupIndex act as one choice among their siblings under the same
 * parent.
 */
#include "platform/buttons.h"

#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

#include "platform/form.h"
#include "platform/qt_bridge.h"
#include "platform/qt_widgets.h"

// Takes the first of numGlyphs equal-width cells and makes transparent every pixel of the colour
// found at its bottom-left corner; an empty image gives a null pixmap.
QPixmap GlyphPixmap(const TBitmap& glyph, int numGlyphs) {
    const QImage& img = glyph.Image();
    if (img.isNull()) return QPixmap();
    // For example, a 64-pixel strip with numGlyphs 4 gives a 16-pixel cell; with numGlyphs 1 or
    // less, the whole width is used.
    int w = numGlyphs > 1 ? img.width() / numGlyphs : img.width();
    QImage cell = img.copy(0, 0, w, img.height()).convertToFormat(QImage::Format_ARGB32);
    // Alpha is masked off so that only RGB is compared; the conversion to ARGB32 lets each scan
    // line be read as QRgb, and 0 is fully transparent.
    QRgb key = cell.pixel(0, cell.height() - 1) & 0x00FFFFFF;
    for (int y = 0; y < cell.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(cell.scanLine(y));
        for (int x = 0; x < cell.width(); ++x)
            if ((line[x] & 0x00FFFFFF) == key) line[x] = 0;
    }
    return QPixmap::fromImage(cell);
}

static void set_button_text(QWidget* w, const AnsiString& c) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(ToQString(c));
}

TButton::TButton(TComponent* AOwner)
    : TControl(AOwner), Default([this] { return default_; },
                                [this](const bool& v) {
                                    default_ = v;
                                    if (widget_)
                                        static_cast<QPushButton*>(widget_)->setDefault(v); // its frame
                                }),
      Cancel([this] { return cancel_; }, [this](const bool& v) { cancel_ = v; }) {
    click_on_release_ = false;
    auto* b = new QtControl<QPushButton>(this);
    // With this off, Qt does not make a focused button the default one; only the Default property
    // sets it.
    b->setAutoDefault(false);
    SetWidget(b, b);
    b->resize(75, 25);
    QObject::connect(b, &QPushButton::clicked, b, [this] { DoClick(); });
}

void TButton::ApplyCaption() {
    set_button_text(widget_, caption_);
}

TBitBtn::TBitBtn(TComponent* AOwner)
    : TButton(AOwner), Kind([this] { return kind_; },
                            [this](const TBitBtnKind& k) {
                                kind_ = k;
                                if (k != bkCustom) {
                                    // Every kind but bkCustom sets both flags: OK and Yes become
                                    // default, Cancel and No become cancel, and the other kinds
                                    // become neither.
                                    Default = k == bkOK || k == bkYes;
                                    Cancel = k == bkCancel || k == bkNo;
                                }
                                ApplyGlyph();
                                // A caption is only filled in when it is empty, so a caption set
                                // before Kind stays.
                                if (caption_.IsEmpty()) {
                                    if (k == bkOK) Caption = "OK";
                                    if (k == bkCancel) Caption = "Annuler";
                                    if (k == bkYes) Caption = "&Oui";
                                    if (k == bkNo) Caption = "&Non";
                                    if (k == bkClose) Caption = "&Fermer";
                                }
                            }),
      glyph_(std::make_unique<TBitmap>()) {
    Glyph = glyph_.get();
    glyph_->OnChange = [this] { ApplyGlyph(); };
}

TBitBtn::~TBitBtn() = default;

void TBitBtn::ApplyGlyph() {
    auto* b = static_cast<QPushButton*>(widget_);
    if (!b) return;
    // A button of a standard kind without a glyph of its own shows the style's picture of it.
    if (glyph_->GetEmpty() && kind_ != bkCustom) {
        // The table is indexed by kind_, so each entry's position must match the value of the kind
        // it shows; bkCustom never reaches it.
        const QStyle::StandardPixmap images[] = {
            QStyle::SP_CustomBase,         QStyle::SP_DialogOkButton,      QStyle::SP_DialogCancelButton,
            QStyle::SP_DialogHelpButton,   QStyle::SP_DialogYesButton,     QStyle::SP_DialogNoButton,
            QStyle::SP_DialogCloseButton,  QStyle::SP_DialogAbortButton,   QStyle::SP_DialogRetryButton,
            QStyle::SP_DialogIgnoreButton, QStyle::SP_DialogYesToAllButton};
        b->setIcon(b->style()->standardIcon(images[kind_]));
        b->setIconSize(QSize(16, 16));
        return;
    }
    // For custom or explicit glyphs, the icon size follows the cell, so a 16-pixel cell gives a
    // 16×16 icon.
    QPixmap pm = GlyphPixmap(*glyph_, NumGlyphs);
    b->setIcon(QIcon(pm));
    b->setIconSize(pm.size());
}

TSpeedButton::TSpeedButton(TComponent* AOwner)
    : TControl(AOwner), Down([this] { return widget_ && static_cast<QToolButton*>(widget_)->isChecked(); },
                             [this](const bool& v) {
                                 auto* b = static_cast<QToolButton*>(widget_);
                                 if (!b) return;
                                 // This is made checkable first so that setting Down takes effect
                                 // even outside a group.
                                 b->setCheckable(true);
                                 b->setChecked(v);
                             }),
      Flat([this] { return widget_ && static_cast<QToolButton*>(widget_)->autoRaise(); },
           [this](const bool& v) {
               if (widget_) static_cast<QToolButton*>(widget_)->setAutoRaise(v);
           }),
      GroupIndex([this] { return group_; },
                 [this](const int& g) {
                     group_ = g;
                     // A GroupIndex of 0 or less makes the button uncheckable again.
                     if (widget_) static_cast<QToolButton*>(widget_)->setCheckable(g > 0);
                 }),
      glyph_(std::make_unique<TBitmap>()) {
    click_on_release_ = false;
    Glyph = glyph_.get();
    glyph_->OnChange = [this] { ApplyGlyph(); };
    auto* b = new QtControl<QToolButton>(this);
    SetWidget(b, b);
    b->resize(23, 22);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    QObject::connect(b, &QToolButton::clicked, b, [this] { DoClick(); });
}

TSpeedButton::~TSpeedButton() = default;

void TSpeedButton::DoClick() {
    auto* b = static_cast<QToolButton*>(widget_);
    if (group_ > 0 && b) {
        // A grouped button stays down and releases the others of its group.
        bool was_down = !b->isChecked(); // Qt has toggled it already
        // Without AllowAllUp, a down button that is clicked again stays down; with it, the button
        // goes up.
        bool down = AllowAllUp ? !was_down : true;
        b->setChecked(down);
        // Only siblings under the same parent with the same group_ are released, and only when
        // this one ends down.
        if (down && parent_)
            for (int i = 0; i < parent_->ControlCount(); ++i)
                if (auto* o = dynamic_cast<TSpeedButton*>(parent_->Controls(i));
                    o && o != this && o->group_ == group_)
                    o->Down = false;
    } else if (b && b->isCheckable()) {
        b->setChecked(false); // outside a group a speed button springs back up
    }
    // The base click runs after the states are settled, so handlers see the new Down.
    TControl::DoClick();
}

void TSpeedButton::ApplyCaption() {
    auto* b = static_cast<QToolButton*>(widget_);
    if (!b) return;
    set_button_text(b, caption_);
    // No caption shows the icon only; a caption without a glyph shows text only; both show the
    // text beside the icon.
    b->setToolButtonStyle(caption_.IsEmpty()   ? Qt::ToolButtonIconOnly
                          : glyph_->GetEmpty() ? Qt::ToolButtonTextOnly
                                               : Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::ApplyGlyph() {
    auto* b = static_cast<QToolButton*>(widget_);
    if (!b) return;
    QPixmap pm = GlyphPixmap(*glyph_, NumGlyphs);
    b->setIcon(QIcon(pm));
    b->setIconSize(pm.size());
    // The caption is applied again because the button style depends on whether the glyph is empty.
    ApplyCaption();
}

TRadioButton::TRadioButton(TComponent* AOwner)
    : TControl(AOwner),
      Checked([this] { return widget_ && static_cast<QRadioButton*>(widget_)->isChecked(); },
              [this](const bool& v) {
                  if (widget_) static_cast<QRadioButton*>(widget_)->setChecked(v);
              }) {
    click_on_release_ = false;
    auto* r = new QtControl<QRadioButton>(this);
    SetWidget(r, r);
    r->resize(113, 17);
    QObject::connect(r, &QRadioButton::clicked, r, [this] { DoClick(); });
}

void TRadioButton::ApplyCaption() {
    if (widget_) static_cast<QRadioButton*>(widget_)->setText(ToQString(caption_));
}
