// Cost of the stored-value files: a value written and read back through its file, the same
// in memory only, and a getter that reads its file at every call (as the contact handlers do).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/store/Database.h"
#include "core/store/Payload.h"
#include "core/store/SaveFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace {
namespace fs = std::filesystem;
using namespace ZelkoraAddOns;

constexpr const char* kKey = "TmVtYnJhS2V5MaxScore";

// A data folder that lives as long as one benchmark.
class ScratchData {
public:
    ScratchData() {
        std::string pattern = (fs::temp_directory_path() / "nembra-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        dir_ = pattern;
        engine::Paths::SetDataDir(dir_);
        Database::ClearCache();
    }
    ~ScratchData() {
        engine::Paths::Reset();
        Database::ClearCache();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const fs::path& Dir() const { return dir_; }

private:
    fs::path dir_;
};

void BM_WriteAndReadOneStoredValue(benchmark::State& state) {
    ScratchData data;
    const fs::path file = data.Dir() / "MaxScore.ser";
    std::int32_t value = 0;
    for (auto _ : state) {
        SaveFile::Write<std::int32_t>(file, ++value, kKey);
        benchmark::DoNotOptimize(SaveFile::Read<std::int32_t>(file, kKey));
    }
}
BENCHMARK(BM_WriteAndReadOneStoredValue)->Unit(benchmark::kMicrosecond);

void BM_PackAndUnpackOneStoredValue(benchmark::State& state) {
    std::int32_t value = 0;
    for (auto _ : state) {
        const auto bytes = SaveFile::Pack(Payload::Encode<std::int32_t>(++value), kKey);
        benchmark::DoNotOptimize(Payload::Decode<std::int32_t>(SaveFile::Unpack(bytes, kKey)));
    }
}
BENCHMARK(BM_PackAndUnpackOneStoredValue)->Unit(benchmark::kMicrosecond);

void BM_FileFirstGetter(benchmark::State& state) {
    ScratchData data;
    Database::SetHasSoundEffect(false);
    for (auto _ : state) benchmark::DoNotOptimize(Database::HasSoundEffect());
}
BENCHMARK(BM_FileFirstGetter)->Unit(benchmark::kMicrosecond);

}  // namespace
