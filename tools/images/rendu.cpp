/*
 * Paints the 3D board scene with QPainter. A texture of the board top is built texel by texel from
 * a Style's surface function. It is then mapped onto the perspective view by back-projecting each
 * output pixel, and a front face, a sheen and an edge line are added around it. rendre_fond layers
 * decor, then soft shadow, then board, so each later layer covers the earlier ones. dessiner_piece
 * draws one piece over such a background: a contact shadow, one or two slabs built from projected
 * discs, and a crown for codes 2 and 4, placed and clipped through disposition().
 */
#include "tools/images/rendu.h"

#include "tools/images/geometrie.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace images {

namespace {

// Texture resolution per board cell; the whole texture spans 13 units (12 cells plus CADRE on each
// side), so it is 13 × 48 = 624 texels square.
constexpr int TEXELS_PAR_CASE = 48;

QImage texture_surface(const Style& style) {
    const int n = static_cast<int>((12 + 2 * CADRE) * TEXELS_PAR_CASE);
    QImage tex(n, n, QImage::Format_RGB32);
    for (int y = 0; y < n; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(tex.scanLine(y));
        for (int x = 0; x < n; ++x) {
            Texel t{};
            // Texel centres in board units: x = 0 gives u = 0.5/48 − 0.5 ≈ −0.49 (frame), x = 24
            // gives u ≈ 0.01 (cell column 0).
            t.u = (x + 0.5) / TEXELS_PAR_CASE - CADRE;
            t.v = (y + 0.5) / TEXELS_PAR_CASE - CADRE;
            t.cadre = t.u < 0 || t.v < 0 || t.u >= 12 || t.v >= 12;
            if (t.cadre) {
                // Distance past the nearest playing-area edge; at corners the larger overshoot
                // wins, so bord grows from 0 at the inner edge to CADRE at the outer edge.
                t.bord = std::max({-t.u, -t.v, t.u - 12, t.v - 12});
            } else {
                t.c = static_cast<int>(t.u);
                t.r = static_cast<int>(t.v);
                t.fu = t.u - t.c;
                t.fv = t.v - t.r;
                // Cell (0,0) has an even sum, so it and every cell of the same parity are the dark
                // ones.
                t.fonce = (t.c + t.r) % 2 == 0;
            }
            ligne[x] = style.surface(t);
        }
    }
    return tex;
}

QPolygonF contour_plateau() {
    const double a = -CADRE, b = 12 + CADRE;
    return QPolygonF() << projeter(a, a) << projeter(b, a) << projeter(b, b) << projeter(a, b);
}

double epaisseur_plateau() {
    // Thickness in pixels: 0.32 times the value echelle_hauteur gives at the middle of the near
    // outer edge (6, 12.5), so it follows the same scale the pieces' heights use there.
    return 0.32 * echelle_hauteur(6, 12 + CADRE);
}

QRgb texel(const QImage& tex, double x, double y) {
    const int n = tex.width();
    // The shift by 0.5 puts texel centres on integer coordinates; clamping to n − 1.001 keeps i +
    // 1 and j + 1 inside the image, e.g. x beyond the edge gives i = n − 2 and fx = 0.999.
    x = std::clamp(x - 0.5, 0.0, n - 1.001);
    y = std::clamp(y - 0.5, 0.0, n - 1.001);
    const int i = static_cast<int>(x), j = static_cast<int>(y);
    const double fx = x - i, fy = y - j;
    const QRgb a = tex.pixel(i, j), b = tex.pixel(i + 1, j), c = tex.pixel(i, j + 1),
               d = tex.pixel(i + 1, j + 1);
    // Bilinear blend of one 8-bit channel picked by its shift in the packed QRgb (16 red, 8 green,
    // 0 blue); alpha is dropped, as the texture is RGB32.
    auto mix = [&](int decalage) {
        auto k = [decalage](QRgb q) { return static_cast<double>((q >> decalage) & 0xff); };
        return static_cast<int>(
            std::lround((k(a) * (1 - fx) + k(b) * fx) * (1 - fy) + (k(c) * (1 - fx) + k(d) * fx) * fy));
    };
    return qRgb(mix(16), mix(8), mix(0));
}

QImage surface_en_perspective(const QImage& tex) {
    QImage image(LARGEUR_IMAGE_3D, HAUTEUR_IMAGE_3D, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Only pixels inside the board outline's bounding box, grown by one pixel for antialiased
    // edges and cut to the image, are sampled; the rest stays transparent.
    const QRect zone =
        contour_plateau().boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1).intersected(image.rect());
    constexpr int S = 3;
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = zone.left(); x <= zone.right(); ++x) {
            int r = 0, g = 0, b = 0, n = 0;
            for (int sy = 0; sy < S; ++sy)
                for (int sx = 0; sx < S; ++sx) {
                    double u, v;
                    // Samples that retroprojeter reports as unmappable, or that land outside the
                    // board with its frame, add nothing and lower the pixel's coverage.
                    if (!retroprojeter(QPointF(x + (sx + 0.5) / S, y + (sy + 0.5) / S), u, v)) continue;
                    if (u < -CADRE || v < -CADRE || u >= 12 + CADRE || v >= 12 + CADRE) continue;
                    // Board units map to texel coordinates by undoing the CADRE offset used in
                    // texture_surface: u = 0 lands on texel 24.
                    const QRgb c = texel(tex, (u + CADRE) * TEXELS_PAR_CASE, (v + CADRE) * TEXELS_PAR_CASE);
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                    ++n;
                }
            if (n == 0) continue;
            // Premultiplied: the colour sums over all samples, the coverage is n of them.
            constexpr int T = S * S;
            // Example: 6 of 9 samples hit gives alpha 255·6/9 = 170; dividing the colour sums by 9
            // rather than 6 scales the colour by the same coverage, as premultiplied storage
            // needs.
            ligne[x] = qRgba(r / T, g / T, b / T, 255 * n / T);
        }
    }
    return image;
}

void dessiner_plateau(QPainter& p, const Style& style) {
    const double a = -CADRE, b = 12 + CADRE;
    const double e = epaisseur_plateau();
    // Front face.
    QPolygonF face;
    // The front face hangs e pixels below the near edge (a, b)–(b, b); it is drawn first so the
    // top image laid over it hides any overlap along that edge.
    face << projeter(a, b) << projeter(b, b) << projeter(b, b) + QPointF(0, e)
         << projeter(a, b) + QPointF(0, e);
    QLinearGradient g(0, face[0].y(), 0, face[0].y() + e);
    g.setColorAt(0, style.tranche.lighter(125));
    g.setColorAt(0.25, style.tranche);
    g.setColorAt(1, style.tranche.darker(190));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(face);
    // Top surface in perspective, sampled pixel by pixel through the board's map (three by three
    // samples a pixel, for smooth outer edges).
    p.drawImage(0, 0, surface_en_perspective(texture_surface(style)));
    // Light from the upper left: a broad sheen, and the far side a little darker.
    const QPolygonF dessus = contour_plateau();
    QPainterPath chemin;
    chemin.addPolygon(dessus);
    chemin.closeSubpath();
    p.save();
    // Sheen and darkening are clipped to the projected top so they never spill onto the face or
    // the scene.
    p.setClipPath(chemin);
    const QPointF source = projeter(3.0, 2.5);
    // The highlight is centred over board point (3, 2.5), toward the upper left, and its alpha is
    // scaled by the style's reflet, so reflet 0 turns it off.
    QRadialGradient reflet(source, 420);
    reflet.setColorAt(0, QColor(255, 250, 235, static_cast<int>(90 * style.reflet)));
    reflet.setColorAt(0.45, QColor(255, 250, 235, static_cast<int>(28 * style.reflet)));
    reflet.setColorAt(1, QColor(255, 250, 235, 0));
    p.fillRect(dessus.boundingRect(), reflet);
    // The darkening runs from alpha 45 at the top of the outline's bounds to none halfway down, so
    // only the far half of the board is shaded.
    QLinearGradient profondeur(0, dessus.boundingRect().top(), 0, dessus.boundingRect().bottom());
    profondeur.setColorAt(0, QColor(0, 0, 0, 45));
    profondeur.setColorAt(0.5, QColor(0, 0, 0, 0));
    p.fillRect(dessus.boundingRect(), profondeur);
    p.restore();
    // Edge lines of the top.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.drawLine(projeter(a, b), projeter(b, b));
}

// Box blur of an alpha mask, in place.
void flouter(QImage& masque, int rayon) {
    // Expects a one-byte-per-pixel mask, since each scanline is indexed by x as bytes.
    const int w = masque.width(), h = masque.height();
    // A copy of the current row or column is needed because results are written back in place and
    // would otherwise feed later windows.
    std::vector<int> tampon(std::max(w, h));
    // Two rounds of horizontal-then-vertical box averaging, which softens the falloff more than a
    // single box would.
    for (int passe = 0; passe < 2; ++passe) {
        for (int y = 0; y < h; ++y) {
            auto* l = masque.scanLine(y);
            for (int x = 0; x < w; ++x) tampon[x] = l[x];
            for (int x = 0; x < w; ++x) {
                int s = 0, n = 0;
                // Near borders the window is cut to the image and divided by the real sample count
                // n, so edges are not darkened by missing neighbours.
                for (int k = std::max(0, x - rayon); k <= std::min(w - 1, x + rayon); ++k, ++n)
                    s += tampon[k];
                l[x] = static_cast<uchar>(s / n);
            }
        }
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y) tampon[y] = masque.scanLine(y)[x];
            for (int y = 0; y < h; ++y) {
                int s = 0, n = 0;
                for (int k = std::max(0, y - rayon); k <= std::min(h - 1, y + rayon); ++k, ++n)
                    s += tampon[k];
                masque.scanLine(y)[x] = static_cast<uchar>(s / n);
            }
        }
    }
}

// A soft shadow of the board on the table, cast toward the viewer and the right.
void ombre_plateau(QPainter& p) {
    constexpr int R = 4; // computed at a quarter of the resolution, then enlarged smoothly
    // The one extra row and column keep the last pixels when the image size is not a multiple of
    // R.
    QImage masque(LARGEUR_IMAGE_3D / R + 1, HAUTEUR_IMAGE_3D / R + 1, QImage::Format_Grayscale8);
    masque.fill(0);
    {
        QPainter m(&masque);
        m.setRenderHint(QPainter::Antialiasing);
        m.scale(1.0 / R, 1.0 / R);
        // Applied after the scale, so the offset is in full-image pixels: 6 to the right and the
        // board's thickness plus 7 downward.
        m.translate(6, epaisseur_plateau() + 7);
        m.setPen(Qt::NoPen);
        // Grey 200 caps the shadow's alpha at 200 once the mask becomes the alpha channel.
        m.setBrush(QColor(200, 200, 200));
        m.drawPolygon(contour_plateau());
    }
    // Radius 3 at quarter resolution spreads each edge over about ±12 full-size pixels per pass.
    flouter(masque, 3);
    QImage ombre(masque.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < masque.height(); ++y)
        for (int x = 0; x < masque.width(); ++x) ombre.setPixel(x, y, qRgba(0, 0, 0, masque.scanLine(y)[x]));
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The mask is scaled back up by R; smooth pixmap filtering hides the low-resolution blocks.
    p.drawImage(QRectF(0, 0, masque.width() * R, masque.height() * R), ombre);
    p.restore();
}

// Indices of the leftmost and rightmost points of an outline.
std::pair<int, int> extremes(const QPolygonF& poly) {
    int g = 0, d = 0;
    for (int i = 1; i < poly.size(); ++i) {
        // Strict comparisons keep the first index on ties.
        if (poly[i].x() < poly[g].x()) g = i;
        if (poly[i].x() > poly[d].x()) d = i;
    }
    return {g, d};
}

// The near half of an outline, from its rightmost point to its leftmost through the front.
QPolygonF arc_avant(const QPolygonF& poly) {
    auto [g, d] = extremes(poly);
    QPolygonF arc;
    const int n = poly.size();
    // Walks forward by index from the rightmost point, wrapping at the end, to the leftmost, both
    // included; which half this is depends on the point order disque produces.
    for (int i = d;; i = (i + 1) % n) {
        arc << poly[i];
        if (i == g) break;
    }
    return arc;
}

QColor avec_alpha(QColor c, int a) {
    c.setAlpha(a);
    return c;
}

// One slab of a piece between heights z0 and z1 (pixels), with its grooved side and carved top.
void dessiner_tranche(QPainter& p, double u, double v, double z0, double z1, const Teintes& t) {
    const double r = RAYON_PIECE;
    const QPolygonF bas = disque(u, v, r, z0), haut = disque(u, v, r, z1);
    const QPolygonF avant_bas = arc_avant(bas), avant_haut = arc_avant(haut);
    QPolygonF cote = avant_bas;
    // The upper arc is appended backward so the lower and upper front arcs close into one band:
    // the slab's visible side.
    for (int i = avant_haut.size() - 1; i >= 0; --i) cote << avant_haut[i];
    const QRectF boite = bas.boundingRect();
    const int a = t.opacite;
    // Horizontal shading across the slab's width, with the highlight at 34 %, left of centre, and
    // dark toward both edges; every stop carries the tint's opacity so glass pieces stay
    // translucent.
    QLinearGradient g(boite.left(), 0, boite.right(), 0);
    g.setColorAt(0.0, avec_alpha(t.sombre, a));
    g.setColorAt(0.16, avec_alpha(t.base, a));
    g.setColorAt(0.34, avec_alpha(t.clair, a));
    g.setColorAt(0.58, avec_alpha(t.base, a));
    g.setColorAt(0.88, avec_alpha(t.sombre, a));
    g.setColorAt(1.0, avec_alpha(t.sombre.darker(140), a));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(cote);
    // Grooves round the side.
    for (double f : {0.36, 0.68}) {
        const QPolygonF rainure = arc_avant(disque(u, v, r, z0 + f * (z1 - z0)));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(avec_alpha(t.sombre.darker(130), 130), 0.9));
        p.drawPolyline(rainure);
        p.setPen(QPen(avec_alpha(t.clair, 70), 0.7));
        p.drawPolyline(rainure.translated(0, 0.9));
    }
    // Top face.
    const QRectF bh = haut.boundingRect();
    // Highlight centre shifted up and left of the top's centre, matching the board's light from
    // the upper left.
    QRadialGradient dessus(bh.center() + QPointF(-0.28 * bh.width(), -0.3 * bh.height()), bh.width() * 0.95);
    dessus.setColorAt(0, avec_alpha(t.clair.lighter(110), a));
    dessus.setColorAt(0.45, avec_alpha(t.base, a));
    dessus.setColorAt(1, avec_alpha(t.sombre, a));
    p.setPen(Qt::NoPen);
    p.setBrush(dessus);
    p.drawPolygon(haut);
    // Carved ring and rims.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(avec_alpha(t.sombre, 150), 0.9));
    p.drawPolygon(disque(u, v, r * 0.68, z1));
    p.setPen(QPen(avec_alpha(t.clair, 110), 0.7));
    // The inner ring is drawn twice, the light copy 0.8 px lower, so it reads as carved into the
    // top.
    p.drawPolygon(disque(u, v, r * 0.68, z1 - 0.8));
    p.setPen(QPen(avec_alpha(t.clair.lighter(115), 140), 0.9));
    p.drawPolyline(avant_haut);
    QPolygonF silhouette = cote;
    p.setPen(QPen(QColor(0, 0, 0, 70), 0.7));
    p.drawPolyline(silhouette);
}

void dessiner_couronne(QPainter& p, double u, double v, double z, const QColor& or_) {
    p.save();
    // Combined with the painter's transform: points in board units go through plan_local, then
    // move up by z pixels, which is why widths and pens here are fractions of a unit.
    p.setTransform(plan_local(u, v) * QTransform::fromTranslate(0, -z), true);
    QPainterPath c;
    const double w = 0.16, h = 0.13; // clear of the square name written at the picture's corner
    // Seen from the viewer: the crown's points toward the far side of the top face.
    c.moveTo(u - w, v + h * 0.6);
    c.lineTo(u - w * 1.1, v - h);
    c.lineTo(u - w * 0.5, v - h * 0.1);
    c.lineTo(u, v - h * 1.35);
    c.lineTo(u + w * 0.5, v - h * 0.1);
    c.lineTo(u + w * 1.1, v - h);
    c.lineTo(u + w, v + h * 0.6);
    c.closeSubpath();
    QLinearGradient g(u - w, v - h, u + w, v + h);
    g.setColorAt(0, or_.lighter(150));
    g.setColorAt(0.5, or_);
    g.setColorAt(1, or_.darker(160));
    p.setPen(QPen(or_.darker(250), 0.025));
    p.setBrush(g);
    p.drawPath(c);
    p.setPen(Qt::NoPen);
    p.setBrush(or_.lighter(170));
    for (double x : {-w * 1.1, 0.0, w * 1.1})
        p.drawEllipse(QPointF(u + x, v - (x == 0.0 ? h * 1.35 : h)), 0.035, 0.035);
    p.restore();
}

} // namespace

const QRegion& region_propre(int p) {
    // p must be a valid index into the shared disposition's propres.
    return disposition().propres[p];
}

// Scene from one style and board from another, which is how a board can be shown in a different
// decor.
QImage rendre_fond(const Style& decor, const Style& plateau) {
    QImage image(LARGEUR_IMAGE_3D, HAUTEUR_IMAGE_3D, QImage::Format_RGB32);
    // Filled black first so any area the decor leaves untouched is defined.
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    decor.decor(p);
    ombre_plateau(p);
    dessiner_plateau(p, plateau);
    return image;
}

void dessiner_piece(QPainter& p, int pos, int code, const Style& style, bool rogner) {
    const QPointF centre = centre_piece(pos);
    const double u = centre.x(), v = centre.y();
    const double hm = hauteur_pion(pos);
    // Codes 1 and 2 take the white tints, 3 and 4 the black ones; 2 and 4 also get a second slab
    // and a crown.
    const Teintes& t = code <= 2 ? style.blanc : style.noir;
    p.save();
    // Clipping limits drawing to the part of the picture no other position's picture covers.
    if (rogner) p.setClipRegion(region_propre(pos));
    // Shifts the drawing by this position's offset; the clip set just before is kept in device
    // coordinates and is not moved by it.
    p.translate(disposition().decalages[pos]);
    p.setRenderHint(QPainter::Antialiasing);
    // Contact shadow, thrown toward the viewer and the right.
    p.setPen(Qt::NoPen);
    // Four overlapping discs, each 0.01 smaller and alpha 34, so the shadow is densest near the
    // piece and fades outward.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor(0, 0, 0, 34));
        p.drawPolygon(disque(u + 0.02, v + 0.03, RAYON_PIECE + 0.03 - 0.01 * i, 0));
    }
    dessiner_tranche(p, u, v, 0, hm, t);
    if (code == 2 || code == 4) {
        // The second slab starts where the first ends, at hm, and the crown sits on its top at
        // 2·hm.
        dessiner_tranche(p, u, v, hm, 2 * hm, t);
        dessiner_couronne(p, u, v, 2 * hm, style.couronne);
    }
    p.restore();
}

} // namespace images
