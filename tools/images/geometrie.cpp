#include "tools/images/geometrie.h"

#include "display/coordonnees_3d.h"

#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <vector>

namespace images {

namespace {

// Least-squares projective fit of (column, row) of each position to its picture position.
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
    const QTransform ajuste(h[0], h[3], h[6], h[1], h[4], h[7], h[2], h[5], 1);
    // The picture's corner lies a little left of the cell and well above it, leaving room for
    // a king's height inside the picture.
    constexpr double DECALAGE_U = -0.02, DECALAGE_V = -0.44;
    return QTransform::fromTranslate(-DECALAGE_U, -DECALAGE_V) * ajuste;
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

const QTransform& plan_3d() {
    static const QTransform t = ajuster();
    return t;
}

QPointF projeter(double u, double v) {
    return plan_3d().map(QPointF(u, v));
}

double echelle_hauteur(double u, double v) {
    constexpr double e = 0.01;
    const QPointF du = (projeter(u + e, v) - projeter(u - e, v)) / (2 * e);
    const QPointF dv = (projeter(u, v + e) - projeter(u, v - e)) / (2 * e);
    const double a = du.x() * du.x() + du.y() * du.y(), b = dv.x() * dv.x() + dv.y() * dv.y();
    return std::sqrt(std::max(0.0, a - b));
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
    const double u = colonne(p) + 0.5, v = rangee(p) + 0.5;
    const double haut = 2 * HAUTEUR_PION * echelle_hauteur(u, v) + 1.5;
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
