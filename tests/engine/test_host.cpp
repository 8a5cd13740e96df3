#include "engine/host.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::string derniere_erreur;
void noter_erreur(const char* m) {
    derniere_erreur = m;
}
} // namespace

TEST(Hote, EntreesVidesGardentLeServiceSansFenetre) {
    THoteMoteur h;
    h.signaler_erreur = noter_erreur;
    installer_hote(h);
    signaler_erreur("Impossible d'ouvrir ce fichier");
    EXPECT_EQ(derniere_erreur, "Impossible d'ouvrir ce fichier");
    ASSERT_NE(hote_moteur.lire_heure, nullptr);
    int32_t t0 = lire_heure();
    EXPECT_GE(lire_heure(), t0);
    installer_hote(hote_sans_fenetre());
}
