// The pictures the build writes into the program folder: names, sizes, and the properties that
// let the 3D board be assembled square by square in any order.

#include "display/coordonnees_3d.h"
#include "platform/graphics.h"
#include "tests/programme/images_programme.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QString>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace {

// Style 2 is absent because it shows set 1's pictures, as the background suites below pair it.
constexpr int JEUX[] = {1, 3, 4, 5, 6, 7, 8};

struct Taille {
    const char* nom;
    int largeur, hauteur;
};

TEST(Images, FixedSizePicturesExistUnderTheirExactNames) {
    // Names are checked with their letter case as written (.bmp, .BMP, .Bmp), so a wrong case
    // fails wherever the file system tells cases apart.
    std::vector<Taille> tailles = {
        {"Images1s/1pva.bmp", 42, 42}, {"Images1s/1pba.BMP", 42, 42}, {"Images1s/1dba.bmp", 42, 42},
        {"Images1s/1pna.bmp", 42, 42}, {"Images1s/1dna.bmp", 42, 42}, {"Images1s/1cache.BMP", 40, 40},
        {"Images1s/v48.Bmp", 48, 48},  {"Images1s/b48.Bmp", 48, 48},  {"Images1s/bd48.Bmp", 48, 48},
        {"Images1s/n48.Bmp", 48, 48},  {"Images1s/nd48.Bmp", 48, 48},
    };
    for (const char* mini :
         {"miniclassics.bmp", "mininuits.bmp", "minimarbres.bmp", "minicopas.bmp", "miniverres.bmp",
          "minifeus.bmp", "miniluxes.bmp", "minigaletss.bmp", "mini2ds.bmp"})
        tailles.push_back({mini, 133, 93});
    // `tailles` keeps only `c_str()` pointers into these strings, so they are all pushed before
    // any pointer is taken at the next step.
    static std::vector<std::string> fonds;
    for (int n = 1; n <= 8; ++n)
        for (const char* suffixe : {"s.bmp", "ws.bmp"})
            fonds.push_back("damier" + std::to_string(n) + suffixe);
    // 8 styles, each with two backgrounds, give 16 pictures of 785 x 521.
    for (const auto& f : fonds) tailles.push_back({f.c_str(), 785, 521});
    for (const auto& t : tailles) {
        // An assertion, so a missing file stops the test before `charger` runs on it.
        ASSERT_TRUE(QFileInfo(DOSSIER.filePath(t.nom)).isFile()) << t.nom;
        const QImage image = charger(t.nom);
        EXPECT_EQ(image.size(), QSize(t.largeur, t.hauteur)) << t.nom;
    }
}

// The program reads its pictures through the class library, which refuses a BMP shorter than its
// headers declare: every one the build writes holds all that they declare.
TEST(Images, EveryPictureLoadsThroughTheClassLibrary) {
    // Counting the files read makes an empty or wrong folder fail instead of passing with nothing
    // checked.
    int lues = 0;
    QDirIterator it(DOSSIER.path(), {"*.bmp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const std::string nom = it.next().toStdString();
        TBitmap image;
        EXPECT_NO_THROW(image.LoadFromFile(AnsiString(nom))) << nom;
        EXPECT_FALSE(image.Empty) << nom;
        ++lues;
    }
    EXPECT_GT(lues, 0);
}

TEST(Images, IntroPreviewsKeepTheirTransparentColourToTheCorner) {
    // The button leaves out every pixel of the bottom-left pixel's colour.
    for (const char* mini :
         {"miniclassics.bmp", "mininuits.bmp", "minimarbres.bmp", "minicopas.bmp", "miniverres.bmp",
          "minifeus.bmp", "miniluxes.bmp", "minigaletss.bmp", "mini2ds.bmp"}) {
        const QImage image = charger(mini);
        // The key colour is the bottom-left pixel's.
        const QRgb cle = image.pixel(0, image.height() - 1);
        int pareils = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) pareils += image.pixel(x, y) == cle;
        // Exactly one match means only the corner itself has the key colour, so the button leaves
        // out no other pixel.
        EXPECT_EQ(pareils, 1) << mini;
    }
}

TEST(Images, NightMoonStandsClearOfTheNamePanels) {
    // The players' name panels lie over the 3D view's right edge, at the top and at the bottom.
    const QRect panneaux[2] = {QRect(599, 8, 176, 36), QRect(599, 477, 176, 36)};
    const QImage nuit = charger("damier2s.bmp");
    int lune = 0;
    // Only columns from 690 rightward are scanned, and any pixel with a grey level above 180
    // counts as moon.
    for (int y = 0; y < nuit.height(); ++y)
        for (int x = 690; x < nuit.width(); ++x) // right of the board
            if (qGray(nuit.pixel(x, y)) > 180) {
                ++lune;
                for (const QRect& r : panneaux) EXPECT_FALSE(r.contains(x, y)) << x << "," << y;
            }
    // Requiring over 200 bright pixels makes sure a moon was found, so the panel check above is
    // not passed vacuously.
    EXPECT_GT(lune, 200);
}

// The pictures of one board: background (the second file drawn over the first) and 5 x 73 squares.
struct Plateau {
    QImage fond;
    // Indexed `[code][position]`, with positions 1 to 72; index 0 is never loaded.
    std::array<std::array<QImage, 73>, 5> cases;
};

// `fond` and `jeu` differ only where a style borrows another set, as style 2 does with set 1.
Plateau charger_plateau(int fond, int jeu) {
    Plateau p;
    p.fond = charger(QString("damier%1s.bmp").arg(fond));
    QPainter peintre(&p.fond);
    peintre.drawImage(0, 0, charger(QString("damier%1ws.bmp").arg(fond)));
    for (int code = 0; code < 5; ++code)
        for (int pos = 1; pos <= 72; ++pos)
            p.cases[code][pos] = charger(QString("Images%1s/").arg(jeu) + PREFIXES[code] +
                                         QString("%1_%2.bmp").arg(jeu).arg(pos));
    return p;
}

class Jeux : public testing::TestWithParam<int> {};

TEST_P(Jeux, EachPositionsFivePicturesShareOneSizeInsideTheImage) {
    const Plateau p = charger_plateau(GetParam(), GetParam());
    for (int pos = 1; pos <= 72; ++pos) {
        // Each position's rectangle starts at its offset in `COORD_CASES_3D` and takes the size of
        // the empty-square picture (code 0).
        const QRect r(QPoint(COORD_CASES_3D.x[pos], COORD_CASES_3D.y[pos]), p.cases[0][pos].size());
        ASSERT_FALSE(p.cases[0][pos].isNull()) << pos;
        EXPECT_TRUE(p.fond.rect().contains(r)) << pos;
        for (int code = 1; code < 5; ++code)
            EXPECT_EQ(p.cases[code][pos].size(), r.size()) << pos << " " << code;
    }
}

// Draws the 72 pictures chosen by `codes` over the background, from 1 to 72 or, with `a_rebours`,
// from 72 down to 1. Equal results in both orders mean overlapping pictures agree wherever they
// overlap.
QImage composer(const Plateau& p, const std::array<int, 73>& codes, bool a_rebours) {
    QImage image = p.fond;
    QPainter peintre(&image);
    for (int i = 1; i <= 72; ++i) {
        const int pos = a_rebours ? 73 - i : i;
        peintre.drawImage(COORD_CASES_3D.x[pos], COORD_CASES_3D.y[pos], p.cases[codes[pos]][pos]);
    }
    return image;
}

TEST_P(Jeux, AnyOrderOfDrawingGivesTheSameBoard) {
    const Plateau p = charger_plateau(GetParam(), GetParam());
    // Seeded with the set number, so each set's random boards are the same on every run.
    std::mt19937 hasard(GetParam());
    for (int essai = 0; essai < 3; ++essai) {
        std::array<int, 73> codes{};
        // Each position gets a code from 0 to 4; `codes[0]` stays 0 and is never drawn.
        for (int pos = 1; pos <= 72; ++pos) codes[pos] = static_cast<int>(hasard() % 5);
        EXPECT_EQ(composer(p, codes, false), composer(p, codes, true));
    }
}

// Centre of the pixels where a piece picture differs from the empty square's.
QPointF centre_piece(const QImage& piece, const QImage& vide) {
    // Averages the centres of the pixels whose red, green and blue differences sum to more than
    // 24. It returns (-1, -1) when no pixel differs, and the caller asserts against that.
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < piece.height(); ++y)
        for (int x = 0; x < piece.width(); ++x) {
            const QRgb a = piece.pixel(x, y), b = vide.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                    std::abs(qBlue(a) - qBlue(b)) >
                24) {
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
        }
    return n ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

TEST_P(Jeux, EveryPieceIsHitAtItsOwnPosition) {
    const Plateau p = charger_plateau(GetParam(), GetParam());
    for (int pos = 1; pos <= 72; ++pos)
        for (int code = 1; code < 5; ++code) {
            const QPointF c = centre_piece(p.cases[code][pos], p.cases[0][pos]);
            ASSERT_GE(c.x(), 0) << "no piece drawn at " << pos << " code " << code;
            // The centre is truncated to whole pixels and moved by the square's offset into board
            // coordinates.
            const int x = COORD_CASES_3D.x[pos] + static_cast<int>(c.x()),
                      y = COORD_CASES_3D.y[pos] + static_cast<int>(c.y());
            EXPECT_EQ(position_3d_touchee(COORD_CASES_3D, x, y), pos)
                << "code " << code << " at " << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Programme, Jeux, testing::ValuesIn(JEUX), testing::PrintToStringParamName());

// Each background with the set it is shown with; style 2 shows set 1.
class Fonds : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(Fonds, EmptySquarePicturesAreCropsOfTheBackground) {
    const auto [fond, jeu] = GetParam();
    const Plateau p = charger_plateau(fond, jeu);
    for (int pos = 1; pos <= 72; ++pos) {
        const QImage& vide = p.cases[0][pos];
        // Pixel for pixel, the empty picture must equal the composed background cut at the same
        // place and size.
        EXPECT_EQ(vide, p.fond.copy(QRect(QPoint(COORD_CASES_3D.x[pos], COORD_CASES_3D.y[pos]), vide.size())))
            << "position " << pos;
    }
}

INSTANTIATE_TEST_SUITE_P(Programme, Fonds,
                         testing::Values(std::pair{1, 1}, std::pair{2, 1}, std::pair{3, 3}, std::pair{4, 4},
                                         std::pair{5, 5}, std::pair{6, 6}, std::pair{7, 7}, std::pair{8, 8}),
                         [](const testing::TestParamInfo<std::pair<int, int>>& i) {
                             // Gives names such as "fond2_jeu1".
                             return "fond" + std::to_string(i.param.first) + "_jeu" +
                                    std::to_string(i.param.second);
                         });

TEST(Images, FlatBoardPicturesTileTheBoardWithoutOverlap) {
    // Pixel owners as the window draws: light cells at 41c + 10, dark squares at 41c + 9.
    const QSize claire = charger("Images1s/1cache.BMP").size(), foncee = charger("Images1s/1pva.bmp").size();
    // One coverage counter per pixel of a 520 x 520 area, kept separately for light and dark.
    std::vector<int> claires(520 * 520, 0), foncees(520 * 520, 0);
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 12; ++col) {
            // A cell is playable when row + col is even. Along a row, a dark square at 9 covers 9
            // to 50, the next light cell at 51 covers 51 to 90, and the next dark square at 91
            // starts right after, so neither gaps nor overlaps appear.
            const bool jouable = (row + col) % 2 == 0;
            const int o = jouable ? 9 : 10;
            const QSize t = jouable ? foncee : claire;
            for (int y = 0; y < t.height(); ++y)
                for (int x = 0; x < t.width(); ++x)
                    ++(jouable ? foncees : claires)[(41 * row + o + y) * 520 + 41 * col + o + x];
        }
    // Checks from 10 to 500, which lie inside the outermost cells: column 11 ends at 500 if light
    // and at 501 if dark.
    for (int y = 10; y <= 500; ++y)
        for (int x = 10; x <= 500; ++x) {
            const int i = y * 520 + x;
            ASSERT_TRUE(claires[i] + foncees[i] > 0) << "gap at " << x << "," << y;
            // A pixel counted by both a light cell and a dark square is an overlap.
            ASSERT_FALSE(claires[i] && foncees[i]) << "light and dark overlap at " << x << "," << y;
        }
}

} // namespace
