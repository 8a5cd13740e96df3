#include "engine/temps.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct CasAllocation {
    int32_t n, t, l, u;
    bool analyse, reflexion;
    int32_t alloue, maximum, limite;
};

const CasAllocation cas_allocation[] = {
    {20, 160, 178, 30, false, false, 1, 5, 178},                 // 130 / 80 = 1, 9/10 gives 0, raised to 1
    {120, 540, 598, 400, false, false, 11, 55, 121 * 598 / 100}, // K = 2: (810 - 400) / 30 = 13, then 11
    {0, 1680, 1798, 0, false, false, 14, 70, 1798},              // 1680 / 100 = 16, 9/10 gives 14
    {0, 5, 58, 0, false, false, 0, 0, 58},                       // a depth level: the tenth caps it at 0
    {10, 3000, 3600, 2990, false, false, 20, 100, 3600},         // budget spent: the 150th of T takes over
    {10, 1680, 1798, 0, true, false, 33, 165, 1798},             // analysis: T / 50
    {10, 32000, 32000, 0, false, false, 3200000, 3200000, 32000},
    {10, 160, 178, 0, false, true, 3200000, 3200000, 178},
};

TEST(Temps, AllocationDuTemps) {
    for (const CasAllocation& c : cas_allocation) {
        SCOPED_TRACE("N " + std::to_string(c.n) + " T " + std::to_string(c.t) + " U " + std::to_string(c.u));
        const TTempsAlloue a = allouer_temps({c.n, c.t, c.l, c.u, c.analyse, c.reflexion});
        EXPECT_EQ(a.alloue, c.alloue);
        EXPECT_EQ(a.maximum, c.maximum);
        EXPECT_EQ(a.limite_totale, c.limite);
    }
}

// Time controls near the 32-bit limits, as "Autre" or a game file brings them: no overflow (the
// sanitizer build checks), an allotment within the control, and limits that still stop a search.
TEST(Temps, AllocationAuxLimitesSansDebordement) {
    const int32_t autre_max = 55 * ((INT32_MAX - 2) / 60);
    for (int32_t n : {0, 99, 100, 400, 509})
        for (int32_t t : {autre_max, INT32_MAX, INT32_MIN, -1})
            for (int32_t u : {0, 1000000000, -1000000000}) {
                SCOPED_TRACE("N " + std::to_string(n) + " T " + std::to_string(t) + " U " +
                             std::to_string(u));
                const TTempsAlloue a = allouer_temps({n, t, t > 0 ? t : 58, u, false, false});
                if (t > 0) {
                    EXPECT_GE(a.alloue, 1);
                    EXPECT_LE(a.alloue, t / 10);
                    EXPECT_GE(a.maximum, a.alloue);
                    EXPECT_GT(a.limite_totale, 0);
                }
            }
}

} // namespace
