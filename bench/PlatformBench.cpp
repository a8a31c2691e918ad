// Cost of the saved-data calls the game makes on the frame thread.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "engine/platform/desktop/SqlitePreferenceStore.h"

namespace skyrun {
namespace {

// A store in its own temporary folder, filled like a player's progress after some play.
class BenchStore {
public:
    BenchStore()
        : dir_(std::filesystem::temp_directory_path() /
               ("skyrun-bench-" + std::to_string(::getpid()) + "-" +
                std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(dir_);
        store_.emplace(dir_ / "prefs.db");
        for (int i = 0; i < 300; ++i)
            store_->SetInt("Vampire_Item" + std::to_string(i) + "_isUnLocked", i);
    }
    ~BenchStore() {
        store_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    SqlitePreferenceStore& store() { return *store_; }

private:
    std::filesystem::path dir_;
    std::optional<SqlitePreferenceStore> store_;
};

// A committed write: returns only once the value is durable on disk.
void BM_PrefsSetIntCommitted(benchmark::State& state) {
    BenchStore bench;
    int value = 0;
    for (auto _ : state) bench.store().SetInt("currency_KiroCoin_balance", ++value);
}
BENCHMARK(BM_PrefsSetIntCommitted)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_PrefsGetInt(benchmark::State& state) {
    BenchStore bench;
    bench.store().SetInt("currency_KiroCoin_balance", 5000);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.store().GetInt("currency_KiroCoin_balance"));
}
BENCHMARK(BM_PrefsGetInt)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace skyrun
