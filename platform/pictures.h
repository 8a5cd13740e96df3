// The image control, which shows a picture.
#pragma once
#include <memory>

#include "platform/controls.h"

// Shows its picture from the top-left corner (or stretched / centred). Its canvas is the
// picture's bitmap; drawing on an empty picture first gives it the control's size in white.
class TImage : public TControl {
public:
    explicit TImage(TComponent* AOwner);
    ~TImage() override;
    TPicture* Picture;
    TCanvas* Canvas;
    Property<bool> Stretch;
    Property<bool> Center;
    Property<bool> AutoSize;
    Property<bool> Transparent;
    bool QtPaint(QWidget* w) override;

private:
    void PictureChanged();
    std::unique_ptr<TPicture> picture_;
    bool stretch_ = false, center_ = false, auto_size_ = false, transparent_ = false;
};
