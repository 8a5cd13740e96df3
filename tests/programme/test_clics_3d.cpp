// The 3D board as the window assembles it from the program folder's pictures, clicked everywhere
// a square or a piece is drawn: nearly every pixel of each must select that square.

#include "display/coordonnees_3d.h"
#include "tests/programme/images_programme.h"
#include "tools/images/geometrie.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double PART_MINIMALE = 0.95;

// The square shown at the pixel (X, Y): the real hit test, then the turning that the move input
// applies; 0 for none.
int case_cliquee(int X, int Y, bool inverse) {
    const int h = position_3d_touchee(COORD_CASES_3D, X, Y);
    return h == 0 ? 0 : inverse ? 73 - h : h;
}

// Pixels whose centre lies inside the drawn outline of the square at position t.
std::vector<QPoint> pixels_de_case(int t) {
    const QPolygonF contour = images::contour_case(t);
    const QRect r = contour.boundingRect().toAlignedRect();
    std::vector<QPoint> pixels;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (contour.containsPoint(QPointF(x + 0.5, y + 0.5), Qt::OddEvenFill)) pixels.emplace_back(x, y);
    return pixels;
}

// Pixels of the board where the picture of a piece differs from the empty square's picture.
std::vector<QPoint> pixels_de_piece(const QImage& piece, const QImage& vide, QPoint coin) {
    std::vector<QPoint> pixels;
    for (int y = 0; y < piece.height(); ++y)
        for (int x = 0; x < piece.width(); ++x) {
            const QRgb a = piece.pixel(x, y), b = vide.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                    std::abs(qBlue(a) - qBlue(b)) >
                24)
                pixels.push_back(coin + QPoint(x, y));
        }
    return pixels;
}

double part_de(const std::vector<QPoint>& pixels, int s, bool inverse) {
    if (pixels.empty()) return 0;
    const auto bons = std::count_if(pixels.begin(), pixels.end(),
                                    [&](QPoint q) { return case_cliquee(q.x(), q.y(), inverse) == s; });
    return static_cast<double>(bons) / static_cast<double>(pixels.size());
}

class Clics : public testing::TestWithParam<int> {};

TEST_P(Clics, PresqueToutPixelDUneCaseOuDUnePieceChoisitCetteCase) {
    const int style = GetParam(), jeu = style == 2 ? 1 : style;
    // The squares drawn from the pictures, one piece kind at a time, in the window's order.
    QImage fond = charger(QString("damier%1s.bmp").arg(style));
    QPainter(&fond).drawImage(0, 0, charger(QString("damier%1ws.bmp").arg(style)));
    std::vector<QImage> plateaux;
    std::vector<std::vector<QImage>> images(5, std::vector<QImage>(73));
    for (int code = 0; code < 5; ++code) {
        QImage plateau = fond;
        QPainter peintre(&plateau);
        for (int t = 1; t <= 72; ++t) {
            images[code][t] = charger(QString("Images%1s/").arg(jeu) + PREFIXES[code] +
                                      QString("%1_%2.bmp").arg(jeu).arg(t));
            ASSERT_FALSE(images[code][t].isNull()) << PREFIXES[code] << t;
            peintre.drawImage(COORD_CASES_3D.x[t], COORD_CASES_3D.y[t], images[code][t]);
        }
        peintre.end();
        plateaux.push_back(plateau);
    }
    double pire_case = 1, pire_piece = 1, somme = 0;
    for (bool inverse : {false, true})
        for (int s = 1; s <= 72; ++s) {
            const int t = inverse ? 73 - s : s;
            const double part = part_de(pixels_de_case(t), s, inverse);
            EXPECT_GE(part, PART_MINIMALE) << "square " << s << (inverse ? " turned" : "");
            pire_case = std::min(pire_case, part);
            somme += part;
            const QPoint coin(COORD_CASES_3D.x[t], COORD_CASES_3D.y[t]);
            for (int code = 1; code < 5; ++code) {
                const QRect r(coin, images[code][t].size());
                const auto pixels = pixels_de_piece(plateaux[code].copy(r), plateaux[0].copy(r), coin);
                const double p = part_de(pixels, s, inverse);
                EXPECT_GE(p, PART_MINIMALE)
                    << PREFIXES[code] << " on square " << s << (inverse ? " turned" : "");
                pire_piece = std::min(pire_piece, p);
            }
        }
    std::printf("style %d: squares %.1f %% at worst, %.1f %% on average; pieces %.1f %% at worst\n", style,
                100 * pire_case, 100 * somme / 144, 100 * pire_piece);
}

INSTANTIATE_TEST_SUITE_P(Programme, Clics, testing::Range(1, 9), testing::PrintToStringParamName());

} // namespace
