/*
 * Deterministic noise and colour arithmetic for the board textures, with no state, so the same
 * inputs and seed always give the same value. An integer-lattice hash drives everything: value
 * noise blends four hashed corners, fbm sums several octaves of it, and the cellular noise places
 * one jittered feature point per lattice cell. Rvb holds colour channels in 0..1 for mixing, and
 * en_qrgb clamps and rounds them to 8-bit only at the end.
 */
#pragma once
// Deterministic procedural noise and colour helpers for the board textures.

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace images {

// Multiplications wrap modulo 2^32 (unsigned, so defined), then xor-shifts spread the high bits
// down. The low 24 bits divided by 2^24 give a value in [0, 1); the largest is 16777215 /
// 16777216.
inline double hachage(int x, int y, int graine = 0) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(graine) * 2147483647u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / 16777216.0;
}

// Smoothstep 3t² − 2t³: maps 0 to 0, 1 to 1 and 0.5 to 0.5 with zero slope at both ends, so
// interpolated noise shows no creases at cell borders.
inline double lisse(double t) {
    return t * t * (3 - 2 * t);
}

// Value noise in 0..1.
inline double bruit(double x, double y, int graine = 0) {
    // floor rather than truncation keeps negative coordinates in the cell below: x = −0.3 gives xi
    // = −1 and a fraction of 0.7.
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    const double fx = lisse(x - xi), fy = lisse(y - yi);
    const double a = hachage(xi, yi, graine), b = hachage(xi + 1, yi, graine);
    const double c = hachage(xi, yi + 1, graine), d = hachage(xi + 1, yi + 1, graine);
    // A convex mix of four values in [0, 1), so the result stays in 0..1.
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Each octave roughly doubles the frequency, halves the weight and moves the seed by 17. Dividing
// by the summed weights keeps the result in 0..1: with three octaves the total is 0.5 + 0.25 +
// 0.125 = 0.875.
inline double fbm(double x, double y, int octaves, int graine = 0) {
    double s = 0, a = 0.5, total = 0;
    for (int i = 0; i < octaves; ++i) {
        s += a * bruit(x, y, graine + 17 * i);
        total += a;
        x = x * 2.03 + 5.1;
        y = y * 2.01 + 1.7;
        a *= 0.5;
    }
    return s / total;
}

// Cellular noise: distances to the nearest and second nearest feature point, and the nearest's id.
struct Cellule {
    double d1, d2;
    double id;
    double cx, cy; // nearest feature point
};

inline Cellule cellules(double x, double y, int graine = 0) {
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    // 9 exceeds any distance to a point in the 3 x 3 block, so the first point always becomes
    // nearest and the second always fills d2.
    Cellule c{9, 9, 0, 0, 0};
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            // Jitter keeps each point 0.15 to 0.85 into its cell, never on a border. Separate
            // seeds give independent x, y and id.
            const double px = xi + i + 0.15 + 0.7 * hachage(xi + i, yi + j, graine);
            const double py = yi + j + 0.15 + 0.7 * hachage(xi + i, yi + j, graine + 1);
            const double d = std::hypot(px - x, py - y);
            // A new nearest pushes the old nearest into second place.
            if (d < c.d1) {
                c.d2 = c.d1;
                c.d1 = d;
                c.id = hachage(xi + i, yi + j, graine + 2);
                c.cx = px;
                c.cy = py;
            } else if (d < c.d2) {
                c.d2 = d;
            }
        }
    return c;
}

struct Rvb {
    double r, g, b;
};

inline Rvb rvb(int r, int g, int b) {
    return {r / 255.0, g / 255.0, b / 255.0};
}
inline Rvb operator*(Rvb a, double k) {
    return {a.r * k, a.g * k, a.b * k};
}
inline Rvb operator+(Rvb a, Rvb b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Rvb melange(Rvb a, Rvb b, double t) {
    return a * (1 - t) + b * t;
}
inline double borne(double x, double a = 0, double b = 1) {
    return std::clamp(x, a, b);
}
// Clamped, then rounded half up: 0.5 gives 128.
inline QRgb en_qrgb(Rvb c) {
    return qRgb(static_cast<int>(borne(c.r) * 255 + 0.5), static_cast<int>(borne(c.g) * 255 + 0.5),
                static_cast<int>(borne(c.b) * 255 + 0.5));
}

// Light on the raised edges of a cell: brighter toward the upper left, darker toward the lower right.
inline double biseau(double fu, double fv, double largeur = 0.05) {
    // Each edge adds a ramp that is full at the edge and zero at largeur from it. For example, fu
    // = 0.02 with largeur 0.05 adds 0.10 × 0.6 = 0.06. Right and bottom edges subtract, so the
    // result is a signed brightness change.
    double k = 0;
    if (fu < largeur) k += 0.10 * (1 - fu / largeur);
    if (fv < largeur) k += 0.12 * (1 - fv / largeur);
    if (fu > 1 - largeur) k -= 0.12 * (1 - (1 - fu) / largeur);
    if (fv > 1 - largeur) k -= 0.16 * (1 - (1 - fv) / largeur);
    return k;
}

} // namespace images
