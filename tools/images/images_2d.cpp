/*
 * Paints the flat board's pictures pixel by pixel and with QPainter. carre builds a wood-grained
 * square with a bevel, piece draws a man (and couronne a king's crown) over it, and sur_case joins
 * the two. The public functions fix the sizes and radii, and damier_2d tiles the squares into a
 * framed 510 x 510 board. Codes 1 to 4 are pieces: 1 and 2 white, 3 and 4 black, with 2 and 4
 * kings. Any other code is an empty square.
 */
#include "tools/images/images_2d.h"

#include "tools/images/bruit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace images {

namespace {

QImage carre(int cote, bool fonce) {
    QImage img(cote, cote, QImage::Format_RGB32);
    for (int y = 0; y < cote; ++y)
        for (int x = 0; x < cote; ++x) {
            const double fx = (x + 0.5) / cote, fy = (y + 0.5) / cote;
            // x is scaled far less than y, so the grain stretches into horizontal streaks. Dark
            // and light squares use different offsets and seeds.
            const double grain = fbm(x * 0.08 + (fonce ? 3 : 9), y * 0.6, 3, fonce ? 2 : 4);
            // The mix weight stays in 0..1 (dark 0.35 to 1.0, light 0.3 to 1.0) and grows toward
            // the top, brightening the upper part.
            Rvb c = fonce
                        ? melange(rvb(96, 56, 28), rvb(134, 84, 44), 0.35 + 0.5 * grain + 0.15 * (1 - fy))
                        : melange(rvb(238, 200, 64), rvb(252, 228, 120), 0.3 + 0.4 * grain + 0.3 * (1 - fy));
            // Scaling by 1 + 0.8 × the bevel: a pixel right on the top-left corner gets at most 1
            // + 0.8 × 0.22 ≈ 1.18.
            c = c * (1 + 0.8 * biseau(fx, fy, 0.06));
            img.setPixel(x, y, en_qrgb(c));
        }
    return img;
}

void couronne(QPainter& p, QPointF c, double taille, QColor or_, QColor trait) {
    QPainterPath k;
    const double w = taille, h = taille * 0.72;
    // Outline from the lower-left corner up through three tips and back down to the lower-right
    // corner. Gems are dotted on the three tips below.
    k.moveTo(c + QPointF(-w, h * 0.5));
    k.lineTo(c + QPointF(-w * 1.08, -h * 0.7));
    k.lineTo(c + QPointF(-w * 0.5, -h * 0.05));
    k.lineTo(c + QPointF(0, -h * 0.95));
    k.lineTo(c + QPointF(w * 0.5, -h * 0.05));
    k.lineTo(c + QPointF(w * 1.08, -h * 0.7));
    k.lineTo(c + QPointF(w, h * 0.5));
    k.closeSubpath();
    QLinearGradient g(c + QPointF(0, -h), c + QPointF(0, h));
    g.setColorAt(0, or_.lighter(140));
    g.setColorAt(1, or_.darker(140));
    p.setPen(QPen(trait, 1.0));
    p.setBrush(g);
    p.drawPath(k);
    p.setPen(Qt::NoPen);
    p.setBrush(or_.lighter(160));
    for (QPointF pt : {QPointF(-w * 1.08, -h * 0.7), QPointF(0, -h * 0.95), QPointF(w * 1.08, -h * 0.7)})
        p.drawEllipse(c + pt, taille * 0.13, taille * 0.13);
}

// A man seen from above: a turned disc with a rim, a carved ring and a highlight; kings carry a crown.
void piece(QPainter& p, QPointF c, double r, int code) {
    // Callers only pass codes 1 to 4, so codes up to 2 are the white pieces.
    const bool blanc = code <= 2;
    const QColor base = blanc ? QColor(244, 236, 216) : QColor(40, 34, 32);
    const QColor clair = blanc ? QColor(255, 255, 250) : QColor(128, 118, 112);
    const QColor sombre = blanc ? QColor(168, 150, 120) : QColor(8, 6, 6);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Four 40-alpha discs, each 0.6 smaller, pile up darker toward the centre, giving a soft
    // shadow offset down and right.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawEllipse(c + QPointF(1.2, 1.8), r + 1.5 - 0.6 * i, r + 1.5 - 0.6 * i);
    }
    // The gradient's focus sits up and left of centre, so light seems to come from the upper left.
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.4), r * 1.5);
    g.setColorAt(0, clair);
    g.setColorAt(0.5, base);
    g.setColorAt(1, sombre);
    p.setBrush(g);
    p.setPen(QPen(blanc ? QColor(120, 100, 74) : QColor(0, 0, 0), 1.0));
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(blanc ? QColor(170, 150, 118) : QColor(12, 10, 10), 1.2));
    p.drawEllipse(c, r * 0.68, r * 0.68);
    p.setPen(QPen(blanc ? QColor(255, 255, 255, 170) : QColor(160, 150, 140, 120), 0.9));
    p.drawEllipse(c + QPointF(0.6, 0.8), r * 0.68, r * 0.68);
    // Angles are in 1/16 degree: an arc from 100° spanning 70°, a highlight on the upper-left rim.
    p.drawArc(QRectF(c.x() - r + 1.5, c.y() - r + 1.5, 2 * r - 3, 2 * r - 3), 100 * 16, 70 * 16);
    if (code == 2 || code == 4)
        couronne(p, c + QPointF(0, 1.0), r * 0.58, QColor(226, 176, 50),
                 blanc ? QColor(110, 70, 10) : QColor(60, 36, 0));
}

QImage sur_case(int cote, int code, double rayon) {
    QImage img = carre(cote, true);
    // Any code outside 1 to 4 leaves the plain dark square.
    if (code >= 1 && code <= 4) {
        QPainter p(&img);
        piece(p, QPointF(cote / 2.0, cote / 2.0), rayon, code);
    }
    return img;
}

} // namespace

QImage case_2d(int code) {
    return sur_case(COTE_CASE_FONCEE, code, 15.5);
}
QImage case_claire_2d() {
    return carre(COTE_CASE_CLAIRE, false);
}
QImage palette_2d(int code) {
    return sur_case(COTE_PALETTE, code, 18);
}

QImage damier_2d(const unsigned char* codes) {
    QImage img(510, 510, QImage::Format_RGB32);
    img.fill(QColor(192, 192, 192));
    QPainter p(&img);
    p.setPen(QColor(255, 255, 255));
    p.drawPolyline(QPolygon() << QPoint(7, 7) << QPoint(503, 7) << QPoint(503, 503) << QPoint(7, 503)
                              << QPoint(7, 7));
    p.setPen(QColor(128, 128, 128));
    p.drawPolyline(QPolygon() << QPoint(6, 6) << QPoint(502, 6) << QPoint(502, 502) << QPoint(6, 502)
                              << QPoint(6, 6));
    const QImage claire = case_claire_2d();
    QImage fonces[5];
    // Built once and reused for all 72 squares.
    for (int c = 0; c < 5; ++c) fonces[c] = case_2d(c);
    for (int i = 1; i <= 72; ++i) {
        p.drawImage(82 * ((i - 1) % 6) + 41 * (((i - 1) / 6 + 1) % 2) + 10, 41 * ((i - 1) / 6) + 10, claire);
        const int rangee = (i - 1) / 6, col = 10 - 2 * ((i - 1) % 6) + rangee % 2;
        // Codes above 4 are drawn as empty dark squares.
        p.drawImage(41 * col + 9, 41 * rangee + 9, fonces[codes[i] <= 4 ? codes[i] : 0]);
    }
    return img;
}

} // namespace images
