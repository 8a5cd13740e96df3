// Writes every picture of the program folder: the 2D board and palette pictures, the eight 3D
// board styles (backgrounds and per-position picture sets), and the intro previews.
//   dalvor_images PROGRAM_FOLDER                 writes the pictures
//   dalvor_images --planches PROGRAM_FOLDER OUT  writes one contact sheet per style from them

#include "display/coordonnees_3d.h"
#include "tools/images/geometrie.h"
#include "tools/images/images_2d.h"
#include "tools/images/rendu.h"
#include "tools/images/styles.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <set>
#include <vector>

using namespace images;

namespace {

const char* const PREFIXES[5] = {"pv", "pb", "db", "pn", "dn"};
const char* const APERCUS[10] = {"",
                                 "miniclassics.bmp",
                                 "mininuits.bmp",
                                 "minimarbres.bmp",
                                 "minicopas.bmp",
                                 "miniverres.bmp",
                                 "minifeus.bmp",
                                 "miniluxes.bmp",
                                 "minigaletss.bmp",
                                 "mini2ds.bmp"};

// Apercu and picture sizes: the intro buttons are 137 x 97 and keep a frame round their picture.
constexpr int LARGEUR_APERCU = 133, HAUTEUR_APERCU = 93;

bool sauver(const QImage& image, const QString& chemin) {
    if (!image.convertToFormat(QImage::Format_RGB888).save(chemin, "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
        return false;
    }
    return true;
}

int jeu_du_style(int n) {
    return n == 2 ? 1 : n;
}

QString nom_image(int jeu, int code, int p) {
    return QString("%1%2_%3.bmp").arg(PREFIXES[code]).arg(jeu).arg(p);
}

struct Position {
    unsigned char codes[73] = {};
};

Position depart() {
    Position pos;
    for (int s = 1; s <= 72; ++s) pos.codes[s] = s <= 30 ? 3 : (s >= 43 ? 1 : 0);
    return pos;
}

// A middle game with kings of both colours and pieces on the corners and edges.
Position avec_dames() {
    Position pos;
    for (int s : {1, 6, 7, 9, 14, 15, 16, 22, 26, 31, 40, 49}) pos.codes[s] = 3;
    for (int s : {24, 44, 47, 53, 58, 59, 63, 66, 67, 70, 72}) pos.codes[s] = 1;
    for (int s : {20, 35, 61}) pos.codes[s] = 2;
    for (int s : {12, 38, 57, 68}) pos.codes[s] = 4;
    return pos;
}

QImage composer(const QImage& fond, const std::vector<QImage>& jeu, const Position& pos) {
    QImage image = fond.convertToFormat(QImage::Format_RGB32);
    QPainter p(&image);
    for (int s = 1; s <= 72; ++s)
        p.drawImage(COORD_CASES_3D.x[s], COORD_CASES_3D.y[s], jeu[pos.codes[s] * 73 + s]);
    return image;
}

// The zone is cut to the preview's proportions round its centre, then reduced.
QImage apercu(const QImage& image, QRect zone) {
    const int largeur = zone.height() * LARGEUR_APERCU / HAUTEUR_APERCU;
    QImage source(largeur, zone.height(), QImage::Format_RGB32);
    source.fill(QColor(58, 44, 34));
    {
        QPainter p(&source);
        p.drawImage(QPoint(largeur / 2 - zone.center().x(), -zone.top()), image);
    }
    return source.scaled(LARGEUR_APERCU, HAUTEUR_APERCU, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

const QRect ZONE_APERCU(110, 16, 640, 484);

// An intro button shows its picture with every pixel of the bottom-left pixel's colour left out.
// That corner gets a colour of its own, the nearest to its own that no other pixel has.
QImage avec_coin_transparent(const QImage& apercu) {
    QImage image = apercu.convertToFormat(QImage::Format_RGB32);
    const QPoint coin(0, image.height() - 1);
    std::set<QRgb> prises;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QPoint(x, y) != coin) prises.insert(image.pixel(x, y) | 0xff000000);
    const QRgb c = image.pixel(coin);
    for (int d = 0; d < 256; ++d)
        for (int dr = -d; dr <= d; ++dr)
            for (int dg = -d; dg <= d; ++dg)
                for (int db : {-d, d}) {
                    const int r = qRed(c) + dr, g = qGreen(c) + dg, b = qBlue(c) + db;
                    if (r < 0 || g < 0 || b < 0 || r > 255 || g > 255 || b > 255) continue;
                    if (!prises.count(qRgb(r, g, b))) {
                        image.setPixel(coin, qRgb(r, g, b));
                        return image;
                    }
                }
    return image;
}

// Renders one style: its backgrounds, its picture set (not for style 2, which uses set 1) and
// its intro preview.
bool generer_style(const QDir& dossier, int n, int& rognes) {
    const Style& s = style(n);
    const QImage fond = rendre_fond(s, style(jeu_du_style(n)));
    bool ok = sauver(fond, dossier.filePath(QString("damier%1s.bmp").arg(n))) &&
              sauver(fond, dossier.filePath(QString("damier%1ws.bmp").arg(n)));
    const int jeu = jeu_du_style(n);
    std::vector<QImage> images(5 * 73);
    for (int code = 0; code <= 4; ++code) {
        QImage rendu = fond;
        if (code > 0) {
            QPainter p(&rendu);
            for (int pos = 1; pos <= 72; ++pos) dessiner_piece(p, pos, code, style(jeu));
        }
        for (int pos = 1; pos <= 72; ++pos) images[code * 73 + pos] = rendu.copy(rectangle_image(pos));
    }
    if (n == jeu) {
        const QString sous = QString("Images%1s").arg(jeu);
        dossier.mkpath(sous);
        for (int pos = 1; pos <= 72 && ok; ++pos)
            for (int code = 0; code <= 4 && ok; ++code)
                ok =
                    sauver(images[code * 73 + pos], dossier.filePath(sous + "/" + nom_image(jeu, code, pos)));
        // Pixels of a king that the neighbouring pictures leave out.
        for (int pos = 1; pos <= 72; ++pos) {
            QImage entier(fond.size(), QImage::Format_ARGB32_Premultiplied);
            entier.fill(Qt::transparent);
            QImage rogne = entier;
            {
                QPainter a(&entier), b(&rogne);
                dessiner_piece(a, pos, 2, style(jeu), false);
                dessiner_piece(b, pos, 2, style(jeu), true);
            }
            const QRect r = rectangle_image(pos).adjusted(-12, -12, 12, 12).intersected(fond.rect());
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (qAlpha(entier.pixel(x, y)) - qAlpha(rogne.pixel(x, y)) > 24) {
                        ++rognes;
                        if (qEnvironmentVariableIsSet("DALVOR_IMAGES_DETAIL"))
                            std::fprintf(stderr, "set %d position %d: (%d, %d)\n", jeu, pos, x, y);
                    }
        }
    }
    const Position d = depart();
    ok = ok && sauver(avec_coin_transparent(apercu(composer(fond, images, d), ZONE_APERCU)),
                      dossier.filePath(APERCUS[n]));
    return ok;
}

bool generer_2d(const QDir& dossier) {
    dossier.mkpath("Images1s");
    const char* const noms[5] = {"1pva.bmp", "1pba.BMP", "1dba.bmp", "1pna.bmp", "1dna.bmp"};
    const char* const palette[5] = {"v48.Bmp", "b48.Bmp", "bd48.Bmp", "n48.Bmp", "nd48.Bmp"};
    bool ok = sauver(case_claire_2d(), dossier.filePath("Images1s/1cache.BMP"));
    for (int code = 0; code <= 4 && ok; ++code)
        ok = sauver(case_2d(code), dossier.filePath(QString("Images1s/") + noms[code])) &&
             sauver(palette_2d(code), dossier.filePath(QString("Images1s/") + palette[code]));
    const Position d = depart();
    const QImage plateau = damier_2d(d.codes);
    return ok && sauver(avec_coin_transparent(apercu(plateau, QRect(0, 0, 510, 510))),
                        dossier.filePath(APERCUS[9]));
}

std::vector<QImage> charger_jeu(const QDir& dossier, int jeu) {
    std::vector<QImage> images(5 * 73);
    for (int pos = 1; pos <= 72; ++pos)
        for (int code = 0; code <= 4; ++code)
            images[code * 73 + pos] =
                QImage(dossier.filePath(QString("Images%1s/").arg(jeu) + nom_image(jeu, code, pos)));
    return images;
}

// The click boxes over the board: the pixels each box takes, framed, one colour for even rows and
// another for odd ones, so that where two rows' boxes overlap both show.
QImage avec_boites(const QImage& image) {
    QImage sortie = image.convertToFormat(QImage::Format_RGB32);
    QPainter p(&sortie);
    for (int s = 1; s <= 72; ++s) {
        const int x = COORD_CASES_3D.x[s], y = COORD_CASES_3D.y[s];
        p.setPen(rangee(s) % 2 ? QColor(255, 60, 220) : QColor(40, 230, 255));
        p.drawRect(x + 1, y + 1, LARGEUR_BOITE_3D - 2, HAUTEUR_BOITE_3D - 2);
    }
    return sortie;
}

// The empty board with the click boxes, the start position, a position with kings, and that
// position enlarged with the click boxes.
bool planche(const QDir& dossier, const QDir& sortie, int n) {
    QImage fond(dossier.filePath(QString("damier%1s.bmp").arg(n)));
    {
        QPainter p(&fond);
        p.drawImage(0, 0, QImage(dossier.filePath(QString("damier%1ws.bmp").arg(n))));
    }
    const auto jeu = charger_jeu(dossier, jeu_du_style(n));
    const QImage dames = composer(fond, jeu, avec_dames());
    QImage feuille(2 * LARGEUR_IMAGE_3D, 2 * HAUTEUR_IMAGE_3D + 30, QImage::Format_RGB32);
    feuille.fill(QColor(40, 40, 40));
    QPainter p(&feuille);
    p.setPen(Qt::white);
    p.drawText(10, 20, QString("%1 - %2").arg(n).arg(style(n).nom));
    p.drawImage(0, 30, avec_boites(fond));
    p.drawImage(LARGEUR_IMAGE_3D, 30, composer(fond, jeu, depart()));
    p.drawImage(0, 30 + HAUTEUR_IMAGE_3D, dames);
    p.drawImage(QRect(LARGEUR_IMAGE_3D, 30 + HAUTEUR_IMAGE_3D, LARGEUR_IMAGE_3D, HAUTEUR_IMAGE_3D),
                avec_boites(dames).copy(QRect(150, 250, LARGEUR_IMAGE_3D / 2, HAUTEUR_IMAGE_3D / 2)));
    return feuille.save(sortie.filePath(QString("planche_%1.png").arg(n)));
}

bool planche_2d(const QDir& dossier, const QDir& sortie) {
    (void)dossier;
    const QImage a = damier_2d(depart().codes), b = damier_2d(avec_dames().codes);
    QImage feuille(1020, 510, QImage::Format_RGB32);
    QPainter p(&feuille);
    p.drawImage(0, 0, a);
    p.drawImage(510, 0, b);
    return feuille.save(sortie.filePath("planche_2d.png"));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == "--planches") {
        const QDir dossier(args[2]);
        QDir().mkpath(args[3]);
        const QDir sortie(args[3]);
        bool ok = planche_2d(dossier, sortie);
        for (int n = 1; n <= 8 && ok; ++n) ok = planche(dossier, sortie, n);
        return ok ? 0 : 1;
    }
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER | --planches PROGRAM_FOLDER OUT_FOLDER\n", argv[0]);
        return 2;
    }
    QDir().mkpath(args[1]);
    const QDir dossier(args[1]);
    bool ok = generer_2d(dossier);
    int rognes = 0;
    for (int n = 1; n <= 8 && ok; ++n) ok = generer_style(dossier, n, rognes);
    if (rognes) std::fprintf(stderr, "warning: %d piece pixels fall under neighbouring pictures\n", rognes);
    return ok ? 0 : 1;
}
