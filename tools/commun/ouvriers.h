// A pool of worker processes for the tools that search for minutes. The engine is one set of
// global tables, so work runs in parallel only in processes of its own, forked from the caller;
// each sends its results back through a pipe, in the tool's own format.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// How the tasks share the processes.
enum class TProcessus : uint8_t {
    // A process of its own for each task, forked from the caller as it stands at the call: no
    // task depends on another, and the results not on the number of processes. A fork costs
    // the pages a task writes of the caller's memory.
    ParTache,
    // One process per worker, worker w running tasks w, w + processus, ... in that order: for
    // many short tasks over a large state, each task seeing what its worker's earlier ones left
    // (the results hold for that number of processes).
    EnAlternance,
};

// Runs travail(k) for k = 0 .. n - 1, at most `processus` processes at once (at least one).
// Entry k of the result holds the bytes task k returned, or nothing when its process could not
// start or died, or its task threw. fait, when given, hears of each task as it ends, in the
// order they end; once it answers false no further task starts (those running end, the others
// hold nothing).
std::vector<std::optional<std::string>>
repartir(size_t n, int processus, const std::function<std::string(size_t)>& travail,
         const std::function<bool(size_t, const std::optional<std::string>&)>& fait = {},
         TProcessus mode = TProcessus::ParTache);
