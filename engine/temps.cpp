#include "engine/temps.h"

#include <algorithm>
#include <climits>

TTempsAlloue allouer_temps(const TLimitesTemps& l) {
    // In 64 bits and clamped: a game file or "Autre" may bring time controls near the 32-bit
    // limits, and the products below would overflow there.
    const int64_t n = l.demi_coup, t = l.cadence_temps, c = l.cadence_limite, u = l.temps_utilise;
    int64_t a;
    if (!l.analyse) {
        if (n < 100) {
            a = (t - u) / (100 - n);
        } else {
            const int64_t k = n / 50;
            a = ((k + 1) * t / 2 - u) / ((k + 1) * 50 - n);
        }
        a = a * 9 / 10;
        if (a < 1 && t != 50) a = 1;
        if (t / 150 > a && t / 150 + u < c) a = t / 150;
    } else {
        a = t / 50;
    }
    if (t / 10 < a) a = t / 10;
    auto borner = [](int64_t v) {
        return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN / 8, INT32_MAX / 8));
    };
    TTempsAlloue r{borner(a), borner(5 * a), borner(n < 100 ? c : (n + 1) * c / 100)};
    if (t == 32000 || l.sans_limite) r.alloue = r.maximum = 3200000;
    return r;
}
