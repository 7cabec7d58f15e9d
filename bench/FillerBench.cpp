// How long fill-grid takes to fill the patterns it ships with. The goals: a 15x15 with about 20%
// black cells and no entry longer than 8 letters in at most 1 s median, a 10x10 in at most 0.2 s.
//
// Each iteration fills the pattern once per seed for kSeeds seeds and reports the median of those
// fills as the iteration's time (manual time), so the figure is "a typical fill", not an average
// that one unlucky seed can drag. The words are loaded once, as fill-grid does before filling.

#include "tools/filler/Filler.hpp"
#include "tools/filler/WordSources.hpp"
#include "tools/words/Words.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int kSeeds = 25;

const filler::LoadedWords& loadedWords() {
    static const filler::LoadedWords words = [] {
        filler::WordSources sources;
        sources.dictionary = words::kDefaultDictionary;
        sources.prefer.push_back(INCROCI_COMMON_WORDS);
        return filler::loadWords(sources);
    }();
    return words;
}

const filler::Index& index() {
    static const filler::Index built(loadedWords().lexicon);
    return built;
}

void BM_FillMedian(benchmark::State& state, const std::string& name) {
    const filler::Pattern pattern = filler::loadPattern(std::string(INCROCI_PATTERNS_DIR) + "/" + name);
    const filler::Index& words = index();
    std::uint64_t nextSeed = 1;
    double worst = 0;
    long failed = 0, nodes = 0, fills = 0;
    for (auto _ : state) {
        std::vector<double> times;
        for (int k = 0; k < kSeeds; ++k) {
            filler::FillOptions options;
            options.seed = nextSeed++;
            options.seconds = 10;
            const auto start = std::chrono::steady_clock::now();
            const filler::FillResult r = filler::fill(words, pattern, options);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            benchmark::DoNotOptimize(r.grid.data());
            times.push_back(seconds);
            worst = std::max(worst, seconds);
            nodes += r.nodes;
            ++fills;
            if (r.status != filler::FillResult::Status::Filled) ++failed;
        }
        std::nth_element(times.begin(), times.begin() + kSeeds / 2, times.end());
        state.SetIterationTime(times[kSeeds / 2]);
    }
    state.counters["worst_s"] = worst;
    state.counters["failed"] = static_cast<double>(failed);
    state.counters["nodes_per_fill"] = fills ? static_cast<double>(nodes) / fills : 0;
}

void BM_LoadWords(benchmark::State& state) {
    for (auto _ : state) {
        filler::WordSources sources;
        sources.dictionary = words::kDefaultDictionary;
        sources.prefer.push_back(INCROCI_COMMON_WORDS);
        const filler::LoadedWords loaded = filler::loadWords(sources);
        const filler::Index built(loaded.lexicon);
        benchmark::DoNotOptimize(built.maxLength());
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_FillMedian, 15x15_a, std::string("15x15-a.txt"))->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_FillMedian, 15x15_b, std::string("15x15-b.txt"))->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_FillMedian, 10x10_a, std::string("10x10-a.txt"))->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_FillMedian, 10x10_b, std::string("10x10-b.txt"))->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadWords)->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK_MAIN();
