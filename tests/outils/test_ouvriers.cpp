// The tools' pool of worker processes: each task's result under its own index whatever the
// order they end in, a failed task reported as such, never more processes at once than asked, no
// new task once the caller says so; tasks of their own process see nothing of one another, tasks
// that take turns in a worker see what its earlier ones left.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tools/commun/ouvriers.h"

namespace {

class Ouvriers : public testing::TestWithParam<TProcessus> {};

TEST_P(Ouvriers, EachResultComesBackUnderItsTaskWhateverItsSize) {
    // Later tasks end first, and one result is many times a pipe's capacity.
    const auto r = repartir(
        6, 3,
        [](size_t k) {
            usleep(static_cast<useconds_t>((6 - k) * 20000));
            return k == 2 ? std::string(3 << 20, 'x') : "tache " + std::to_string(k);
        },
        {}, GetParam());
    ASSERT_EQ(r.size(), 6u);
    for (size_t k = 0; k < r.size(); ++k) {
        ASSERT_TRUE(r[k].has_value()) << k;
        EXPECT_EQ(*r[k], k == 2 ? std::string(3 << 20, 'x') : "tache " + std::to_string(k));
    }
}

TEST_P(Ouvriers, NoMoreProcessesRunAtOnceThanAsked) {
    using horloge = std::chrono::steady_clock;
    const auto r = repartir(
        9, 3,
        [](size_t) {
            const auto debut = horloge::now().time_since_epoch().count();
            usleep(40000);
            const auto fin = horloge::now().time_since_epoch().count();
            return std::to_string(debut) + " " + std::to_string(fin);
        },
        {}, GetParam());
    std::vector<std::pair<long long, int>> bornes;
    for (const auto& e : r) {
        ASSERT_TRUE(e.has_value());
        char* suite = nullptr;
        const long long debut = std::strtoll(e->c_str(), &suite, 10);
        bornes.push_back({debut, +1});
        bornes.push_back({std::strtoll(suite, nullptr, 10), -1});
    }
    // An end before a start at the same instant.
    std::sort(bornes.begin(), bornes.end());
    int en_cours = 0, pointe = 0;
    for (const auto& [t, d] : bornes) pointe = std::max(pointe, en_cours += d);
    EXPECT_LE(pointe, 3);
    EXPECT_GE(pointe, 2) << "the tasks ran one after the other";
}

TEST_P(Ouvriers, NoTaskStartsOnceTheCallerHasHeardEnough) {
    const auto r = repartir(
        5, 1, [](size_t k) { return std::to_string(k); },
        [](size_t k, const std::optional<std::string>&) { return k < 1; }, GetParam());
    EXPECT_EQ(r[0], std::optional<std::string>("0"));
    EXPECT_EQ(r[1], std::optional<std::string>("1"));
    for (size_t k = 2; k < r.size(); ++k) EXPECT_FALSE(r[k].has_value()) << k;
}

INSTANTIATE_TEST_SUITE_P(Modes, Ouvriers, testing::Values(TProcessus::ParTache, TProcessus::EnAlternance),
                         [](const auto& info) {
                             return info.param == TProcessus::ParTache ? "ParTache" : "EnAlternance";
                         });

int etat_global = 0;

TEST(OuvriersParTache, EachTaskStartsFromTheCallersState) {
    etat_global = 7;
    const auto r = repartir(4, 1, [](size_t) { return std::to_string(etat_global++); });
    for (const auto& e : r) EXPECT_EQ(e, std::optional<std::string>("7"));
    EXPECT_EQ(etat_global, 7);
}

TEST(OuvriersParTache, ATaskThatFailsGivesNothingAndTheOthersGoOn) {
    std::vector<size_t> entendues;
    const auto r = repartir(
        5, 2,
        [](size_t k) -> std::string {
            if (k == 1) kill(getpid(), SIGKILL);
            if (k == 2) throw std::runtime_error("tache");
            return std::to_string(k);
        },
        [&](size_t k, const std::optional<std::string>&) {
            entendues.push_back(k);
            return true;
        });
    EXPECT_EQ(r[0], std::optional<std::string>("0"));
    EXPECT_FALSE(r[1].has_value());
    EXPECT_FALSE(r[2].has_value());
    EXPECT_EQ(r[3], std::optional<std::string>("3"));
    EXPECT_EQ(r[4], std::optional<std::string>("4"));
    std::sort(entendues.begin(), entendues.end());
    EXPECT_EQ(entendues, (std::vector<size_t>{0, 1, 2, 3, 4}));
}

// Worker 0 runs tasks 0, 2, 4 and worker 1 tasks 1, 3, 5, each on the state its earlier tasks
// left; the caller's stays as it was.
TEST(OuvriersEnAlternance, AWorkerRunsItsTasksInTurnOnItsOwnState) {
    etat_global = 7;
    const auto r = repartir(
        6, 2, [](size_t) { return std::to_string(etat_global++); }, {}, TProcessus::EnAlternance);
    const std::vector<std::optional<std::string>> attendus = {"7", "7", "8", "8", "9", "9"};
    EXPECT_EQ(r, attendus);
    EXPECT_EQ(etat_global, 7);
}

// A task that throws fails alone; a worker that dies takes its later tasks with it.
TEST(OuvriersEnAlternance, AFailedTaskOrAWorkerThatDiesGivesNothing) {
    std::vector<size_t> entendues;
    const auto r = repartir(
        6, 2,
        [](size_t k) -> std::string {
            if (k == 1) kill(getpid(), SIGKILL);
            if (k == 2) throw std::runtime_error("tache");
            return std::to_string(k);
        },
        [&](size_t k, const std::optional<std::string>&) {
            entendues.push_back(k);
            return true;
        },
        TProcessus::EnAlternance);
    const std::vector<std::optional<std::string>> attendus = {"0",          std::nullopt, std::nullopt,
                                                              std::nullopt, "4",          std::nullopt};
    EXPECT_EQ(r, attendus);
    std::sort(entendues.begin(), entendues.end());
    EXPECT_EQ(entendues, (std::vector<size_t>{0, 1, 2, 4}));
}

} // namespace
