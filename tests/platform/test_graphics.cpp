// The retained canvas, bitmaps and pictures.
#include <QAbstractButton>
#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <QImage>
#include <QPixmap>

#include "fixture.h"
#include "tests/commun/fifo_gardee.h"
#include "platform/qt_bridge.h"

namespace {
// Reads one pixel through QColor and converts it with FromQColor, so every expectation compares
// against clXxx constants or RGB() values rather than raw QRgb.
TColor pixel(const QImage& img, int x, int y) {
    return FromQColor(QColor(img.pixel(x, y)));
}

// Returns a reference, not a copy, so an image fetched once still shows later drawing; the TextOut
// test reads the same reference after a second TextOut.
QImage& canvas_image(TBitmap& b) {
    return b.Image();
}

// A bitmap of w x h filled with one colour.
void fill(TBitmap& b, int w, int h, TColor c) {
    // The size is set before filling so Rect(0, 0, w, h) covers every pixel, since the right and
    // bottom edges are left out; the brush keeps colour c afterwards until a test changes it.
    b.SetSize(w, h);
    b.Canvas->Brush->Color = c;
    b.Canvas->FillRect(Rect(0, 0, w, h));
}
} // namespace

TEST(Canvas, ColoursAreBlueGreenRed) {
    TBitmap b;
    fill(b, 4, 4, 0x00332211); // blue 0x33, green 0x22, red 0x11
    QColor q(canvas_image(b).pixel(1, 1));
    EXPECT_EQ(q.red(), 0x11);
    EXPECT_EQ(q.green(), 0x22);
    EXPECT_EQ(q.blue(), 0x33);
}

TEST(Canvas, RectangleLeavesOutRightAndBottomEdge) {
    TBitmap b;
    fill(b, 12, 12, clWhite);
    b.Canvas->Pen->Color = clRed;
    b.Canvas->Brush->Color = clBlue;
    // With edges 2..8 and 3..9 left out on the right and bottom, the pen outlines columns 2 to 7
    // and rows 3 to 8, and the brush fills the inside, 3..6 by 4..7.
    b.Canvas->Rectangle(2, 3, 8, 9);
    const QImage& img = canvas_image(b);
    struct {
        int x, y;
        TColor c;
    } cases[] = {{2, 3, clRed},   {7, 3, clRed},  {2, 8, clRed},  {7, 8, clRed},   {8, 5, clWhite},
                 {5, 9, clWhite}, {3, 4, clBlue}, {6, 7, clBlue}, {1, 3, clWhite}, {2, 2, clWhite}};
    // The coordinates go into the failure message, so a mismatch names the pixel that failed.
    for (auto& c : cases) EXPECT_EQ(pixel(img, c.x, c.y), c.c) << c.x << "," << c.y;
}

TEST(Canvas, LineLeavesOutItsEndPointAndPenPersists) {
    TBitmap b;
    fill(b, 10, 10, clWhite);
    b.Canvas->Pen->Color = clGreen;
    b.Canvas->MoveTo(1, 1);
    // This draws columns 1 to 5 of row 1 and leaves PenPos at (6, 1); the next LineTo starts from
    // there, which is why (6, 1) ends up green.
    b.Canvas->LineTo(6, 1);
    b.Canvas->LineTo(6, 5); // same pen, no new setting
    const QImage& img = canvas_image(b);
    EXPECT_EQ(pixel(img, 1, 1), clGreen);
    EXPECT_EQ(pixel(img, 5, 1), clGreen);
    EXPECT_EQ(pixel(img, 6, 1), clGreen) << "the second line starts where the first stopped";
    EXPECT_EQ(pixel(img, 6, 4), clGreen);
    EXPECT_EQ(pixel(img, 6, 5), clWhite);
    // PenPos ends on the last target even though that point was not drawn.
    EXPECT_EQ(b.Canvas->PenPos, Point(6, 5));
}

TEST(Canvas, TextOutIsAnchoredTopLeftOnTheBrush) {
    TBitmap b;
    fill(b, 80, 40, clWhite);
    b.Canvas->Brush->Color = clSilver;
    b.Canvas->Font->Color = clBlack;
    b.Canvas->TextOut(10, 5, "12");
    // TextWidth and TextHeight give the box that TextOut fills with the brush, so its corners are
    // (10, 5) and (10 + w - 1, 5 + h - 1).
    int w = b.Canvas->TextWidth("12"), h = b.Canvas->TextHeight("12");
    ASSERT_GT(w, 0);
    const QImage& img = canvas_image(b);
    EXPECT_EQ(pixel(img, 10, 5), clSilver) << "the box starts at the anchor";
    EXPECT_EQ(pixel(img, 10 + w - 1, 5 + h - 1), clSilver);
    EXPECT_EQ(pixel(img, 9, 5), clWhite);
    EXPECT_EQ(pixel(img, 10, 4), clWhite);
    bool ink = false;
    // Some pixel inside the box must be in the font colour, so the box holds text and not only
    // brush.
    for (int y = 5; y < 5 + h; ++y)
        for (int x = 10; x < 10 + w; ++x) ink |= pixel(img, x, y) == clBlack;
    EXPECT_TRUE(ink);
    // With a clear brush no box is drawn, and the pixel at the anchor keeps the white fill.
    b.Canvas->Brush->Style = bsClear;
    b.Canvas->TextOut(40, 20, "1");
    EXPECT_EQ(pixel(img, 40, 20), clWhite) << "a clear brush leaves the background";
}

TEST(Canvas, DrawingAnEmptyBitmapDrawsNothing) {
    TBitmap target, empty;
    fill(target, 5, 5, clYellow);
    // An empty bitmap and a null graphic are both no-ops; the cast gives nullptr the type const
    // TGraphic*.
    target.Canvas->Draw(0, 0, &empty);
    target.Canvas->Draw(0, 0, static_cast<const TGraphic*>(nullptr));
    EXPECT_EQ(pixel(canvas_image(target), 0, 0), clYellow);
}

TEST(Canvas, TransparentBitmapLeavesOutItsKeyColour) {
    TBitmap target, piece;
    fill(target, 6, 6, clWhite);
    // The piece is a fuchsia 4 x 4 with a black centre covering 1..2 by 1..2; drawn at (1, 1), its
    // fuchsia corner would land on target (1, 1) and its black centre on target (2, 2).
    fill(piece, 4, 4, clFuchsia);
    piece.Canvas->Brush->Color = clBlack;
    piece.Canvas->FillRect(Rect(1, 1, 3, 3));
    piece.Transparent = true;
    target.Canvas->Draw(1, 1, &piece);
    EXPECT_EQ(pixel(canvas_image(target), 1, 1), clWhite);
    EXPECT_EQ(pixel(canvas_image(target), 2, 2), clBlack);
}

TEST(Canvas, FormCanvasIsRetainedAndCopiedToTheScreen) {
    TTestServices services;
    // The form has no owner and is deleted by hand at the end of the test.
    TForm* f = new TForm(nullptr);
    f->SetBounds(0, 0, 300, 200);
    int paints = 0;
    f->OnPaint = [&](TObject*) { ++paints; };
    montrer(f);
    // Drawn outside any paint, before and after the window shows: both stay.
    f->Canvas->Brush->Color = clRed;
    f->Canvas->FillRect(Rect(10, 10, 30, 30));
    // grab() renders the client widget as it would appear on screen, so the check covers what
    // reaches the screen and not only the canvas bitmap.
    QImage shot = f->ClientWidget()->grab().toImage();
    EXPECT_EQ(pixel(shot, 15, 15), clRed);
    // An area never drawn shows the form's Color.
    EXPECT_EQ(pixel(shot, 40, 40), static_cast<TColor>(f->Color));
    EXPECT_GT(paints, 0) << "the paint handler runs when the window shows";
    // Drawing on the canvas repaints the screen without asking the handler to draw again, so
    // what was drawn outside the handler stays; invalidating the window asks it again.
    const int after_show = paints;
    // The brush is still red from the first FillRect, so the second square at 40..49 is red too.
    f->Canvas->FillRect(Rect(40, 40, 50, 50));
    f->ClientWidget()->repaint();
    EXPECT_EQ(paints, after_show);
    EXPECT_EQ(pixel(f->ClientWidget()->grab().toImage(), 45, 45), clRed);
    f->Invalidate();
    // After Invalidate, exactly one repaint reaches the paint handler.
    f->ClientWidget()->repaint();
    EXPECT_EQ(paints, after_show + 1);
    delete f;
}

TEST(Canvas, ImageCanvasGetsTheControlSizeAndShowsOnScreen) {
    TTestServices services;
    TForm* f = new TForm(nullptr);
    TImage* img = new TImage(f);
    img->SetBounds(5, 5, 50, 40);
    montrer(f);
    // Before any drawing the picture is empty; using the canvas gives the bitmap the control's
    // size of 50 x 40, and the area left undrawn reads white.
    EXPECT_TRUE(img->Picture->Bitmap->Empty);
    img->Canvas->Pen->Color = clBlue;
    img->Canvas->Brush->Color = clLime;
    img->Canvas->Rectangle(0, 0, 10, 10);
    EXPECT_EQ(img->Picture->Width, 50);
    EXPECT_EQ(img->Picture->Height, 40);
    QImage shot = img->Widget()->grab().toImage();
    EXPECT_EQ(pixel(shot, 0, 0), clBlue);
    EXPECT_EQ(pixel(shot, 5, 5), clLime);
    EXPECT_EQ(pixel(shot, 20, 20), clWhite);
    delete f;
}

TEST(Picture, SavesAndLoadsByExtensionAndReportsBadFiles) {
    DossierTemporaire dir;
    TPicture p;
    fill(*p.Bitmap, 7, 5, RGB(10, 20, 30));
    // The format is chosen by extension in either case: the .BMP file must start with the BMP
    // signature "BM", checked below.
    p.Bitmap->SaveToFile(AnsiString(dir / "board.BMP"));
    p.Bitmap->SaveToFile(AnsiString(dir / "board.png"));
    FILE* fh = std::fopen((dir / "board.BMP").c_str(), "rb");
    ASSERT_TRUE(fh);
    char magic[2];
    ASSERT_EQ(std::fread(magic, 1, 2, fh), 2u);
    std::fclose(fh);
    EXPECT_EQ(std::string(magic, 2), "BM");
    // The names differ in case from the files saved above, and the test expects both to load with
    // the saved width and colour.
    for (const char* name : {"board.bmp", "BOARD.PNG"}) {
        TPicture q;
        q.LoadFromFile(AnsiString(dir / name));
        EXPECT_EQ(q.Width, 7);
        EXPECT_EQ(pixel(q.Bitmap->Image(), 3, 3), RGB(10, 20, 30)) << name;
    }
    TPicture r;
    // A missing file fails with EFOpenError, while a file that exists but is not an image fails
    // with EInvalidGraphic.
    EXPECT_THROW(r.LoadFromFile(AnsiString(dir / "absent.bmp")), EFOpenError);
    FILE* junk = std::fopen((dir / "junk.bmp").c_str(), "wb");
    std::fputs("not a picture", junk);
    std::fclose(junk);
    EXPECT_THROW(r.LoadFromFile(AnsiString(dir / "junk.bmp")), EInvalidGraphic);
    // Neither waited on nor read without end.
    FifoGardee fifo(dir / "fifo.bmp");
    ::symlink("/dev/zero", (dir / "zero.bmp").c_str());
    // Both a FIFO and a link to /dev/zero must be refused with EFOpenError rather than blocking or
    // reading forever, and the FIFO must not report itself opened.
    for (const char* name : {"fifo.bmp", "zero.bmp"})
        EXPECT_THROW(r.LoadFromFile(AnsiString(dir / name)), EFOpenError) << name;
    EXPECT_FALSE(fifo.ouverte());
    // After several failed loads, r still holds no bitmap.
    EXPECT_TRUE(r.Bitmap->Empty) << "a failed load changes nothing";
}

// Qt's reader makes a picture of a BMP cut short, black or random past the cut: every cut, in the
// headers, the palette or the pixels, is refused; the whole file loads.
TEST(Picture, ABmpShorterThanItsHeadersDeclareIsRefused) {
    // 3 x 2 pixels of 8 bits with a palette of four colours, rows of 4 bytes bottom up; the same
    // pixels run-length encoded in 8 bytes.
    auto bmp = [](uint32_t compression, const std::string& pixels) {
        // The header starts with the 14-byte file header, whose third field is the pixel offset 70
        // = 14 + 40 + 16 (file header, info header, four palette entries); each field is written
        // little-endian through le.
        std::string b;
        auto le = [&b](uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i) b += char(v >> (8 * i));
        };
        b += "BM";
        le(70 + pixels.size(), 4), le(0, 4), le(70, 4);
        // Info header fields: size 40, width 3, height 2, one plane, 8 bits per pixel,
        // compression, and byte count of the pixels.
        le(40, 4), le(3, 4), le(2, 4), le(1, 2), le(8, 2), le(compression, 4), le(pixels.size(), 4);
        le(2835, 4), le(2835, 4), le(4, 4), le(0, 4);
        for (uint32_t rgb : {0xFF0000u, 0x00FF00u, 0x0000FFu, 0xFFFFFFu}) le(rgb, 4); // B, G, R, 0
        return b + pixels;
    };
    const std::string plain = bmp(0, std::string("\0\1\2\0\3\3\0\0", 8));
    const std::string rle = bmp(1, std::string("\3\1\0\0\3\2\0\1", 8));
    // The 70 header bytes plus 8 pixel bytes.
    ASSERT_EQ(plain.size(), 78u);
    struct Cas {
        const char* what;
        const std::string& bmp;
        size_t size;
        std::vector<TColor> top, bottom; // empty: refused
    };
    // The cut sizes land in each part: 10 is inside the 14-byte file header, 40 inside the info
    // header (14..53), 60 inside the palette (54..69), and 72 inside the pixels (70..77).
    const Cas cases[] = {
        {"whole", plain, 78, {clWhite, clWhite, clRed}, {clRed, clLime, clBlue}},
        {"in the file header", plain, 10, {}, {}},
        {"in the info header", plain, 40, {}, {}},
        {"in the palette", plain, 60, {}, {}},
        {"in the pixels", plain, 72, {}, {}},
        {"one byte short", plain, 77, {}, {}},
        {"run-length, whole", rle, 78, {clBlue, clBlue, clBlue}, {clLime, clLime, clLime}},
        {"run-length, one byte short", rle, 77, {}, {}},
    };
    DossierTemporaire dir;
    for (const Cas& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = dir / "coupee.bmp";
        // The temporary stream is flushed and closed at the end of this statement, before
        // LoadFromFile opens the file.
        std::ofstream(name, std::ios::binary) << c.bmp.substr(0, c.size);
        TPicture p;
        if (c.top.empty()) {
            EXPECT_THROW(p.LoadFromFile(AnsiString(name)), EInvalidGraphic);
            continue;
        }
        ASSERT_NO_THROW(p.LoadFromFile(AnsiString(name)));
        ASSERT_EQ(p.Width, 3);
        ASSERT_EQ(p.Height, 2);
        for (int x = 0; x < 3; ++x) {
            // Row 0 of the loaded image is the top, so the expected rows are given top first even
            // though the file stores them bottom up.
            EXPECT_EQ(pixel(p.Bitmap->Image(), x, 0), c.top[x]) << x;
            EXPECT_EQ(pixel(p.Bitmap->Image(), x, 1), c.bottom[x]) << x;
        }
    }
}

// A disk that fills during the write (a file size limit here, which holds for root too) keeps the
// old picture and says so.
TEST(Picture, FailedSaveKeepsTheOldPicture) {
    DossierTemporaire dir;
    TPicture p;
    fill(*p.Bitmap, 8, 8, RGB(1, 2, 3));
    const std::string name = dir / "plateau.bmp";
    p.Bitmap->SaveToFile(AnsiString(name));
    std::ifstream in(name, std::ios::binary);
    const std::string old((std::istreambuf_iterator<char>(in)), {});
    // At 200 x 200 the new picture cannot fit under the 1000-byte limit set below, while the old 8
    // x 8 file already exists.
    fill(*p.Bitmap, 200, 200, RGB(9, 9, 9));
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    // Only the soft limit is lowered, so it can be raised back to before.
    small.rlim_cur = 1000;
    ::setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(p.Bitmap->SaveToFile(AnsiString(name)), EFCreateError);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::ifstream again(name, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), old);
}

TEST(Picture, GlyphOfASpeedButtonShowsAsItsIcon) {
    DossierTemporaire dir;
    TBitmap b;
    fill(b, 16, 12, clRed);
    b.SaveToFile(AnsiString(dir / "glyph.bmp"));
    TForm* f = new TForm(nullptr);
    TSpeedButton* s = new TSpeedButton(f);
    s->Glyph->LoadFromFile(AnsiString(dir / "glyph.bmp"));
    s->Hint = "Reculer d'un coup";
    auto* qb = static_cast<QAbstractButton*>(s->Widget());
    EXPECT_FALSE(qb->icon().isNull());
    // The icon takes the glyph's own 16 x 12 size; the cast relies on the speed button's widget
    // being a QAbstractButton.
    EXPECT_EQ(qb->iconSize(), QSize(16, 12));
    EXPECT_EQ(qb->toolTip(), QString("Reculer d'un coup"));
    delete f;
}
