/*
 * Reads and writes parameter files of TAILLE_FICHIER_PARAMETRES bytes through lire_parametres and
 * ecrire_parametres. The tests check where each value of the evaluation set sits in the file
 * image, that writing gives back the image read, including bytes no value uses, and that a failed
 * read or save changes nothing and reports one message. Errors are caught by a host whose error
 * hook appends to erreurs; it is installed before each test and replaced by the windowless host
 * after. The set and the image buffer tampon_parametres are zeroed first, so every test starts
 * from an empty image in a fresh scratch folder.
 */
#include "engine/evaluation.h"
#include "engine/host.h"
#include "parameters/fichier_parametres.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/fifo_gardee.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Holds the messages the read and write functions send through the installed host, one string per
// report, cleared in SetUp.
std::vector<std::string> erreurs;
void noter_erreur(const char* m) {
    erreurs.push_back(m);
}

std::vector<uint8_t> lire_octets(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}
void ecrire_octets(const fs::path& p, const std::vector<uint8_t>& o) {
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
}
// Every byte distinct from its neighbours and from the zero of a fresh image.
std::vector<uint8_t> image_type(size_t n, int graine) {
    std::vector<uint8_t> o(n);
    // Values run from 1 to 251, so none is zero, and neighbouring bytes differ by 7 modulo 251,
    // which is never 0: seed 3 gives 4, 11, 18 and so on.
    for (size_t i = 0; i < n; ++i) o[i] = static_cast<uint8_t>((i * 7 + graine) % 251 + 1);
    return o;
}

class FichierParametres : public ::testing::Test {
protected:
    DossierTemporaire temporaire{"dalvor_par"};
    fs::path dossier = temporaire.path;
    void SetUp() override {
        THoteMoteur h;
        h.signaler_erreur = noter_erreur;
        installer_hote(h);
        erreurs.clear();
        std::memset(&parametres_evaluation, 0, sizeof parametres_evaluation);
        // With the image buffer zeroed, a save from a fresh image writes zeros in the bytes no
        // value covers.
        std::memset(tampon_parametres, 0, sizeof tampon_parametres);
    }
    void TearDown() override { installer_hote(hote_sans_fenetre()); }
    std::string chemin(const char* nom) const { return (dossier / nom).string(); }
};

TEST_F(FichierParametres, LitChaqueChampASaPlaceEtRecrireRedonneLeFichier) {
    std::vector<uint8_t> image = image_type(TAILLE_FICHIER_PARAMETRES, 3);
    // Single values are signed, table values are not.
    image[544] = 200;
    // Byte 544 is phase threshold 0 and byte 575 is tempo weight 0, both read back as 200 − 256 =
    // −56; byte 1 is table 0, square 1 and stays 200.
    image[575] = 200;
    image[1] = 200;
    ecrire_octets(chemin("a.par"), image);
    ASSERT_TRUE(lire_parametres(chemin("a.par").c_str()));
    const TParametresEvaluation& p = parametres_evaluation;
    // Tables 0 to 6 lie whole at 73 × k, entry 0 included: table 3 starts at 219 and table 6 at
    // 438.
    EXPECT_EQ(p.tables_cases[0][0], image[0]);
    EXPECT_EQ(p.tables_cases[0][1], 200);
    EXPECT_EQ(p.temps_avance[0], -56);
    EXPECT_EQ(p.tables_cases[3][5], image[219 + 5]);
    EXPECT_EQ(p.tables_cases[6][72], image[438 + 72]);
    // Table 7 is split. Entries 0 to 32 sit at 511 to 543, square 72 at 583, and squares 33 to 71
    // at 584 to 622, after the single values.
    EXPECT_EQ(p.tables_cases[7][32], image[511 + 32]);
    EXPECT_EQ(p.tables_cases[7][33], image[584]);
    EXPECT_EQ(p.tables_cases[7][71], image[622]);
    EXPECT_EQ(p.tables_cases[7][72], image[583]);
    // Between the two parts of table 7 come the 3 phase thresholds from 544, 14 white variant
    // bytes from 547, 14 black ones from 561 and the 8 tempo weights from 575 to 582.
    EXPECT_EQ(p.seuils_phase[0], -56);
    EXPECT_EQ(p.seuils_phase[2], static_cast<int8_t>(image[546]));
    EXPECT_EQ(p.cases_blanches_variante[0][0], static_cast<int8_t>(image[547]));
    EXPECT_EQ(p.cases_blanches_variante[1][6], static_cast<int8_t>(image[560]));
    EXPECT_EQ(p.cases_noires_variante[0][0], static_cast<int8_t>(image[561]));
    EXPECT_EQ(p.cases_noires_variante[1][6], static_cast<int8_t>(image[574]));
    EXPECT_EQ(p.temps_avance[0], static_cast<int8_t>(image[575]));
    EXPECT_EQ(p.temps_avance[7], static_cast<int8_t>(image[582]));

    // Every byte maps to one value and back; the bytes never read come back from the image.
    ASSERT_TRUE(ecrire_parametres(chemin("b.par").c_str()));
    // The write starts from the image the read left in tampon_parametres, so bytes 623 onward come
    // back as well.
    EXPECT_EQ(lire_octets(chemin("b.par")), image);
    EXPECT_TRUE(erreurs.empty());
}

TEST_F(FichierParametres, SauverPuisChargerRendTousLesParametres) {
    TParametresEvaluation original;
    auto* octets = reinterpret_cast<uint8_t*>(&original);
    for (size_t i = 0; i < sizeof original; ++i) octets[i] = static_cast<uint8_t>(i * 13 + 5);
    parametres_evaluation = original;
    ASSERT_TRUE(ecrire_parametres(chemin("a.par").c_str()));
    // This file was written from a zeroed image buffer, not from a file that was read.
    EXPECT_EQ(fs::file_size(chemin("a.par")), static_cast<uintmax_t>(TAILLE_FICHIER_PARAMETRES));
    std::vector<uint8_t> ecrit = lire_octets(chemin("a.par"));
    // A fresh image: what lies behind the values stays zero.
    EXPECT_EQ(std::vector<uint8_t>(ecrit.begin() + 623, ecrit.end()), std::vector<uint8_t>(543, 0));

    std::memset(&parametres_evaluation, 0, sizeof parametres_evaluation);
    ASSERT_TRUE(lire_parametres(chemin("a.par").c_str()));
    // A whole-set compare: every byte survives the file, including entry 0 of each table.
    EXPECT_EQ(std::memcmp(&parametres_evaluation, &original, sizeof original), 0);
}

TEST_F(FichierParametres, LesOctetsDeFinSuiventLImage) {
    std::vector<uint8_t> a = image_type(TAILLE_FICHIER_PARAMETRES, 11);
    ecrire_octets(chemin("a.par"), a);
    ASSERT_TRUE(lire_parametres(chemin("a.par").c_str()));
    // Table 2, square 10 sits at 2 × 73 + 10 = 156 in the image, so flipping it must change that
    // byte alone.
    parametres_evaluation.tables_cases[2][10] ^= 0xFF;
    ASSERT_TRUE(ecrire_parametres(chemin("b.par").c_str()));
    ASSERT_TRUE(ecrire_parametres(chemin("c.par").c_str()));
    std::vector<uint8_t> b = lire_octets(chemin("b.par"));
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 623, b.end()), std::vector<uint8_t>(a.begin() + 623, a.end()));
    EXPECT_EQ(b[146 + 10], static_cast<uint8_t>(a[146 + 10] ^ 0xFF));
    // A second save from the same state gives the same bytes, so one save leaves nothing that
    // changes the next.
    EXPECT_EQ(lire_octets(chemin("c.par")), b);
}

// Read as they come, /dev/zero would pass for a set of zeros and a FIFO would hold the reader for
// good; a sparse gigabyte read whole would be taken in memory first.
enum class Genre { Absent, Octets, Creux, Fifo, Dossier, VersDevZero };

struct CasLecture {
    const char* nom;
    Genre genre;
    uintmax_t taille;   // of the bytes written, or of the sparse file
    const char* raison; // the box's second line, or none
};

// Names each case by nom in the test output.
void PrintTo(const CasLecture& c, std::ostream* os) {
    *os << c.nom;
}

constexpr const char* PAS_ORDINAIRE = "Ce n'est pas un fichier ordinaire.";
constexpr const char* MAUVAISE_TAILLE =
    "Ce fichier n'a pas la taille d'un fichier de paramètres (1166 octets).";

class LectureRefusee : public FichierParametres, public ::testing::WithParamInterface<CasLecture> {};

// Only a regular file of the image's size is a parameter set: any other leaves the set in force.
TEST_P(LectureRefusee, MontreLaBoiteUneFoisEtNeChangeRien) {
    const CasLecture& c = GetParam();
    parametres_evaluation.seuils_phase[0] = 40;
    parametres_evaluation.tables_cases[0][1] = 9;
    // Byte 700 lies past the 623 bytes the values use, so it shows whether a refused read touched
    // the image buffer there.
    tampon_parametres[700] = 77;
    const TParametresEvaluation avant = parametres_evaluation;
    std::vector<uint8_t> image_avant(tampon_parametres, tampon_parametres + TAILLE_FICHIER_PARAMETRES);
    const std::string f = chemin("f.par");
    std::unique_ptr<FifoGardee> fifo;
    switch (c.genre) {
    case Genre::Absent: break;
    case Genre::Octets: ecrire_octets(f, image_type(c.taille, 1)); break;
    case Genre::Creux:
        ecrire_octets(f, {});
        fs::resize_file(f, c.taille);
        break;
    case Genre::Fifo: fifo = std::make_unique<FifoGardee>(f); break;
    case Genre::Dossier: fs::create_directory(f); break;
    case Genre::VersDevZero: fs::create_symlink("/dev/zero", f); break;
    }

    EXPECT_FALSE(lire_parametres(f.c_str()));
    const std::string boite = "Impossible d'ouvrir ce fichier : " + f;
    // There must be exactly one report: the path line, plus the reason as a second line when the
    // case has one. A missing file has no reason line.
    EXPECT_EQ(erreurs, std::vector<std::string>{c.raison ? boite + "\n" + c.raison : boite});
    EXPECT_EQ(std::memcmp(&parametres_evaluation, &avant, sizeof avant), 0);
    EXPECT_EQ(std::vector<uint8_t>(tampon_parametres, tampon_parametres + TAILLE_FICHIER_PARAMETRES),
              image_avant);
    if (fifo) {
        // The refused read never opened the FIFO.
        EXPECT_FALSE(fifo->ouverte());
    }
}

// Sizes 0, 1, 100 and one byte either side of 1166 are refused as the wrong size, and so is a
// sparse gigabyte. A FIFO, a folder and a link to /dev/zero are refused as not regular files, the
// link being judged by what it points to.
INSTANTIATE_TEST_SUITE_P(
    Cas, LectureRefusee,
    ::testing::Values(CasLecture{"absent", Genre::Absent, 0, nullptr},
                      CasLecture{"vide", Genre::Octets, 0, MAUVAISE_TAILLE},
                      CasLecture{"un_octet", Genre::Octets, 1, MAUVAISE_TAILLE},
                      CasLecture{"cent_octets", Genre::Octets, 100, MAUVAISE_TAILLE},
                      CasLecture{"un_de_moins", Genre::Octets, TAILLE_FICHIER_PARAMETRES - 1,
                                 MAUVAISE_TAILLE},
                      CasLecture{"un_de_plus", Genre::Octets, TAILLE_FICHIER_PARAMETRES + 1, MAUVAISE_TAILLE},
                      CasLecture{"un_gigaoctet_creux", Genre::Creux, uintmax_t{1} << 30, MAUVAISE_TAILLE},
                      CasLecture{"fifo", Genre::Fifo, 0, PAS_ORDINAIRE},
                      CasLecture{"dossier", Genre::Dossier, 0, PAS_ORDINAIRE},
                      CasLecture{"lien_vers_dev_zero", Genre::VersDevZero, 0, PAS_ORDINAIRE}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(FichierParametres, UnCheminSansDossierNeCreeRien) {
    parametres_evaluation.seuils_phase[1] = 20;
    const TParametresEvaluation avant = parametres_evaluation;
    // The folder "absent" does not exist under the scratch folder, so the save fails when opening
    // the file and must not create the folder.
    EXPECT_FALSE(ecrire_parametres(chemin("absent/x.par").c_str()));
    ASSERT_EQ(erreurs.size(), 1u);
    EXPECT_EQ(erreurs[0], "Impossible d'ouvrir ce fichier : " + chemin("absent/x.par"));
    EXPECT_EQ(std::memcmp(&parametres_evaluation, &avant, sizeof avant), 0);
    EXPECT_FALSE(fs::exists(chemin("absent")));
}

TEST_F(FichierParametres, UneSauvegardeRateeLaisseLaCibleEtAucunReste) {
    // The target is a folder: the write succeeds but the file cannot take its place.
    fs::create_directory(chemin("cible.par"));
    EXPECT_FALSE(ecrire_parametres(chemin("cible.par").c_str()));
    EXPECT_EQ(erreurs.size(), 1u);
    EXPECT_TRUE(fs::is_directory(chemin("cible.par")));
    // The scratch folder holds only the target folder, so nothing written on the way to the failed
    // save is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier), fs::directory_iterator{}), 1);
}

TEST_F(FichierParametres, RemplacerUnFichierGardeSesDroits) {
    ecrire_octets(chemin("a.par"), std::vector<uint8_t>(TAILLE_FICHIER_PARAMETRES, 0));
    // Owner read-write and group read are set before the save, and replacing the file must keep
    // them.
    fs::permissions(chemin("a.par"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    parametres_evaluation.temps_avance[3] = -5;
    ASSERT_TRUE(ecrire_parametres(chemin("a.par").c_str()));
    EXPECT_EQ(fs::status(chemin("a.par")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Tempo weight 3 sits at 575 + 3, and −5 is stored as the byte 256 − 5 = 251.
    EXPECT_EQ(lire_octets(chemin("a.par"))[575 + 3], 251);
}
} // namespace
