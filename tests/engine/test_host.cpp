#include "engine/host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {
std::string derniere_erreur;
void noter_derniere_erreur(const char* m) {
    derniere_erreur = m;
}
} // namespace

TEST(Hote, EntreesVidesGardentLeServiceSansFenetre) {
    THoteMoteur h;
    h.signaler_erreur = noter_derniere_erreur;
    installer_hote(h);
    signaler_erreur("Impossible d'ouvrir ce fichier");
    EXPECT_EQ(derniere_erreur, "Impossible d'ouvrir ce fichier");
    ASSERT_NE(hote_moteur.lire_heure, nullptr);
    int32_t t0 = lire_heure();
    EXPECT_GE(lire_heure(), t0);
    installer_hote(hote_sans_fenetre());
}

// The default clock is the system's monotonic one, which a change of the wall clock (a time
// change, a month's end) does not move: a search's elapsed time never goes backwards or leaps.
TEST(Hote, HeureMonotoneEtNonMurale) {
    installer_hote(hote_sans_fenetre());
    timespec mono{};
    clock_gettime(CLOCK_MONOTONIC, &mono);
    const int32_t h = lire_heure();
    EXPECT_LE(std::abs(static_cast<int64_t>(h) - static_cast<int64_t>(mono.tv_sec)), 1);
    EXPECT_GT(std::abs(static_cast<int64_t>(std::time(nullptr)) - h), 86400);
}
