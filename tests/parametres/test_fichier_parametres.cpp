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
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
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
        std::memset(tampon_parametres, 0, sizeof tampon_parametres);
    }
    void TearDown() override { installer_hote(hote_sans_fenetre()); }
    std::string chemin(const char* nom) const { return (dossier / nom).string(); }
};

TEST_F(FichierParametres, LitChaqueChampASaPlaceEtRecrireRedonneLeFichier) {
    std::vector<uint8_t> image = image_type(TAILLE_FICHIER_PARAMETRES, 3);
    // Single values are signed, table values are not.
    image[544] = 200;
    image[575] = 200;
    image[1] = 200;
    ecrire_octets(chemin("a.par"), image);
    ASSERT_TRUE(lire_parametres(chemin("a.par").c_str()));
    const TParametresEvaluation& p = parametres_evaluation;
    EXPECT_EQ(p.tables_cases[0][0], image[0]);
    EXPECT_EQ(p.tables_cases[0][1], 200);
    EXPECT_EQ(p.temps_avance[0], -56);
    EXPECT_EQ(p.tables_cases[3][5], image[219 + 5]);
    EXPECT_EQ(p.tables_cases[6][72], image[438 + 72]);
    EXPECT_EQ(p.tables_cases[7][32], image[511 + 32]);
    EXPECT_EQ(p.tables_cases[7][33], image[584]);
    EXPECT_EQ(p.tables_cases[7][71], image[622]);
    EXPECT_EQ(p.tables_cases[7][72], image[583]);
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
    EXPECT_EQ(lire_octets(chemin("b.par")), image);
    EXPECT_TRUE(erreurs.empty());
}

TEST_F(FichierParametres, SauverPuisChargerRendTousLesParametres) {
    TParametresEvaluation original;
    auto* octets = reinterpret_cast<uint8_t*>(&original);
    for (size_t i = 0; i < sizeof original; ++i) octets[i] = static_cast<uint8_t>(i * 13 + 5);
    parametres_evaluation = original;
    ASSERT_TRUE(ecrire_parametres(chemin("a.par").c_str()));
    EXPECT_EQ(fs::file_size(chemin("a.par")), static_cast<uintmax_t>(TAILLE_FICHIER_PARAMETRES));
    std::vector<uint8_t> ecrit = lire_octets(chemin("a.par"));
    // A fresh image: what lies behind the values stays zero.
    EXPECT_EQ(std::vector<uint8_t>(ecrit.begin() + 623, ecrit.end()), std::vector<uint8_t>(543, 0));

    std::memset(&parametres_evaluation, 0, sizeof parametres_evaluation);
    ASSERT_TRUE(lire_parametres(chemin("a.par").c_str()));
    EXPECT_EQ(std::memcmp(&parametres_evaluation, &original, sizeof original), 0);
}

TEST_F(FichierParametres, LesOctetsDeFinSuiventLImage) {
    std::vector<uint8_t> a = image_type(TAILLE_FICHIER_PARAMETRES, 11);
    ecrire_octets(chemin("a.par"), a);
    ASSERT_TRUE(lire_parametres(chemin("a.par").c_str()));
    parametres_evaluation.tables_cases[2][10] ^= 0xFF;
    ASSERT_TRUE(ecrire_parametres(chemin("b.par").c_str()));
    ASSERT_TRUE(ecrire_parametres(chemin("c.par").c_str()));
    std::vector<uint8_t> b = lire_octets(chemin("b.par"));
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 623, b.end()), std::vector<uint8_t>(a.begin() + 623, a.end()));
    EXPECT_EQ(b[146 + 10], static_cast<uint8_t>(a[146 + 10] ^ 0xFF));
    EXPECT_EQ(lire_octets(chemin("c.par")), b);
}

TEST_F(FichierParametres, UnFichierPlusLongEstLuPourSesPremiersOctets) {
    std::vector<uint8_t> a = image_type(TAILLE_FICHIER_PARAMETRES + 40, 5);
    ecrire_octets(chemin("long.par"), a);
    ASSERT_TRUE(lire_parametres(chemin("long.par").c_str()));
    EXPECT_EQ(parametres_evaluation.temps_avance[7], static_cast<int8_t>(a[582]));
    EXPECT_EQ(std::memcmp(tampon_parametres, a.data(), TAILLE_FICHIER_PARAMETRES), 0);
    EXPECT_TRUE(erreurs.empty());
}

struct CasLecture {
    const char* nom;
    size_t taille; // 0: no file at all
};

void PrintTo(const CasLecture& c, std::ostream* os) {
    *os << c.nom;
}

class LectureRefusee : public FichierParametres, public ::testing::WithParamInterface<CasLecture> {};

TEST_P(LectureRefusee, MontreLaBoiteUneFoisEtNeChangeRien) {
    parametres_evaluation.seuils_phase[0] = 40;
    parametres_evaluation.tables_cases[0][1] = 9;
    tampon_parametres[700] = 77;
    const TParametresEvaluation avant = parametres_evaluation;
    std::vector<uint8_t> image_avant(tampon_parametres, tampon_parametres + TAILLE_FICHIER_PARAMETRES);
    if (GetParam().taille) ecrire_octets(chemin("f.par"), image_type(GetParam().taille, 1));

    EXPECT_FALSE(lire_parametres(chemin("f.par").c_str()));
    ASSERT_EQ(erreurs.size(), 1u);
    EXPECT_EQ(erreurs[0], "Impossible d'ouvrir ce fichier : " + chemin("f.par"));
    EXPECT_EQ(std::memcmp(&parametres_evaluation, &avant, sizeof avant), 0);
    EXPECT_EQ(std::vector<uint8_t>(tampon_parametres, tampon_parametres + TAILLE_FICHIER_PARAMETRES),
              image_avant);
}

INSTANTIATE_TEST_SUITE_P(Cas, LectureRefusee,
                         ::testing::Values(CasLecture{"absent", 0}, CasLecture{"un_octet", 1},
                                           CasLecture{"cent_octets", 100},
                                           CasLecture{"un_de_moins", TAILLE_FICHIER_PARAMETRES - 1}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(FichierParametres, UnDossierIllisibleEstRefuse) {
    fs::create_directory(chemin("sous"));
    EXPECT_FALSE(lire_parametres(chemin("sous").c_str()));
    EXPECT_EQ(erreurs.size(), 1u);
}

// Read whole, /dev/zero would pass for a set of zeros; a FIFO would hold the reader for good.
TEST_F(FichierParametres, UnLienVersDevZeroOuUneFifoSontRefusesSansAttendre) {
    fs::create_symlink("/dev/zero", chemin("zero.par"));
    FifoGardee fifo(chemin("fifo.par"));
    parametres_evaluation.seuils_phase[0] = 40;
    const TParametresEvaluation avant = parametres_evaluation;
    for (const char* nom : {"zero.par", "fifo.par"}) {
        SCOPED_TRACE(nom);
        erreurs.clear();
        EXPECT_FALSE(lire_parametres(chemin(nom).c_str()));
        EXPECT_EQ(erreurs, std::vector<std::string>{"Impossible d'ouvrir ce fichier : " + chemin(nom)});
        EXPECT_EQ(std::memcmp(&parametres_evaluation, &avant, sizeof avant), 0);
    }
    EXPECT_FALSE(fifo.ouverte());
}

TEST_F(FichierParametres, UnCheminSansDossierNeCreeRien) {
    parametres_evaluation.seuils_phase[1] = 20;
    const TParametresEvaluation avant = parametres_evaluation;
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
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier), fs::directory_iterator{}), 1);
}

TEST_F(FichierParametres, RemplacerUnFichierGardeSesDroits) {
    ecrire_octets(chemin("a.par"), std::vector<uint8_t>(TAILLE_FICHIER_PARAMETRES, 0));
    fs::permissions(chemin("a.par"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    parametres_evaluation.temps_avance[3] = -5;
    ASSERT_TRUE(ecrire_parametres(chemin("a.par").c_str()));
    EXPECT_EQ(fs::status(chemin("a.par")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(lire_octets(chemin("a.par"))[575 + 3], 251);
}
} // namespace
