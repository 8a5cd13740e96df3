/*
 * Defines the eight board styles. Each pairs a per-texel surface function, called for every texel
 * of the board texture, with a scene painter, and adds the board's front-face colour, piece tints,
 * crown colour and gloss. Surface functions split on Texel::cadre: frame texels use the shared
 * frame helpers, which give position along and across the frame and a relief factor, while cell
 * texels use fbm, bruit and cellules patterns plus a bevel. The scene painters stack full-image
 * gradients, halos and a vignette. style(n) hands out entries from a table built once on first
 * use.
 */
#include "tools/images/styles.h"

#include "tools/images/bruit.h"
#include "tools/images/geometrie.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace images {

namespace {

// Whole 3D image; every scene layer is filled over it.
const QRectF TOUT(0, 0, LARGEUR_IMAGE_3D, HAUTEUR_IMAGE_3D);

void degrade_vertical(QPainter& p, QColor haut, QColor bas) {
    QLinearGradient g(0, 0, 0, HAUTEUR_IMAGE_3D);
    g.setColorAt(0, haut);
    g.setColorAt(1, bas);
    p.fillRect(TOUT, g);
}

void halo(QPainter& p, QPointF centre, double rayon, QColor couleur) {
    QRadialGradient g(centre, rayon);
    g.setColorAt(0, couleur);
    QColor fin = couleur;
    fin.setAlpha(0);
    // Fading to the same colour at zero alpha, rather than to transparent black, avoids a dark
    // fringe in the blend.
    g.setColorAt(1, fin);
    p.fillRect(TOUT, g);
}

void vignette(QPainter& p, int force) {
    // Clear within 55 % of the radius, then darkening to alpha force at the radius; the centre
    // sits right of and above the image's middle.
    QRadialGradient g(QPointF(LARGEUR_IMAGE_3D * 0.55, HAUTEUR_IMAGE_3D * 0.45), LARGEUR_IMAGE_3D * 0.75);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, force));
    p.fillRect(TOUT, g);
}

// Coordinate along the frame's length, for patterns that run round the board.
double long_du_cadre(const Texel& t) {
    // Texels in the top or bottom band, corners included.
    const bool haut_bas = t.v < 0 || t.v >= 12;
    const bool cotes = t.u < 0 || t.u >= 12;
    if (haut_bas && !cotes) return t.u;
    if (cotes && !haut_bas) return t.v;
    // In a corner both bands claim the texel, so the smaller distance to the zero lines is used;
    // e.g. u = −0.2, v = −0.3 gives 0.2.
    return std::min(std::abs(t.u), std::abs(t.v));
}

// Fraction of the frame's width from the playing area outwards, 0..1.
double travers_du_cadre(const Texel& t) {
    // Example: bord 0.25 with CADRE 0.5 gives 0.5, halfway across.
    return borne(t.bord / CADRE);
}

// The rounded outer lip and the inner shadow line shared by most frames.
double relief_cadre(const Texel& t) {
    const double x = travers_du_cadre(t);
    // k is added to 1 and multiplies the colour: e.g. x = 0.04 gives −0.175 (groove), x = 0.75
    // gives +0.12 (crest), x = 0.91 gives −0.225 (outer roll).
    double k = 0;
    if (x < 0.08) k -= 0.35 * (1 - x / 0.08);      // groove along the playing area
    if (x > 0.82) k -= 0.45 * ((x - 0.82) / 0.18); // rounded away toward the outside
    if (x > 0.7 && x < 0.82) k += 0.12;            // lit crest
    // Corners fail both tests, since each needs the other coordinate inside 0..12, so only the
    // straight far and left bands get the extra light.
    const bool loin = t.v < 0 && t.u >= 0 && t.u < 12;
    const bool gauche = t.u < 0 && t.v >= 0 && t.v < 12;
    if (loin || gauche) k += 0.06; // faces toward the light
    return k;
}

// ---- Classique: walnut and maple, mahogany frame with a brass inlay.
Rvb bois(double u, double v, Rvb clair, Rvb sombre, int graine, double echelle = 1.0) {
    const double deforme = fbm(u * 0.7, v * 0.7, 3, graine) * 3.0;
    // Growth rings: a sine along v, bent by the fbm distortion and a slow sine in u; echelle
    // scales the ring frequency.
    const double cernes = 0.5 + 0.5 * std::sin((v * 9.0 * echelle + deforme * 4.0 + std::sin(u * 0.9) * 0.6));
    // Fibres: fbm stretched strongly along v (factor 38), giving fine streaks.
    const double fibres = fbm(u * 1.2, v * 38 * echelle, 3, graine + 5);
    const double t = borne(0.55 * cernes + 0.45 * fibres);
    return melange(sombre, clair, t);
}

QRgb surface_classique(const Texel& t) {
    if (t.cadre) {
        // The top and bottom bands, corners included, keep the grain along u; the side bands swap
        // u and v so the grain follows each side's length.
        const bool long_u = t.v < 0 || t.v >= 12;
        Rvb c = long_u ? bois(t.u * 0.6, t.v * 2.2, rvb(112, 52, 28), rvb(64, 26, 14), 91, 0.5)
                       : bois(t.v * 0.6, t.u * 2.2, rvb(112, 52, 28), rvb(64, 26, 14), 92, 0.5);
        const double x = travers_du_cadre(t);
        // Brass inlay across x 0.14..0.2: the blend weight is 0 at x = 0.17 and rises toward 1 at
        // the inlay's edges.
        if (x > 0.14 && x < 0.2) c = melange(rvb(214, 170, 80), rvb(150, 110, 45), std::abs(x - 0.17) / 0.03);
        return en_qrgb(c * (1 + relief_cadre(t)));
    }
    // A per-cell offset into the wood pattern so neighbouring cells show different grain; cell
    // (2,1) gives g = 33.
    const int g = t.c * 13 + t.r * 7;
    Rvb c = t.fonce ? bois(t.u + g * 1.7, t.v + g * 0.9, rvb(110, 64, 34), rvb(58, 30, 14), g)
                    : bois(t.u + g * 1.3, t.v + g * 0.6, rvb(236, 204, 150), rvb(198, 156, 100), g);
    return en_qrgb(c * (1 + biseau(t.fu, t.fv)));
}

void decor_classique(QPainter& p) {
    degrade_vertical(p, QColor(74, 52, 38), QColor(30, 20, 14));
    halo(p, QPointF(470, 40), 520, QColor(255, 214, 160, 46));
    // Quiet table grain at the bottom.
    QLinearGradient g(0, 440, 0, 521);
    g.setColorAt(0, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillRect(TOUT, g);
    vignette(p, 120);
}

// ---- Nuit: the same board in a night scene.
void decor_nuit(QPainter& p) {
    degrade_vertical(p, QColor(14, 22, 54), QColor(3, 5, 14));
    // The moon stands right of the board, between the two name panels at the view's right edge
    // (x from 599, y 8 to 44 and 477 to 513), which would hide it.
    const QPointF centre(736, 100);
    halo(p, centre + QPointF(-3, 2), 210, QColor(150, 170, 255, 60));
    p.setPen(Qt::NoPen);
    // 70 candidate stars at positions fixed by hachage of their index, so every render places them
    // the same.
    for (int i = 0; i < 70; ++i) {
        const double x = 190 + hachage(i, 1, 7) * 595, y = hachage(i, 2, 7) * 521;
        // Stars only around the board's far corners and the right edge.
        if (x < 700 && y > 30 && y < 470) continue;
        const int a = 60 + static_cast<int>(hachage(i, 3, 7) * 140);
        p.setBrush(QColor(230, 235, 255, a));
        const double r = 0.5 + hachage(i, 4, 7) * 0.9;
        p.drawEllipse(QPointF(x, y), r, r);
    }
    // The moon: a crescent, the disc less a disc moved toward the upper right.
    QRadialGradient lune(centre, 20);
    lune.setColorAt(0, QColor(255, 252, 235));
    lune.setColorAt(0.85, QColor(235, 232, 210));
    lune.setColorAt(1, QColor(200, 200, 190));
    QPainterPath disque, ombre;
    disque.addEllipse(centre, 19, 19);
    ombre.addEllipse(centre + QPointF(9, -6), 17, 17);
    p.setBrush(lune);
    // The crescent is the disc minus a smaller disc shifted 9 right and 6 up.
    p.drawPath(disque.subtracted(ombre));
    halo(p, QPointF(440, 480), 360, QColor(60, 90, 200, 40));
    vignette(p, 140);
}

// ---- Luxe: white and green marble, black marble frame with gold edges.
double veine(double u, double v, double freq, int graine) {
    const double d = fbm(u * 1.3, v * 1.3, 5, graine) * 6.5;
    // 1 − |sin| raised to the 7th is near 1 only where the sine crosses zero, giving thin veins;
    // |sin| = 0.1 already drops to 0.9^7 ≈ 0.48.
    return std::pow(1 - std::abs(std::sin((u * 0.9 + v * 0.55) * freq + d)), 7);
}

QRgb surface_luxe(const Texel& t) {
    if (t.cadre) {
        const double x = travers_du_cadre(t);
        Rvb c = melange(rvb(24, 24, 28), rvb(70, 70, 78), veine(t.u * 0.8, t.v * 0.8, 2.2, 41) * 0.8);
        // Gold inner edge across x 0.05..0.12, centred on 0.085, plus a flat gold line at
        // 0.86..0.92 near the outer edge.
        if (x > 0.05 && x < 0.12)
            c = melange(rvb(240, 200, 110), rvb(170, 125, 50), std::abs(x - 0.085) / 0.035);
        if (x > 0.86 && x < 0.92) c = rvb(200, 160, 80);
        return en_qrgb(c * (1 + relief_cadre(t)));
    }
    // Per-cell offset into the noise so each cell's marble differs.
    const int g = t.c * 5 + t.r * 11;
    Rvb c;
    if (t.fonce) {
        const double n = fbm(t.u * 2 + g, t.v * 2, 4, 13);
        c = melange(rvb(16, 52, 40), rvb(40, 92, 72), n);
        c = melange(c, rvb(190, 215, 200), veine(t.u + g * 0.3, t.v, 2.6, 17) * 0.75);
    } else {
        const double n = fbm(t.u * 3 + g, t.v * 3, 4, 23);
        c = melange(rvb(236, 234, 228), rvb(214, 212, 208), n);
        c = melange(c, rvb(120, 120, 128), veine(t.u + g * 0.2, t.v + g * 0.1, 2.0, 29) * 0.6);
    }
    return en_qrgb(c * (1 + 1.3 * biseau(t.fu, t.fv, 0.04)));
}

void decor_luxe(QPainter& p) {
    degrade_vertical(p, QColor(64, 60, 58), QColor(22, 20, 20));
    halo(p, QPointF(430, 30), 460, QColor(255, 245, 225, 50));
    vignette(p, 130);
}

// ---- Copacabana: sand and sea, the promenade's black and white waves on the frame.
// The promenade's waves: two black bands across the frame, sampled four times for clean edges.
double vagues_noires(const Texel& t) {
    double noir = 0;
    for (int i = 0; i < 4; ++i) {
        // Four subsamples at ±1/192 unit in u and v, each worth a quarter, so band edges come out
        // with four coverage levels.
        const double du = ((i % 2) - 0.5) / 96.0, dv = ((i / 2) - 0.5) / 96.0;
        Texel e = t;
        e.u += du;
        e.v += dv;
        // bord is recomputed for the shifted sample because travers_du_cadre reads it.
        e.bord = std::max({-e.u, -e.v, e.u - 12, e.v - 12});
        // s grows by 2 across the frame and swings ±0.5 along it with period 1.6 units.
        const double s = travers_du_cadre(e) * 2.0 + 0.5 * std::sin(long_du_cadre(e) * 2 * M_PI / 1.6);
        // Adding 10 keeps the floor positive so % 2 gives 0 or 1; s + 10 spans 9.5..12.5, and the
        // odd stretches are black: x = 0.3 with no swing gives floor(10.6) = 10, white.
        noir += static_cast<int>(std::floor(s + 10)) % 2 != 0 ? 0.25 : 0;
    }
    return noir;
}

QRgb surface_copacabana(const Texel& t) {
    if (t.cadre) {
        Rvb c = melange(rvb(244, 240, 230), rvb(34, 34, 38), vagues_noires(t));
        c = c * (0.93 + 0.07 * bruit(t.u * 40, t.v * 40, 3));
        return en_qrgb(c * (1 + 0.6 * relief_cadre(t)));
    }
    Rvb c;
    if (t.fonce) {
        // Sea on the dark cells: stripes mostly along v, bent by a sine in u and by fbm.
        const double vague =
            0.5 + 0.5 * std::sin(t.v * 9 + std::sin(t.u * 3.1) * 1.4 + fbm(t.u, t.v, 3, 8) * 3);
        c = melange(rvb(0, 122, 150), rvb(40, 196, 204), 0.35 + 0.4 * t.fv * 0 + 0.35 * vague);
        // Raising the wave to the 14th leaves only its crests, added as pale foam.
        c = melange(c, rvb(230, 250, 250), std::pow(vague, 14) * 0.5);
    } else {
        // Sand on the light cells: fine grain noise mixed with broad fbm dunes.
        const double grain = bruit(t.u * 60, t.v * 60, 5), dunes = fbm(t.u * 1.5, t.v * 1.5, 3, 6);
        c = melange(rvb(236, 206, 150), rvb(250, 230, 186), 0.6 * dunes + 0.4 * grain);
    }
    return en_qrgb(c * (1 + biseau(t.fu, t.fv)));
}

void decor_copacabana(QPainter& p) {
    degrade_vertical(p, QColor(96, 178, 226), QColor(246, 224, 180));
    halo(p, QPointF(700, 30), 300, QColor(255, 250, 220, 110));
    QLinearGradient mer(0, 0, 0, HAUTEUR_IMAGE_3D);
    mer.setColorAt(0.0, QColor(0, 0, 0, 0));
    mer.setColorAt(0.55, QColor(30, 150, 180, 60));
    mer.setColorAt(0.7, QColor(0, 0, 0, 0));
    p.fillRect(TOUT, mer);
    vignette(p, 60);
}

// ---- Ipanema: frosted and deep blue glass on a glass frame.
QRgb surface_ipanema(const Texel& t) {
    // Diagonal reflection stripes: with w = (u − 1.4v)·0.35, the inner term is (w mod 3) − 1.5, so
    // brightness peaks at w mod 3 = 1.5 and is 0 once that term is more than 1/2.2 ≈ 0.45 from
    // zero; cubing narrows it.
    const double reflet = std::pow(borne(1 - std::abs((t.u - 1.4 * t.v) * 0.35 - 1.5 -
                                                      std::floor((t.u - 1.4 * t.v) * 0.35 / 3.0) * 3.0) *
                                                 2.2),
                                   3);
    if (t.cadre) {
        const double x = travers_du_cadre(t);
        Rvb c = melange(rvb(120, 170, 196), rvb(210, 236, 246), 0.5 + 0.5 * std::sin(x * M_PI));
        // The innermost tenth of the frame is a flat bright edge.
        if (x < 0.1) c = rvb(235, 250, 255);
        c = melange(c, rvb(255, 255, 255), reflet * 0.25);
        return en_qrgb(c * (1 + 0.6 * relief_cadre(t)));
    }
    const double ru = t.fu - 0.5, rv = t.fv - 0.5;
    // 1 at the cell's middle, falling to 0 at distance 0.625 from it.
    const double centre = 1 - borne(std::hypot(ru, rv) * 1.6);
    Rvb c;
    if (t.fonce) {
        c = melange(rvb(14, 50, 110), rvb(40, 120, 190), 0.45 * centre + 0.3 * (1 - t.fv));
        // A light edge along each dark cell's top and left borders.
        if (t.fu < 0.06 || t.fv < 0.06) c = melange(c, rvb(150, 210, 255), 0.55);
    } else {
        c = melange(rvb(196, 214, 226), rvb(236, 244, 250), 0.5 * centre + 0.3 * fbm(t.u * 6, t.v * 6, 2, 4));
    }
    c = melange(c, rvb(255, 255, 255), reflet * 0.22);
    return en_qrgb(c * (1 + 1.4 * biseau(t.fu, t.fv, 0.05)));
}

void decor_ipanema(QPainter& p) {
    degrade_vertical(p, QColor(22, 58, 92), QColor(10, 20, 40));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        // 14 bubbles fixed by hachage, in a strip at x 700..790.
        const double x = 700 + hachage(i, 1, 3) * 90, y = 60 + hachage(i, 2, 3) * 400;
        const double r = 8 + hachage(i, 3, 3) * 18;
        QRadialGradient b(QPointF(x, y), r);
        b.setColorAt(0, QColor(150, 210, 255, 40));
        b.setColorAt(1, QColor(150, 210, 255, 0));
        p.setBrush(b);
        p.drawEllipse(QPointF(x, y), r, r);
    }
    halo(p, QPointF(440, 20), 420, QColor(140, 210, 255, 50));
    vignette(p, 120);
}

// ---- Inferno: lava and basalt in an iron frame with glowing embers.
Rvb braise(double n) {
    // Three-part ramp from dark red through orange to pale yellow; n = 0.5 falls in the middle
    // part with weight 0.5.
    if (n < 0.35) return melange(rvb(30, 4, 2), rvb(150, 20, 4), n / 0.35);
    if (n < 0.65) return melange(rvb(150, 20, 4), rvb(250, 110, 10), (n - 0.35) / 0.3);
    return melange(rvb(250, 110, 10), rvb(255, 230, 120), borne((n - 0.65) / 0.35));
}

QRgb surface_inferno(const Texel& t) {
    if (t.cadre) {
        const double x = travers_du_cadre(t);
        Rvb c = melange(rvb(22, 18, 18), rvb(50, 42, 40), fbm(t.u * 4, t.v * 4, 3, 61));
        // The inner sixth of the frame glows with embers, fading into the iron as x approaches
        // 0.16.
        if (x < 0.16) c = melange(braise(0.55 + 0.4 * fbm(t.u * 3, t.v * 3, 3, 62)), c, x / 0.16);
        return en_qrgb(c * (1 + relief_cadre(t)));
    }
    Rvb c;
    if (t.fonce) {
        const Cellule k = cellules(t.u * 3.2, t.v * 3.2, 70);
        // fissure reaches 1 where k.d2 − k.d1 is 0 and is 0 once that gap is 0.2 or more; it
        // pushes the ember ramp toward its bright end.
        const double fissure = std::pow(borne(1 - (k.d2 - k.d1) * 5), 3);
        const double n = fbm(t.u * 2.4, t.v * 2.4, 5, 71);
        c = braise(borne(0.25 + 0.5 * n + 0.6 * fissure));
    } else {
        const Cellule k = cellules(t.u * 4, t.v * 4, 80);
        // joint is 0 where k.d2 − k.d1 is 0 and saturates at a gap of 1/9; low values darken the
        // stone and add a red glow.
        const double joint = borne((k.d2 - k.d1) * 9);
        c = melange(rvb(30, 26, 26), rvb(62, 56, 54), fbm(t.u * 5, t.v * 5, 3, 81)) * (0.75 + 0.25 * joint);
        c = c + rvb(60, 12, 0) * ((1 - joint) * 0.5);
    }
    return en_qrgb(c * (1 + biseau(t.fu, t.fv)));
}

void decor_inferno(QPainter& p) {
    degrade_vertical(p, QColor(40, 8, 4), QColor(8, 2, 2));
    halo(p, QPointF(785, 521), 360, QColor(255, 90, 10, 90));
    halo(p, QPointF(785, 0), 260, QColor(255, 60, 0, 50));
    halo(p, QPointF(440, 470), 330, QColor(255, 80, 10, 40));
    vignette(p, 110);
}

// ---- Grand luxe: brushed gold and black lacquer in an engraved gold frame.
Rvb or_brosse(double u, double v, int graine) {
    // Brushing: fbm stretched 60 times along v for fine parallel streaks.
    const double brosse = fbm(u * 1.5, v * 60, 3, graine);
    return melange(rvb(190, 140, 50), rvb(246, 210, 120), 0.3 + 0.7 * brosse);
}

QRgb surface_grand_luxe(const Texel& t) {
    if (t.cadre) {
        const double x = travers_du_cadre(t), l = long_du_cadre(t);
        // Along the frame the brushing runs with the frame's length, using long_du_cadre as the
        // first coordinate.
        Rvb c = or_brosse(l * 0.3, x * 0.3, 51) * 0.9;
        const double motif = std::sin(l * 2 * M_PI * 2.0) * 0.5 + 0.5;
        // The engraving darkens texels in x 0.25..0.7 whose distance from 0.475, relative to
        // 0.225, is below a sine with period 0.5 along the frame, giving a row of lens shapes.
        if (x > 0.25 && x < 0.7 && std::abs((x - 0.475) / 0.225) < motif) c = c * 0.72;
        return en_qrgb(c * (1 + relief_cadre(t)));
    }
    Rvb c;
    if (t.fonce) {
        c = melange(rvb(10, 8, 8), rvb(34, 28, 26), fbm(t.u * 2, t.v * 2, 3, 52));
        // Gold lines along all four borders of the dark lacquer cells.
        if (t.fu < 0.035 || t.fv < 0.035 || t.fu > 0.965 || t.fv > 0.965) c = rvb(200, 156, 70);
    } else {
        c = or_brosse(t.u, t.v, 53);
    }
    return en_qrgb(c * (1 + biseau(t.fu, t.fv)));
}

void decor_grand_luxe(QPainter& p) {
    degrade_vertical(p, QColor(96, 12, 24), QColor(30, 3, 8));
    QLinearGradient plis(0, 0, LARGEUR_IMAGE_3D, 0);
    // The gradient spans the whole width in 16 steps of about 49 px, but is only painted in the
    // strip x 700..785, so only the folds there show.
    for (int i = 0; i <= 16; ++i) plis.setColorAt(i / 16.0, QColor(0, 0, 0, i % 2 ? 40 : 0));
    p.fillRect(QRectF(700, 0, 85, 521), plis);
    halo(p, QPointF(440, 30), 420, QColor(255, 200, 140, 45));
    vignette(p, 130);
}

// ---- Salvador da Bahia: pebble mosaics in a frame of the old town's painted colours.
QRgb surface_salvador(const Texel& t) {
    if (t.cadre) {
        static const Rvb couleurs[] = {rvb(240, 196, 60),  rvb(226, 110, 140), rvb(70, 150, 210),
                                       rvb(110, 180, 110), rvb(240, 140, 60),  rvb(150, 110, 200)};
        // Each side gets its own offset (far 0, right 30, near 60, left 90) so the colour blocks
        // continue in sequence round the board rather than restarting on each side.
        const double l = long_du_cadre(t) + (t.v < 0 ? 0 : (t.u >= 12 ? 30 : (t.v >= 12 ? 60 : 90)));
        // Blocks are 1.5 units long; adding 100 keeps the floor positive for % 6: l = 31.2 gives
        // floor(20.8 + 100) = 120, colour 0.
        const int bloc = static_cast<int>(std::floor(l / 1.5 + 100));
        Rvb c = couleurs[bloc % 6];
        const double fl = l / 1.5 - std::floor(l / 1.5);
        // A thin light seam at the start of each block.
        if (fl < 0.04) c = rvb(245, 240, 225);
        c = c * (0.9 + 0.1 * fbm(t.u * 12, t.v * 12, 2, 31));
        return en_qrgb(c * (1 + relief_cadre(t)));
    }
    // Dark and light cells use different seeds, so their pebble layouts differ.
    const Cellule k = cellules(t.u * 4.5 + 3, t.v * 4.5 + 5, t.fonce ? 11 : 12);
    const double joint = borne((k.d2 - k.d1) * 7);
    const double dome = 1 - borne(k.d1 * 1.6);
    Rvb galet;
    // k.id picks one of two palettes and the shade within it; the dome term brightens each stone
    // toward its centre.
    if (t.fonce)
        galet = (k.id < 0.5 ? melange(rvb(40, 40, 46), rvb(86, 84, 90), k.id * 2)
                            : melange(rvb(70, 56, 44), rvb(110, 92, 76), k.id * 2 - 1)) *
                (0.7 + 0.5 * dome);
    else
        galet = (k.id < 0.5 ? melange(rvb(206, 196, 178), rvb(240, 234, 220), k.id * 2)
                            : melange(rvb(226, 206, 176), rvb(250, 244, 232), k.id * 2 - 1)) *
                (0.78 + 0.3 * dome);
    const Rvb mortier = t.fonce ? rvb(70, 62, 54) : rvb(150, 140, 120);
    Rvb c = melange(mortier, galet, std::pow(joint, 0.6));
    // Light on each stone's upper left.
    const double lu = (t.u * 4.5 + 3) - k.cx, lv = (t.v * 4.5 + 5) - k.cy;
    // Texels up and left of (k.cx, k.cy) in the scaled coordinates get brighter and the rest
    // darker, up to ±25 %, and only where joint is high, away from the mortar.
    c = c * (1 + 0.25 * borne(-(lu + lv) * 2, -1, 1) * joint);
    return en_qrgb(c * (1 + biseau(t.fu, t.fv, 0.03)));
}

void decor_salvador(QPainter& p) {
    degrade_vertical(p, QColor(64, 120, 176), QColor(170, 96, 64));
    halo(p, QPointF(760, 40), 300, QColor(255, 220, 150, 90));
    vignette(p, 120);
}

Teintes teintes(QColor base, QColor clair, QColor sombre, int opacite = 255) {
    return {base, clair, sombre, opacite};
}

Style construire(int n) {
    // Ivory and ebony piece tints shared by styles 1 and 2.
    const Teintes ivoire = teintes(QColor(234, 220, 188), QColor(255, 250, 236), QColor(150, 126, 92));
    const Teintes ebene = teintes(QColor(48, 32, 26), QColor(132, 102, 84), QColor(10, 7, 5));
    switch (n) {
    case 1:
        return {1,
                "Classique",
                surface_classique,
                decor_classique,
                QColor(74, 34, 18),
                ivoire,
                ebene,
                QColor(214, 170, 62),
                1.0};
    case 2:
        // Same surface, colours and gloss as style 1, with only the night decor changed.
        return {2,      "Nuit", surface_classique,    decor_nuit, QColor(74, 34, 18),
                ivoire, ebene,  QColor(214, 170, 62), 1.0};
    case 3:
        return {3,
                "Luxe",
                surface_luxe,
                decor_luxe,
                QColor(30, 30, 34),
                teintes(QColor(242, 240, 236), QColor(255, 255, 255), QColor(160, 156, 152)),
                teintes(QColor(30, 32, 38), QColor(120, 126, 140), QColor(4, 4, 8)),
                QColor(224, 180, 80),
                1.2};
    case 4:
        return {4,
                "Copacabana",
                surface_copacabana,
                decor_copacabana,
                QColor(236, 232, 222),
                teintes(QColor(252, 246, 232), QColor(255, 255, 255), QColor(196, 170, 130)),
                teintes(QColor(40, 36, 58), QColor(120, 110, 160), QColor(10, 8, 20)),
                QColor(255, 116, 76),
                0.8};
    case 5:
        return {5,
                "Ipanema",
                surface_ipanema,
                decor_ipanema,
                QColor(60, 116, 150),
                teintes(QColor(214, 232, 244), QColor(255, 255, 255), QColor(120, 150, 176), 225),
                teintes(QColor(32, 32, 40), QColor(150, 160, 190), QColor(4, 4, 8), 235),
                QColor(70, 186, 246),
                1.5};
    case 6:
        return {6,
                "Inferno",
                surface_inferno,
                decor_inferno,
                QColor(44, 22, 16),
                teintes(QColor(246, 226, 182), QColor(255, 252, 230), QColor(170, 120, 70)),
                teintes(QColor(28, 20, 20), QColor(170, 64, 30), QColor(4, 2, 2)),
                QColor(255, 140, 30),
                0.6};
    case 7:
        return {7,
                "Grand luxe",
                surface_grand_luxe,
                decor_grand_luxe,
                QColor(150, 108, 40),
                teintes(QColor(236, 236, 240), QColor(255, 255, 255), QColor(150, 150, 162)),
                teintes(QColor(30, 26, 24), QColor(120, 100, 80), QColor(4, 3, 2)),
                QColor(236, 190, 80),
                1.1};
    // Any number other than 1 to 7 builds style 8.
    default:
        return {8,
                "Salvador da Bahia",
                surface_salvador,
                decor_salvador,
                QColor(168, 88, 56),
                teintes(QColor(238, 232, 220), QColor(255, 255, 250), QColor(160, 150, 136)),
                teintes(QColor(54, 54, 60), QColor(140, 140, 150), QColor(12, 12, 16)),
                QColor(242, 192, 60),
                0.9};
    }
}

} // namespace

const Style& style(int n) {
    // Built once, on the first call, and kept for the life of the program, so returned references
    // stay valid.
    static const Style styles[8] = {construire(1), construire(2), construire(3), construire(4),
                                    construire(5), construire(6), construire(7), construire(8)};
    // n must be 1..8; it is used directly as a one-based index.
    return styles[n - 1];
}

} // namespace images
