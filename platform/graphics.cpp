/*
 * Implements fonts, bitmaps, pictures and the canvas on top of QImage and QPainter. Each bitmap
 * and form owns a QImage that its TCanvas is attached to; every drawing call goes through
 * TCanvas::Paint, which either draws on an attached printer painter or runs the prepare hook,
 * draws on the image and then calls the changed hook. For a bitmap, that hook raises
 * TBitmap::OnChange, and a TPicture passes it on as its own OnChange. Loading checks BMP files for
 * truncation before Qt decodes them. Saving encodes in memory before handing the bytes to
 * ReplaceFileContents.
 */
#include "platform/graphics.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/application.h"
#include "platform/qt_bridge.h"

// Matches the font name without regard to case and replaces the common Windows families with a
// substitute family of the same kind, proportional or monospaced. The pixel size is at least 1, so
// a zero or tiny Size still gives a usable QFont.
QFont ToQFont(const TFont& f) {
    AnsiString name = f.Name;
    QString family = ToQString(name);
    AnsiString lower = name.LowerCase();
    if (lower == "ms sans serif" || lower == "ms serif" || lower == "arial" || lower == "tahoma")
        family = "DejaVu Sans";
    else if (lower == "courier new" || lower == "courier")
        family = "DejaVu Sans Mono";
    QFont q(family);
    q.setPixelSize(std::max(1, f.PixelHeight()));
    TFontStyles st = f.Style;
    q.setBold(st.Contains(fsBold));
    q.setItalic(st.Contains(fsItalic));
    q.setUnderline(st.Contains(fsUnderline));
    q.setStrikeOut(st.Contains(fsStrikeOut));
    return q;
}

// ---------------------------------------------------------------------------------------------
TFont::TFont()
    : Name([this] { return name_; },
           [this](const AnsiString& v) {
               // Each setter stores the value and then reports the change, even when the value is
               // the same, so OnChange runs once per assignment.
               name_ = v;
               Changed();
           }),
      Size([this] { return size_; },
           [this](const int& v) {
               size_ = v;
               Changed();
           }),
      Height([this] { return -static_cast<int>(std::lround(size_ * ppi_ / 72.0)); },
             [this](const int& v) {
                 // Uses the absolute value, so Height -11 and Height 11 both give the same Size.
                 // For example, at 96 ppi, 11 * 72 / 96 = 8.25, which rounds to Size 8; reading
                 // Height back gives -lround(8 * 96 / 72) = -lround(10.67) = -11.
                 size_ = static_cast<int>(std::lround(std::abs(v) * 72.0 / ppi_));
                 Changed();
             }),
      Color([this] { return color_; },
            [this](const TColor& v) {
                color_ = v;
                Changed();
            }),
      Style([this] { return style_; },
            [this](const TFontStyles& v) {
                style_ = v;
                Changed();
            }),
      PixelsPerInch([this] { return ppi_; },
                    [this](const int& v) {
                        // A non-positive resolution falls back to 96, which keeps the divisions in
                        // the Height setter and PixelHeight meaningful.
                        ppi_ = v > 0 ? v : 96;
                        Changed();
                    }) {}

// Copies name, size, colour and style but keeps this font's own PixelsPerInch, so a screen font
// assigned to a printer canvas keeps its point size and gets the printer's pixel height.
void TFont::Assign(const TFont& o) {
    name_ = o.name_;
    size_ = o.size_;
    color_ = o.color_;
    style_ = o.style_;
    Changed();
}

// Gives the positive form of Height. For example, Size 8 at 96 ppi gives lround(10.67) = 11
// pixels.
int TFont::PixelHeight() const {
    return static_cast<int>(std::lround(size_ * ppi_ / 72.0));
}

void TFont::Changed() {
    if (OnChange) OnChange();
}

// ---------------------------------------------------------------------------------------------
TBitmap::TBitmap()
    : Width([this] { return image_->width(); }, [this](const int& w) { SetSize(w, image_->height()); }),
      Height([this] { return image_->height(); }, [this](const int& h) { SetSize(image_->width(), h); }),
      Empty([this] { return GetEmpty(); }, nullptr), image_(std::make_unique<QImage>()),
      canvas_(std::make_unique<TCanvas>()) {
    // With no prepare hook, drawing on a bitmap that has no size is skipped inside Paint. The
    // changed hook turns every drawing call on Canvas into an OnChange.
    Canvas = canvas_.get();
    // Drawing on the canvas of an empty bitmap has nowhere to go; VCL gives it no size either.
    canvas_->AttachImage(image_.get(), nullptr, [this] { Changed(); });
}

TBitmap::~TBitmap() = default;

bool TBitmap::GetEmpty() const {
    // A QImage of zero width or height is null in Qt, so all three tests describe a bitmap with
    // nothing to draw.
    return image_->isNull() || image_->width() == 0 || image_->height() == 0;
}
int TBitmap::GetWidth() const {
    return image_->width();
}
int TBitmap::GetHeight() const {
    return image_->height();
}
QImage& TBitmap::Image() {
    return *image_;
}
const QImage& TBitmap::Image() const {
    return *image_;
}

void TBitmap::Changed() {
    if (OnChange) OnChange();
}

// Negative sizes clamp to 0, and an unchanged size returns before OnChange. For example, going
// from 10x10 to 20x5 keeps the top-left 10x5 of the old pixels and fills the rest white;
// SetSize(0, 0) leaves a null image, so Empty becomes true.
void TBitmap::SetSize(int w, int h) {
    w = std::max(0, w);
    h = std::max(0, h);
    if (w == image_->width() && h == image_->height()) return;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    if (!image_->isNull()) {
        QPainter p(&img);
        p.drawImage(0, 0, *image_);
    }
    *image_ = img;
    Changed();
}

// The key is the bottom-left pixel's colour unless TransparentColor is set. Pixels are compared on
// RGB only and matching ones become fully transparent. Callers check GetEmpty first, because
// pixel(0, height-1) needs at least one row.
static QImage masked(const QImage& src, TColor transparent) {
    QImage out = src.convertToFormat(QImage::Format_ARGB32);
    QRgb key = src.pixel(0, src.height() - 1);
    if (transparent != clNone) key = ToQColor(transparent).rgb();
    key &= 0x00FFFFFF;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & 0x00FFFFFF) == key) line[x] = 0;
    }
    return out;
}

void TBitmap::DrawOn(QPainter& p, int x, int y) const {
    if (GetEmpty()) return;
    if (Transparent)
        p.drawImage(x, y, masked(*image_, TransparentColor));
    else
        p.drawImage(x, y, *image_);
}

void TBitmap::StretchDrawOn(QPainter& p, const TRect& r) const {
    if (GetEmpty()) return;
    QRect target(r.Left, r.Top, r.Width(), r.Height());
    if (Transparent)
        p.drawImage(target, masked(*image_, TransparentColor));
    else
        p.drawImage(target, *image_);
}

namespace {
// Little-endian reads with no bounds check. bmp_whole only calls these after it has checked that
// the buffer is long enough.
uint32_t le16(const std::string& b, size_t at) {
    return uint8_t(b[at]) | uint32_t(uint8_t(b[at + 1])) << 8;
}
uint32_t le32(const std::string& b, size_t at) {
    return le16(b, at) | le16(b, at + 2) << 16;
}

// Whether a BMP holds its headers, its colour masks and palette, and the pixel array they
// declare: Qt's reader makes a picture of one cut short, black or random past the cut.
bool bmp_whole(const std::string& b) {
    // Every field read below lies inside the first `need` bytes. That is at least 26 for the small
    // header, which covers offsets up to 25, and at least 54 for the 40-byte and longer headers,
    // which covers the colour count at 46.
    constexpr uint64_t kFileHeader = 14, kCore = 12, kInfo = 40;
    constexpr uint32_t kRgb = 0, kBitFields = 3, kAlphaBitFields = 6;
    if (b.size() < kFileHeader + 4) return false;
    const uint32_t header = le32(b, kFileHeader);
    uint64_t need = kFileHeader + std::max<uint64_t>(header, kCore);
    if (b.size() < need) return false;
    int64_t width, height;
    uint32_t bits, compression = kRgb, image_size = 0, colours = 0;
    if (header < kInfo) { // the OS/2 layout: 16-bit sizes
        width = int16_t(le16(b, 18));
        height = int16_t(le16(b, 20));
        bits = le16(b, 24);
    } else {
        width = int32_t(le32(b, 18));
        height = int32_t(le32(b, 22));
        bits = le16(b, 28);
        compression = le32(b, 30);
        image_size = le32(b, 34);
        colours = le32(b, 46);
    }
    if (bits > 32) return false; // deeper than any BMP
    // The 40-byte header is followed by the colour masks; the later ones hold them.
    if (header == kInfo && compression == kBitFields) need += 12;
    if (header == kInfo && compression == kAlphaBitFields) need += 16;
    // Palettes exist only at 8 bits or fewer; a zero colour count means the full 1 << bits
    // entries. For example, 8 bits with count 0 needs 256 * 4 = 1024 bytes, or 256 * 3 with the
    // small header.
    if (bits <= 8) need += uint64_t(colours ? colours : 1u << bits) * (header == kCore ? 3 : 4);
    // The pixels start at the offset given, unless it points back into the headers.
    need = std::max<uint64_t>(need, le32(b, 10));
    if (b.size() < need) return false;
    const uint64_t left = b.size() - need;
    // Compressed pixel data has no fixed row size, so the declared image size is the only length
    // there is to check.
    if (compression != kRgb && compression != kBitFields && compression != kAlphaBitFields)
        return image_size <= left;
    // Rows are padded to 4 bytes. For example, width 10 at 24 bits gives (240 + 31) / 32 * 4 = 32
    // bytes. A negative height marks a top-down picture, so its absolute value is used. Comparing
    // height with left / row avoids multiplying two large numbers; a zero row, from a zero width
    // or zero bits, is accepted.
    const uint64_t row = (uint64_t(std::max<int64_t>(width, 0)) * bits + 31) / 32 * 4;
    return row == 0 || uint64_t(std::abs(height)) <= left / row;
}
} // namespace

void TBitmap::LoadFromFile(const AnsiString& name) {
    // Read through the layer's reader: a FIFO or a device in a picture's place is never waited on.
    std::string bytes;
    if (!ReadRegularFile(name, kPictureFileMaxBytes, bytes))
        throw EFOpenError(LibraryText(ltCannotOpenFile, name));
    if (bytes.compare(0, 2, "BM") == 0 && !bmp_whole(bytes))
        throw EInvalidGraphic(LibraryText(ltInvalidPicture, name));
    // The bytes are decoded from memory, so the format comes from the content alone and the
    // extension plays no part.
    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    QImage img = reader.read();
    if (img.isNull()) throw EInvalidGraphic(LibraryText(ltInvalidPicture, name));
    // Normalises to one of the two 32-bit formats, so decoded pictures match what SetSize creates
    // and what the equality test below compares against.
    img = img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // Loading the picture already shown leaves it alone: nothing to repaint.
    if (img == *image_) return;
    *image_ = img;
    Changed();
}

// Matches the extension without regard to case. For example, "Photo.JPEG" gives ".jpeg", which
// gives "JPG"; a missing or unknown extension gives "BMP".
static const char* format_for(const AnsiString& name) {
    AnsiString ext = ExtractFileExt(name).LowerCase();
    if (ext == ".png") return "PNG";
    if (ext == ".jpg" || ext == ".jpeg") return "JPG";
    return "BMP";
}

void TBitmap::SaveToFile(const AnsiString& name, const char* format) const {
    std::string path = ResolveFileName(name);
    const char* fmt = format ? format : format_for(name);
    // BMP is written as 24-bit RGB, so any alpha channel is dropped; other formats keep the image
    // as it is.
    QImage img = std::string(fmt) == "BMP" ? image_->convertToFormat(QImage::Format_RGB888) : *image_;
    // Encoded in memory first: a full disk must not leave a broken picture in place of the old one.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // An empty bitmap throws before anything is written, as does any failure of Qt's encoder.
    if (image_->isNull() || !buffer.open(QIODevice::WriteOnly) || !img.save(&buffer, fmt))
        throw EFCreateError(LibraryText(ltCannotCreateFile, name));
    ReplaceFileContents(AnsiString(path), bytes.toStdString());
}

void TBitmap::Assign(const TBitmap* other) {
    if (other == this) return;
    // A null source gives an empty bitmap. Transparency settings are copied only from a real
    // source, so clearing a bitmap keeps its own.
    const QImage& img = other ? other->Image() : QImage();
    const bool same =
        img == *image_ &&
        (!other || (Transparent == other->Transparent && TransparentColor == other->TransparentColor));
    if (same) return; // the picture already shown: nothing to repaint
    *image_ = img.copy();
    if (other) {
        Transparent = other->Transparent;
        TransparentColor = other->TransparentColor;
    }
    Changed();
}

// ---------------------------------------------------------------------------------------------
TPicture::TPicture()
    : Width([this] { return bitmap_->GetWidth(); }, nullptr),
      Height([this] { return bitmap_->GetHeight(); }, nullptr), bitmap_(std::make_unique<TBitmap>()) {
    // Bitmap and Graphic are two views of the same owned bitmap.
    Bitmap = bitmap_.get();
    Graphic = bitmap_.get();
    // OnChange is read when the bitmap reports a change, so a handler set after construction is
    // still called.
    bitmap_->OnChange = [this] {
        if (OnChange) OnChange();
    };
}

TPicture::~TPicture() = default;

void TPicture::LoadFromFile(const AnsiString& name) {
    bitmap_->LoadFromFile(name);
}
void TPicture::Assign(const TPicture* other) {
    bitmap_->Assign(other ? other->Bitmap : nullptr);
}
void TPicture::Assign(const TBitmap* other) {
    bitmap_->Assign(other);
}

// ---------------------------------------------------------------------------------------------
TCanvas::TCanvas()
    : pen_(std::make_unique<TPen>()), brush_(std::make_unique<TBrush>()), font_(std::make_unique<TFont>()) {
    Pen = pen_.get();
    Brush = brush_.get();
    Font = font_.get();
}

TCanvas::~TCanvas() = default;

void TCanvas::AttachImage(QImage* image, std::function<void()> prepare, std::function<void()> changed) {
    image_ = image;
    prepare_ = std::move(prepare);
    changed_ = std::move(changed);
}

void TCanvas::AttachPainter(QPainter* painter) {
    painter_ = painter;
}
void TCanvas::DetachPainter() {
    painter_ = nullptr;
}

// An attached painter (the printer's page) takes precedence. save and restore keep pen, font and
// hint changes made by f from leaking between calls, and neither hook runs on that path. Otherwise
// prepare runs first so the image exists, drawing on a missing or null image is skipped, and the
// QPainter is closed by the inner scope before changed_ runs, so the hook sees finished pixels.
template <class F> void TCanvas::Paint(F&& f) {
    if (painter_) {
        painter_->save();
        f(*painter_);
        painter_->restore();
        return;
    }
    if (prepare_) prepare_();
    if (!image_ || image_->isNull()) return;
    {
        QPainter p(image_);
        f(p);
    }
    if (changed_) changed_();
}

// One-pixel lines are plotted by hand so that the end point is left out, as the platform does.
void TCanvas::PlotLine(QPainter& p, int x0, int y0, int x1, int y1) {
    QColor c = ToQColor(Pen->Color);
    // Wide pens use Qt's line with flat caps, so the line does not reach past its end points.
    if (Pen->Width > 1) {
        QPen qp(c, Pen->Width);
        qp.setCapStyle(Qt::FlatCap);
        p.setPen(qp);
        p.drawLine(x0, y0, x1, y1);
        return;
    }
    // A Bresenham walk that stops as soon as it reaches the end point, so the end point is never
    // plotted. For example, (0,0) to (3,1) plots (0,0), (1,0) and (2,1). A line from a point to
    // itself plots nothing.
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (!(x0 == x1 && y0 == y1)) {
        p.fillRect(x0, y0, 1, 1, c);
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void TCanvas::MoveTo(int x, int y) {
    PenPos = Point(x, y);
}

void TCanvas::LineTo(int x, int y) {
    TPoint from = PenPos;
    // With psClear nothing is drawn, but the pen still moves.
    if (Pen->Style != psClear) Paint([&](QPainter& p) { PlotLine(p, from.x, from.y, x, y); });
    PenPos = Point(x, y);
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
    if (points.empty()) return;
    // Starts with MoveTo, so a single point draws nothing and each segment leaves out its end,
    // which is the next segment's start.
    MoveTo(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) LineTo(points[i].x, points[i].y);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    Paint([&](QPainter& p) {
        // The outline is drawn as four filled strips, each at most as thick as the rectangle, so
        // thick pens stay inside it. For example, Rectangle(0, 0, 10, 5) with width 1 paints the
        // rows y=0 and y=4 and the columns x=0 and x=9, and leaves x=10 and y=5 alone. A
        // zero-width or zero-height rectangle gets no outline.
        int w = Pen->Style == psClear ? 0 : std::max(1, Pen->Width);
        if (Brush->Style != bsClear) p.fillRect(x1, y1, x2 - x1, y2 - y1, ToQColor(Brush->Color));
        if (w > 0 && x2 > x1 && y2 > y1) {
            QColor c = ToQColor(Pen->Color);
            int h = y2 - y1, wd = x2 - x1;
            p.fillRect(x1, y1, wd, std::min(w, h), c);
            p.fillRect(x1, y2 - std::min(w, h), wd, std::min(w, h), c);
            p.fillRect(x1, y1, std::min(w, wd), h, c);
            p.fillRect(x2 - std::min(w, wd), y1, std::min(w, wd), h, c);
        }
    });
}

void TCanvas::FillRect(const TRect& r) {
    // A clear brush returns before Paint, so neither hook runs and no change is reported.
    if (Brush->Style == bsClear) return;
    Paint([&](QPainter& p) { p.fillRect(r.Left, r.Top, r.Width(), r.Height(), ToQColor(Brush->Color)); });
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Paint([&](QPainter& p) {
        // Antialiasing is off so the edges are made of solid pen and brush colours. The size
        // shrinks by one so the right and bottom coordinates are left out, as in Rectangle.
        p.setRenderHint(QPainter::Antialiasing, false);
        if (Pen->Style == psClear)
            p.setPen(Qt::NoPen);
        else
            p.setPen(QPen(ToQColor(Pen->Color), Pen->Width));
        if (Brush->Style == bsClear)
            p.setBrush(Qt::NoBrush);
        else
            p.setBrush(ToQColor(Brush->Color));
        p.drawEllipse(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    });
}

static QFont canvas_font(const TFont& f) {
    QFont q = ToQFont(f);
    // Without antialiasing, text pixels are either the font colour or left untouched, with no
    // blended edge colours.
    q.setStyleStrategy(QFont::NoAntialias);
    return q;
}

// The font and metrics are computed before Paint, so the brush box is exactly the text's advance
// by the font height. The baseline goes at y plus the ascent so that the box's top-left is (x, y).
// PenPos moves to the text's right end even when nothing could be drawn.
void TCanvas::TextOut(int x, int y, const AnsiString& text) {
    QFont qf = canvas_font(*Font);
    QFontMetrics fm(qf);
    QString s = ToQString(text);
    int w = fm.horizontalAdvance(s);
    Paint([&](QPainter& p) {
        if (Brush->Style != bsClear) p.fillRect(x, y, w, fm.height(), ToQColor(Brush->Color));
        p.setFont(qf);
        p.setPen(ToQColor(Font->Color));
        p.drawText(x, y + fm.ascent(), s);
    });
    PenPos = Point(x + w, y);
}

int TCanvas::TextWidth(const AnsiString& text) {
    return QFontMetrics(canvas_font(*Font)).horizontalAdvance(ToQString(text));
}

// The height depends only on the font, so the text argument is ignored.
int TCanvas::TextHeight(const AnsiString&) {
    return QFontMetrics(canvas_font(*Font)).height();
}

void TCanvas::Draw(int x, int y, const TGraphic* graphic) {
    // A null or empty graphic returns before Paint, so no change is reported.
    if (!graphic || graphic->GetEmpty()) return;
    Paint([&](QPainter& p) { graphic->DrawOn(p, x, y); });
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& src) {
    if (!source || !source->image_) return;
    // The source's prepare hook runs first so its image exists. The copy is taken before Paint, so
    // copying a canvas onto itself reads the old pixels, and a destination of another size scales
    // the part to fit.
    if (source->prepare_) source->prepare_();
    QImage part = source->image_->copy(src.Left, src.Top, src.Width(), src.Height());
    Paint([&](QPainter& p) { p.drawImage(QRect(dest.Left, dest.Top, dest.Width(), dest.Height()), part); });
}

TColor TCanvas::GetPixel(int x, int y) {
    if (prepare_) prepare_();
    // Coordinates outside the image, or a canvas with no image, give clNone.
    if (!image_ || !image_->valid(x, y)) return clNone;
    return FromQColor(QColor(image_->pixel(x, y)));
}
