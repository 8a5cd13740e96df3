#include "tools/images/geometrie.h"

#include "display/coordonnees_3d.h"

#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <vector>

namespace images {

namespace {

// Least-squares projective fit of (column, row) of each position to its picture position: the
// camera's view of the board, which sets the columns' slant and the rows' widths.
QTransform ajuster() {
    double n[8][9] = {};
    for (int p = 1; p <= 72; ++p) {
        const double u = colonne(p), v = rangee(p);
        const double x = COORD_CASES_3D.x[p], y = COORD_CASES_3D.y[p];
        const double a[2][8] = {{u, v, 1, 0, 0, 0, -u * x, -v * x}, {0, 0, 0, u, v, 1, -u * y, -v * y}};
        const double b[2] = {x, y};
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < 8; ++i) {
                for (int j = 0; j < 8; ++j) n[i][j] += a[k][i] * a[k][j];
                n[i][8] += a[k][i] * b[k];
            }
    }
    for (int i = 0; i < 8; ++i) {
        int pivot = i;
        for (int j = i + 1; j < 8; ++j)
            if (std::abs(n[j][i]) > std::abs(n[pivot][i])) pivot = j;
        for (int c = 0; c < 9; ++c) std::swap(n[i][c], n[pivot][c]);
        for (int j = 0; j < 8; ++j)
            if (j != i) {
                const double f = n[j][i] / n[i][i];
                for (int c = 0; c < 9; ++c) n[j][c] -= f * n[i][c];
            }
    }
    double h[8];
    for (int i = 0; i < 8; ++i) h[i] = n[i][8] / n[i][i];
    return QTransform(h[0], h[3], h[6], h[1], h[4], h[7], h[2], h[5], 1);
}

const QTransform& vue() {
    static const QTransform t = ajuster();
    return t;
}

double x_vue(double u, double v) {
    return vue().map(QPointF(u, v)).x();
}

// The row lines. A click box is open: row r's boxes take the pixel rows y + 1 to y + 39, and the
// next row's boxes take over from its own y + 1. So row r's squares cover exactly the pixel rows
// y[r] + 1 to y[r + 1]: the hand-placed rows are followed as they are, a pixel or two off the
// camera's even spacing. The last row follows the widening trend, inside its boxes.
struct Lignes {
    std::array<double, 13> y;
    Lignes() {
        for (int j = 0; j < 12; ++j) y[j] = COORD_CASES_3D.y[6 * j + 1] + 1;
        const double dernier = 2 * (y[11] - y[10]) - (y[10] - y[9]);
        y[12] = std::min(y[11] + dernier, y[11] + HAUTEUR_BOITE_3D - 2.0);
    }
};
const Lignes& lignes() {
    static const Lignes l;
    return l;
}

// Row lines are horizontal: y depends on v alone, linearly within each row and beyond the board.
double y_de(double v) {
    const auto& y = lignes().y;
    const int j = std::clamp(static_cast<int>(std::floor(v)), 0, 11);
    return y[j] + (v - j) * (y[j + 1] - y[j]);
}

double v_de(double py) {
    const auto& y = lignes().y;
    int j = 0;
    while (j < 11 && py >= y[j + 1]) ++j;
    return j + (py - y[j]) / (y[j + 1] - y[j]);
}

// A horizontal shift, bilinear over the board, that puts each square's left edge just right of
// its box's left side (where the square names are written) and keeps its right edge inside:
// left of the board the columns lean outward toward the viewer, so the shift is larger there.
struct Decalage {
    double k[4] = {};
    double operator()(double u, double v) const { return k[0] + k[1] * u + k[2] * v + k[3] * u * v; }
    Decalage() {
        constexpr double MARGE = 2.0;
        double n[4][5] = {};
        for (int p = 1; p <= 72; ++p) {
            const double c = colonne(p), r = rangee(p), x = COORD_CASES_3D.x[p];
            const double bas = std::min(x_vue(c, r), x_vue(c, r + 1));
            const double haut = std::max(x_vue(c + 1, r), x_vue(c + 1, r + 1));
            const double mini = x + 1 - bas, maxi = x + LARGEUR_BOITE_3D - haut;
            const double cible = std::min(mini + MARGE, (mini + maxi) / 2);
            const double u = c + 0.5, v = r + 0.5;
            const double a[4] = {1, u, v, u * v};
            for (int i = 0; i < 4; ++i) {
                for (int j = 0; j < 4; ++j) n[i][j] += a[i] * a[j];
                n[i][4] += a[i] * cible;
            }
        }
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                if (j != i) {
                    const double f = n[j][i] / n[i][i];
                    for (int c = 0; c < 5; ++c) n[j][c] -= f * n[i][c];
                }
        for (int i = 0; i < 4; ++i) k[i] = n[i][4] / n[i][i];
    }
};
const Decalage& decalage() {
    static const Decalage d;
    return d;
}

double x_de(double u, double v) {
    return x_vue(u, v) + decalage()(u, v);
}

QRect calculer_rectangle(int p, QPointF decalage) {
    const QRectF boite = silhouette(p, decalage).boundingRect();
    const QPoint coin(COORD_CASES_3D.x[p], COORD_CASES_3D.y[p]);
    // At least the corner area that square labels and move markers use.
    const int droite = std::max(static_cast<int>(std::ceil(boite.right())) + 1, coin.x() + 31);
    const int bas = std::max(static_cast<int>(std::ceil(boite.bottom())) + 1, coin.y() + 31);
    return QRect(coin, QPoint(droite, bas));
}

QRegion region_de(const QPolygonF& poly) {
    QPainterPath chemin;
    chemin.addPolygon(poly);
    chemin.closeSubpath();
    // One pixel more all round for the antialiased edge.
    QPainterPathStroker bord;
    bord.setWidth(2.5);
    const QPainterPath large = chemin.united(bord.createStroke(chemin));
    return QRegion(large.toFillPolygon().toPolygon(), Qt::WindingFill);
}

long surface(const QRegion& r) {
    long s = 0;
    for (const QRect& q : r) s += static_cast<long>(q.width()) * q.height();
    return s;
}

void calculer_propres(Disposition& d) {
    for (int p = 1; p <= 72; ++p) {
        QRegion reg(d.rectangles[p]);
        for (int q = 1; q <= 72; ++q)
            if (q != p && d.rectangles[q].intersects(d.rectangles[p])) reg -= QRegion(d.rectangles[q]);
        d.propres[p] = reg;
    }
}

Disposition disposer() {
    Disposition d;
    for (int p = 1; p <= 72; ++p) d.rectangles[p] = calculer_rectangle(p, QPointF());
    std::vector<QPointF> essais;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) essais.emplace_back(dx, dy);
    std::stable_sort(essais.begin(), essais.end(), [](QPointF a, QPointF b) {
        return std::abs(a.x()) + std::abs(a.y()) < std::abs(b.x()) + std::abs(b.y());
    });
    for (int passe = 0; passe < 3; ++passe) {
        calculer_propres(d);
        for (int p = 1; p <= 72; ++p) {
            long meilleur = -1;
            for (QPointF e : essais) {
                // The picture grows with the piece, so judge against the others' pictures only.
                QRegion autres;
                const QRect r = calculer_rectangle(p, e);
                for (int q = 1; q <= 72; ++q)
                    if (q != p && d.rectangles[q].intersects(r)) autres += d.rectangles[q];
                const QRegion piece = region_de(silhouette(p, e));
                const long dehors = surface(piece - (QRegion(r) - autres));
                if (meilleur < 0 || dehors < meilleur) {
                    meilleur = dehors;
                    d.decalages[p] = e;
                }
                if (dehors == 0) break;
            }
        }
        for (int p = 1; p <= 72; ++p) d.rectangles[p] = calculer_rectangle(p, d.decalages[p]);
    }
    calculer_propres(d);
    return d;
}

} // namespace

int colonne(int p) {
    const int r = (p - 1) / 6;
    return 10 - 2 * ((p - 1) % 6) + r % 2;
}
int rangee(int p) {
    return (p - 1) / 6;
}

QPointF projeter(double u, double v) {
    return QPointF(x_de(u, v), y_de(v));
}

bool retroprojeter(QPointF pixel, double& u, double& v) {
    v = v_de(pixel.y());
    // x grows with u along a row: a few Newton steps from the middle of the board.
    u = 6;
    for (int i = 0; i < 8; ++i) {
        const double e = 1e-3;
        const double f = x_de(u, v) - pixel.x();
        const double d = (x_de(u + e, v) - x_de(u - e, v)) / (2 * e);
        if (d <= 0) return false;
        u -= f / d;
        if (std::abs(f) < 1e-4) break;
    }
    return std::isfinite(u);
}

QTransform plan_local(double u, double v) {
    QPolygonF carre, vu;
    for (QPointF c : {QPointF(-0.5, -0.5), QPointF(0.5, -0.5), QPointF(0.5, 0.5), QPointF(-0.5, 0.5)}) {
        carre << QPointF(u, v) + c;
        vu << projeter(u + c.x(), v + c.y());
    }
    QTransform t;
    QTransform::quadToQuad(carre, vu, t);
    return t;
}

double echelle_hauteur(double u, double v) {
    constexpr double e = 0.01;
    const QPointF du = (projeter(u + e, v) - projeter(u - e, v)) / (2 * e);
    const QPointF dv = (projeter(u, v + e) - projeter(u, v - e)) / (2 * e);
    const double a = du.x() * du.x() + du.y() * du.y(), b = dv.x() * dv.x() + dv.y() * dv.y();
    return std::sqrt(std::max(0.0, a - b));
}

QPolygonF contour_case(int p) {
    const double c = colonne(p), r = rangee(p);
    constexpr int N = 8;
    QPolygonF poly;
    for (int i = 0; i < N; ++i) poly << projeter(c + double(i) / N, r);
    for (int i = 0; i < N; ++i) poly << projeter(c + 1, r + double(i) / N);
    for (int i = 0; i < N; ++i) poly << projeter(c + 1 - double(i) / N, r + 1);
    for (int i = 0; i < N; ++i) poly << projeter(c, r + 1 - double(i) / N);
    return poly;
}

QPointF centre_piece(int p) {
    return QPointF(colonne(p) + 0.5, rangee(p) + 0.5 + AVANCE_PIECE);
}

double hauteur_pion(int p) {
    // A king's top stays below its picture's top edge, a pixel of it kept for the rim's line.
    const QPointF c = centre_piece(p);
    const double loin = projeter(c.x(), c.y() - RAYON_PIECE).y();
    const double place = loin - COORD_CASES_3D.y[p] - 1.0;
    return std::min(0.2 * echelle_hauteur(c.x(), c.y()), place / 2);
}

QPolygonF disque(double u, double v, double r, double h, int points) {
    QPolygonF poly;
    for (int i = 0; i < points; ++i) {
        const double t = 2 * M_PI * i / points;
        poly << projeter(u + r * std::cos(t), v + r * std::sin(t)) - QPointF(0, h);
    }
    return poly;
}

QPolygonF silhouette(int p, QPointF decalage) {
    const QPointF c = centre_piece(p);
    const double u = c.x(), v = c.y();
    const double haut = 2 * hauteur_pion(p) + 0.5;
    const QPolygonF ombre = disque(u + 0.02, v + 0.03, RAYON_PIECE + 0.03, 0);
    const QPolygonF base = disque(u, v, RAYON_PIECE, 0), dessus = disque(u, v, RAYON_PIECE, haut);
    const QRectF b = base.boundingRect();
    QPolygonF cote;
    cote << QPointF(b.left(), b.center().y()) << QPointF(b.right(), b.center().y())
         << QPointF(b.right(), b.center().y() - haut) << QPointF(b.left(), b.center().y() - haut);
    QPainterPath chemin;
    for (const QPolygonF& poly : {ombre, base, dessus, cote}) {
        QPainterPath morceau;
        morceau.addPolygon(poly);
        morceau.closeSubpath();
        chemin = chemin.united(morceau);
    }
    return chemin.toFillPolygon().translated(decalage);
}

const Disposition& disposition() {
    static const Disposition d = disposer();
    return d;
}

} // namespace images
