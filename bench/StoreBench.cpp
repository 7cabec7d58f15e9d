// The saved-state store at the frame rate: per-frame commit times, a frame that rewrites a whole grid,
// opening a store, and the bytes an hour of play writes. Figures and goals are in docs/performance.md.
#include "core/SqliteStore.hpp"

#include "tests/support/TempFolder.hpp"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// Every fdatasync and fsync of the process, SQLite's included, goes through these: SQLite calls them
// from the shared library, and a definition in the program comes first.
std::atomic<long> diskWaits{0}, frameThreadDiskWaits{0};
std::atomic<std::thread::id> frameThread{};
void countDiskWait() {
    ++diskWaits;
    if (std::this_thread::get_id() == frameThread.load()) ++frameThreadDiskWaits;
}
extern "C" int fdatasync(int fd) {
    countDiskWait();
    return static_cast<int>(::syscall(SYS_fdatasync, fd));
}
extern "C" int fsync(int fd) {
    countDiskWait();
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const core::SqliteStoreOptions kNoThread{0ms};

using BenchFolder = testsupport::TempFolder;

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

struct Spread {
    double median = 0, p99 = 0, max = 0, total = 0;
};

Spread spreadOf(std::vector<double> samples) {
    Spread s;
    if (samples.empty()) return s;
    std::sort(samples.begin(), samples.end());
    std::size_t n = samples.size();
    s.median = samples[n / 2];
    s.p99 = samples[std::min(n - 1, static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(n))) - 1)];
    s.max = samples.back();
    for (double x : samples) s.total += x;
    return s;
}

void report(benchmark::State& state, const std::string& prefix, const Spread& s) {
    state.counters[prefix + "median_us"] = s.median;
    state.counters[prefix + "p99_us"] = s.p99;
    state.counters[prefix + "max_us"] = s.max;
}

std::string cellKey(int i) { return "Griglia_" + std::to_string(i / 15) + "_" + std::to_string(i % 15) + "_Lettera"; }

// A store the size of a well-played game: grid letters as texts, progress as integers.
void fill(engine::Store& store, int keys) {
    for (int i = 0; i < keys; ++i) {
        if (i % 2) store.setText(cellKey(i), std::string(1, static_cast<char>('A' + i % 26)));
        else store.setInt("Progresso_Livello_" + std::to_string(i), i);
    }
    store.checkpoint();
}

long long ioCounter(const std::string& which) {
    std::ifstream io("/proc/self/io");
    std::string name;
    long long value = 0;
    while (io >> name >> value)
        if (name == which + ":") return value;
    return -1;
}

long long writtenBytes() { return ioCounter("wchar"); }

// One changed key a frame, 10,000 frames, with the background checkpoint running. Frames are paced at
// 1 ms and the thread folds every 60 ms: the game's 60 frames per checkpoint, in a sixteenth of the time.
void BM_CommitOneKeyPerFrame(benchmark::State& state) {
    for (auto _ : state) {
        BenchFolder folder;
        core::SqliteStore store(folder.file("incroci.db"), nullptr, core::SqliteStoreOptions{60ms});
        fill(store, 2000);
        std::vector<double> times;
        times.reserve(10000);
        int carried = 0;
        auto next = Clock::now();
        for (int frame = 0; frame < 10000; ++frame) {
            next += 1ms;
            std::this_thread::sleep_until(next);
            store.setInt("Orologio", frame);
            auto start = Clock::now();
            store.commit();
            times.push_back(microseconds(Clock::now() - start));
            if (store.uncommittedKeys() > 0) ++carried;
        }
        Spread s = spreadOf(times);
        state.SetIterationTime(s.total / 1e6);
        report(state, "", s);
        state.counters["frames_carried_over"] = carried;
        state.counters["frames_over_1ms"] =
            static_cast<double>(std::count_if(times.begin(), times.end(), [](double us) { return us > 1000; }));
    }
}
BENCHMARK(BM_CommitOneKeyPerFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void openRaw(const std::string& path, sqlite3** db) {
    sqlite3_open(path.c_str(), db);
    sqlite3_exec(*db,
                 "PRAGMA page_size=1024; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "PRAGMA wal_autocheckpoint=0;"
                 "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
}

// A frame that rewrites all 225 cells of a 15x15 grid: the store's one transaction against the same
// 225 upserts each committed on its own.
void BM_Frame225Keys(benchmark::State& state) {
    constexpr int kFrames = 600;
    for (auto _ : state) {
        BenchFolder folder;
        core::SqliteStore store(folder.file("incroci.db"), nullptr, kNoThread);
        fill(store, 2000);
        std::vector<double> together;
        for (int frame = 0; frame < kFrames; ++frame) {
            for (int cell = 0; cell < 225; ++cell)
                store.setText(cellKey(cell), std::string(1, static_cast<char>('A' + (cell + frame) % 26)));
            auto start = Clock::now();
            store.commit();
            together.push_back(microseconds(Clock::now() - start));
            if (frame % 60 == 59) store.checkpoint();
        }

        sqlite3* db = nullptr;
        openRaw(folder.file("autocommit.db"), &db);
        sqlite3_stmt* upsert = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO kv(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           -1, &upsert, nullptr);
        std::vector<std::string> keys;
        for (int cell = 0; cell < 2000; ++cell) keys.push_back(cellKey(cell));
        std::vector<double> alone;
        for (int frame = 0; frame < kFrames; ++frame) {
            std::string letters[225];
            for (int cell = 0; cell < 225; ++cell) letters[cell] = std::string(1, static_cast<char>('A' + (cell + frame) % 26));
            auto start = Clock::now();
            for (int cell = 0; cell < 225; ++cell) {
                sqlite3_bind_text(upsert, 1, keys[cell].data(), static_cast<int>(keys[cell].size()), SQLITE_STATIC);
                sqlite3_bind_text(upsert, 2, letters[cell].data(), 1, SQLITE_STATIC);
                sqlite3_step(upsert);
                sqlite3_reset(upsert);
            }
            alone.push_back(microseconds(Clock::now() - start));
            if (frame % 60 == 59) sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        }
        sqlite3_finalize(upsert);
        sqlite3_close(db);

        Spread one = spreadOf(together), each = spreadOf(alone);
        state.SetIterationTime(one.total / 1e6);
        report(state, "", one);
        report(state, "autocommit_", each);
        state.counters["autocommit_over_one_transaction"] = each.median / one.median;
    }
}
BENCHMARK(BM_Frame225Keys)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Opening a store as the game does at start: lock, check, read every row into memory.
void BM_OpenAndLoad(benchmark::State& state) {
    BenchFolder folder;
    std::string path = folder.file("incroci.db");
    {
        core::SqliteStore store(path, nullptr, kNoThread);
        fill(store, static_cast<int>(state.range(0)));
    }
    for (auto _ : state) {
        auto start = Clock::now();
        auto store = std::make_unique<core::SqliteStore>(path, nullptr, kNoThread);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        benchmark::DoNotOptimize(store->has("Progresso_Livello_0"));
    }
    state.counters["keys"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_OpenAndLoad)->Arg(500)->Arg(2000)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond);

// One hour at 60 frames a second with a clock key that changes once a second, and a full checkpoint()
// every 60 frames: the store's old one-second schedule, kept for comparison with BM_HourOn15x15.
// Counts every byte the process hands to write().
void BM_HourOfPlayBytesWritten(benchmark::State& state) {
    for (auto _ : state) {
        BenchFolder folder;
        core::SqliteStore store(folder.file("incroci.db"), nullptr, kNoThread);
        fill(store, 2000);
        long long before = writtenBytes();
        auto start = Clock::now();
        for (int frame = 0; frame < 216000; ++frame) {
            store.setInt("Orologio", frame / 60);
            store.commit();
            if (frame % 60 == 59) store.checkpoint();
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        state.counters["written_MB"] = static_cast<double>(writtenBytes() - before) / 1e6;
    }
}
BENCHMARK(BM_HourOfPlayBytesWritten)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// One hour of the 15x15 board as the game plays it: 60 frames a second, the clock key changing every
// second, a letter every 10 seconds, the background fold on the game's own schedule. The schedule's
// clock is simulated, so the hour takes seconds; every 30 simulated seconds the files are written
// back as the kernel would (its dirty pages expire after 30 s), so re-dirtied pages are charged again.
// Reports the bytes charged to the process (write_bytes: what reaches the device), the bytes handed
// to write, and the waits for the disk (fdatasync and fsync), against the goals in docs/reliability.md.
void BM_HourOn15x15(benchmark::State& state) {
    for (auto _ : state) {
        BenchFolder folder;
        const std::string path = folder.file("incroci.db");
        Clock::time_point simulated{};
        core::SqliteStoreOptions options;  // the game's schedule
        options.clock = [&simulated] { return simulated; };
        long charged = 0, handed = 0, waits = 0, frameWaits = 0, frames = 0;
        {
            core::SqliteStore store(path, nullptr, options);
            fill(store, 2000);
            auto writeBack = [&] {
                for (const char* suffix : {"", "-wal", "-shm"}) {
                    int fd = ::open((path + suffix).c_str(), O_RDONLY | O_CLOEXEC);
                    if (fd >= 0) ::syscall(SYS_fdatasync, fd), ::close(fd);
                }
            };
            writeBack();
            const long long charged0 = ioCounter("write_bytes"), handed0 = writtenBytes();
            const long waits0 = diskWaits.load(), frameWaits0 = frameThreadDiskWaits.load();
            frameThread = std::this_thread::get_id();
            auto start = Clock::now();
            for (int frame = 0; frame < 216000; ++frame) {
                simulated += std::chrono::microseconds(16667);
                const int second = frame / 60;
                store.setInt("tempo1classica15x15", second);
                if (frame % 600 == 0) {
                    const int cell = (frame / 600) % 225;
                    store.setText("1classica15x15" + std::to_string(cell % 15 + 1) + "x" + std::to_string(cell / 15 + 1),
                                  std::string(1, static_cast<char>('A' + cell % 26)));
                }
                store.commit();
                // A fold takes milliseconds of the game's 16 ms frames: the simulated clock waits for it.
                while (store.checkpointPending()) std::this_thread::sleep_for(100us);
                if (frame % 1800 == 1799) writeBack();
            }
            frames = 216000;
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
            charged = ioCounter("write_bytes") - charged0;
            handed = writtenBytes() - handed0;
            waits = diskWaits.load() - waits0;
            frameWaits = frameThreadDiskWaits.load() - frameWaits0;
            frameThread = std::thread::id{};
        }
        state.counters["charged_MB"] = static_cast<double>(charged) / 1e6;
        state.counters["handed_to_write_MB"] = static_cast<double>(handed) / 1e6;
        state.counters["disk_waits"] = static_cast<double>(waits);
        state.counters["disk_waits_on_frame_thread"] = static_cast<double>(frameWaits);
        state.counters["seconds_per_disk_wait"] = waits ? 3600.0 / static_cast<double>(waits) : 3600.0;
        state.counters["frames"] = static_cast<double>(frames);
    }
}
BENCHMARK(BM_HourOn15x15)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
