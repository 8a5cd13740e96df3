// Colours, fonts, pens, brushes, bitmaps, pictures and the retained canvas.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/classes.h"

class QImage;
class QPainter;

// 0x00BBGGRR, as the original platform packs colours.
using TColor = int32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBtnFace = 0xC8D0D4; // the classic grey of dialog faces
constexpr TColor clWindow = 0xFFFFFF;
constexpr TColor clWindowText = 0x000000;
constexpr TColor clGrayText = 0x808080; // the text of what cannot be used
constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor RGB(int r, int g, int b) {
    return (b << 16) | (g << 8) | r;
}

struct TPoint {
    int x = 0, y = 0;
    friend bool operator==(const TPoint& a, const TPoint& b) { return a.x == b.x && a.y == b.y; }
};
inline TPoint Point(int x, int y) {
    return TPoint{x, y};
}

// Right and Bottom lie just outside the rectangle.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};
inline TRect Rect(int l, int t, int r, int b) {
    return TRect{l, t, r, b};
}
inline TRect Bounds(int l, int t, int w, int h) {
    return TRect{l, t, l + w, t + h};
}

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = Set<TFontStyle>;
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum TBrushStyle { bsSolid, bsClear };

// Size in points and Height in pixels (negative: character height) are two views of one value,
// converted at PixelsPerInch (96 on screen, the printer's resolution on the printer canvas).
class TFont : public TObject {
public:
    TFont();
    void Assign(const TFont& o);

    Property<AnsiString> Name;
    Property<int> Size;
    Property<int> Height;
    Property<TColor> Color;
    Property<TFontStyles> Style;
    Property<int> PixelsPerInch;
    std::function<void()> OnChange; // the owning control re-applies the font

    int PixelHeight() const; // character height in pixels

private:
    void Changed();
    AnsiString name_ = "MS Sans Serif";
    int size_ = 8;
    TColor color_ = clWindowText;
    TFontStyles style_;
    int ppi_ = 96;
};

// Pens and brushes are read when something is drawn; plain members suffice.
class TPen : public TObject {
public:
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
};

class TBrush : public TObject {
public:
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

class TCanvas;

class TGraphic : public TObject {
public:
    virtual bool GetEmpty() const = 0;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    // Draws at (x, y) on a painter; an empty graphic draws nothing.
    virtual void DrawOn(QPainter& p, int x, int y) const = 0;
    virtual void StretchDrawOn(QPainter& p, const TRect& r) const = 0;
};

// The longest picture file read: many times the program's largest background.
constexpr size_t kPictureFileMaxBytes = 64u << 20;

class TBitmap : public TGraphic {
public:
    TBitmap();
    ~TBitmap() override;

    bool GetEmpty() const override;
    int GetWidth() const override;
    int GetHeight() const override;
    void DrawOn(QPainter& p, int x, int y) const override;
    void StretchDrawOn(QPainter& p, const TRect& r) const override;

    // Reads any picture kind Qt reads (BMP above all); throws EFOpenError when the file is
    // missing, is no regular file or is longer than kPictureFileMaxBytes, and EInvalidGraphic when
    // it is no picture or a BMP shorter than its headers declare. On failure the bitmap is
    // unchanged.
    void LoadFromFile(const AnsiString& name);
    // Writes the kind given ("BMP", "PNG", "JPG"), else the one named by the extension (BMP when
    // none or unknown), whole or not at all; throws EFCreateError.
    void SaveToFile(const AnsiString& name, const char* format = nullptr) const;
    void Assign(const TBitmap* other);
    void SetSize(int w, int h); // keeps the top-left content, fills the rest with white

    Property<int> Width;
    Property<int> Height;
    Property<bool> Empty; // read-only
    // Transparent bitmaps leave out every pixel of TransparentColor (by default the bottom-left
    // pixel's colour) when drawn.
    bool Transparent = false;
    TColor TransparentColor = clNone;
    TCanvas* Canvas;
    std::function<void()> OnChange; // contents or size changed (glyph, picture, image control)

    QImage& Image(); // the Qt side, for the layer and its tests
    const QImage& Image() const;
    void Changed();

private:
    std::unique_ptr<QImage> image_;
    std::unique_ptr<TCanvas> canvas_;
};

class TPicture : public TObject {
public:
    TPicture();
    ~TPicture() override;
    void LoadFromFile(const AnsiString& name); // kind by extension, see TBitmap
    void Assign(const TPicture* other);
    void Assign(const TBitmap* other);

    TBitmap* Bitmap;
    TGraphic* Graphic;
    Property<int> Width;  // read-only
    Property<int> Height; // read-only
    std::function<void()> OnChange;

private:
    std::unique_ptr<TBitmap> bitmap_;
};

// Draws on a retained image (form, image control, bitmap) or on the printer's page.
// Pen, brush and font persist between calls. Lines leave out their end point; Rectangle fills
// with the brush and outlines with the pen, leaving out the right and bottom edge; TextOut puts
// the text's top-left at (x, y) and fills the text's box with the brush unless it is bsClear.
class TCanvas : public TObject {
public:
    TCanvas();
    ~TCanvas() override;

    TPen* Pen;
    TBrush* Brush;
    TFont* Font;
    TPoint PenPos;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Polyline(const std::vector<TPoint>& points);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void FillRect(const TRect& r); // brush only
    void Ellipse(int x1, int y1, int x2, int y2);
    void TextOut(int x, int y, const AnsiString& text);
    int TextWidth(const AnsiString& text);
    int TextHeight(const AnsiString& text);
    void Draw(int x, int y, const TGraphic* graphic);
    void CopyRect(const TRect& dest, TCanvas* source, const TRect& src);
    TColor GetPixel(int x, int y);

    struct PixelRef {
        TCanvas* c;
        int x, y;
        operator TColor() const { return c->GetPixel(x, y); }
    };
    struct PixelColumn {
        TCanvas* c;
        int x;
        PixelRef operator[](int y) const { return PixelRef{c, x, y}; }
    };
    struct PixelIndexer {
        TCanvas* c;
        PixelColumn operator[](int x) const { return PixelColumn{c, x}; }
    };
    PixelIndexer Pixels{this};

    // Wiring by the layer: the image drawn on, a hook that makes sure it exists and is large
    // enough before drawing, and a hook told after each change.
    void AttachImage(QImage* image, std::function<void()> prepare, std::function<void()> changed);
    void AttachPainter(QPainter* painter); // the printer's page, while a document is open
    void DetachPainter();

private:
    template <class F> void Paint(F&& f);
    void PlotLine(QPainter& p, int x0, int y0, int x1, int y1);
    std::unique_ptr<TPen> pen_;
    std::unique_ptr<TBrush> brush_;
    std::unique_ptr<TFont> font_;
    QImage* image_ = nullptr;
    QPainter* painter_ = nullptr;
    std::function<void()> prepare_, changed_;
};
