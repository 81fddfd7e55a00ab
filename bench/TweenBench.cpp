// Cost of the tween runner: 10,000 live tweens (vectors, floats and yo-yo loops, as the
// looks and the fairy keep them) advanced by one 60 Hz frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/platform/Math.h"
#include "engine/tween/Tween.h"

namespace {
using namespace engine;

void BM_AdvanceTenThousandTweens(benchmark::State& state) {
    Tween::KillAll();
    Tween::Update(0, 0);
    const int count = static_cast<int>(state.range(0));
    std::vector<Vec3> positions(count);
    std::vector<float> alphas(count);
    for (int i = 0; i < count; ++i) {
        if (i % 2 == 0) {
            Tween::To<Vec3>([&positions, i] { return positions[i]; }, [&positions, i](Vec3 v) { positions[i] = v; },
                            Vec3{1, 2, 0}, 1000.0f)
                .SetEase(Ease::InOutCubic)
                .SetLoops(-1, LoopType::Yoyo);
        } else {
            Tween::Float(0.0f, 1.0f, 1000.0f, [&alphas, i](float a) { alphas[i] = a; }).SetLoops(-1, LoopType::Yoyo);
        }
    }
    Tween::Update(0, 0);  // start them all
    for (auto _ : state) {
        Tween::Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(positions.data());
        benchmark::DoNotOptimize(alphas.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
    Tween::KillAll();
    Tween::Update(0, 0);
}
BENCHMARK(BM_AdvanceTenThousandTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
