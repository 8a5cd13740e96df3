/*
 * Shows a TPicture's bitmap in a Qt widget and makes that bitmap's canvas the control's Canvas.
 * Changes to the picture reach PictureChanged through its OnChange, which resizes the widget under
 * AutoSize and asks for a repaint. QtPaint then draws the bitmap stretched, centred or at the
 * top-left corner.
 */
#include "platform/pictures.h"

#include <QPainter>
#include <algorithm>

#include "platform/qt_widgets.h"

TImage::TImage(TComponent* AOwner)
    : TControl(AOwner), Stretch([this] { return stretch_; },
                                [this](const bool& v) {
                                    stretch_ = v;
                                    Invalidate();
                                }),
      Center([this] { return center_; },
             [this](const bool& v) {
                 center_ = v;
                 Invalidate();
             }),
      AutoSize([this] { return auto_size_; },
               [this](const bool& v) {
                   auto_size_ = v;
                   PictureChanged();
               }),
      Transparent([this] { return transparent_; },
                  [this](const bool& v) {
                      transparent_ = v;
                      Picture->Bitmap->Transparent = v;
                      Invalidate();
                  }),
      picture_(std::make_unique<TPicture>()) {
    Picture = picture_.get();
    TBitmap* bm = Picture->Bitmap;
    Canvas = bm->Canvas;
    // Before any drawing, an empty bitmap is sized to the control, at least 1 by 1; after drawing,
    // the bitmap reports its change.
    bm->Canvas->AttachImage(
        &bm->Image(),
        [this, bm] {
            if (bm->GetEmpty())
                bm->SetSize(std::max(1, static_cast<int>(Width)), std::max(1, static_cast<int>(Height)));
        },
        [bm] { bm->Changed(); });
    picture_->OnChange = [this] { PictureChanged(); };
    auto* w = new QtControl<QWidget>(this);
    SetWidget(w, w);
    w->resize(105, 105);
}

TImage::~TImage() = default;

void TImage::PictureChanged() {
    if (!widget_) return;
    // AutoSize ignores an empty picture, so the control keeps its size.
    if (auto_size_ && !Picture->Bitmap->GetEmpty())
        widget_->resize(Picture->Bitmap->GetWidth(), Picture->Bitmap->GetHeight());
    widget_->update();
}

bool TImage::QtPaint(QWidget* w) {
    TBitmap* bm = Picture->Bitmap;
    // An empty picture draws nothing, so the widget's own background shows.
    if (bm->GetEmpty()) return true;
    QPainter p(w);
    if (stretch_) {
        bm->StretchDrawOn(p, Rect(0, 0, w->width(), w->height()));
    } else if (center_) {
        // The offset halves the spare room: a 105-pixel widget and a 45-pixel bitmap give 30. A
        // bitmap larger than the widget gets a negative offset and is cut evenly on both sides.
        bm->DrawOn(p, (w->width() - bm->GetWidth()) / 2, (w->height() - bm->GetHeight()) / 2);
    } else {
        bm->DrawOn(p, 0, 0);
    }
    return true;
}
