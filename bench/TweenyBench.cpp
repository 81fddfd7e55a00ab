// The tween runner's peer: the tweeny library doing the job of BM_AdvanceTenThousandTweens
// (10,000 live tweens, half of three numbers with an in-out cubic ease, half of one number,
// each writing its values out through a callback, advanced by one 60 Hz frame).
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <vector>

#include "engine/platform/Math.h"

namespace {
using engine::Vec3;

void BM_PeerTweenyTenThousandTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<Vec3> positions(count);
    std::vector<float> alphas(count);
    std::vector<tweeny::tween<float, float, float>> moves;
    std::vector<tweeny::tween<float>> fades;
    for (int i = 0; i < count; ++i) {
        if (i % 2 == 0) {
            auto t =
                tweeny::from(0.0f, 0.0f, 0.0f).to(1.0f, 2.0f, 0.0f).during(1000000).via(tweeny::easing::cubicInOut);
            t.onStep([&positions, i](float x, float y, float z) {
                positions[i] = Vec3{x, y, z};
                return false;
            });
            moves.push_back(std::move(t));
        } else {
            auto t = tweeny::from(0.0f).to(1.0f).during(1000000).via(tweeny::easing::quadraticOut);
            t.onStep([&alphas, i](float a) {
                alphas[i] = a;
                return false;
            });
            fades.push_back(std::move(t));
        }
    }
    for (auto _ : state) {
        for (auto& t : moves) t.step(16);
        for (auto& t : fades) t.step(16);
        benchmark::DoNotOptimize(positions.data());
        benchmark::DoNotOptimize(alphas.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PeerTweenyTenThousandTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The floor: the same values computed over two flat arrays with no library at all.
void BM_FloorFlatArrayTenThousandTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<Vec3> positions(count);
    std::vector<float> alphas(count);
    std::vector<float> elapsed(count, 0.0f);
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            elapsed[i] += 1.0f / 60.0f;
            const float u = elapsed[i] / 1000.0f;
            if (i % 2 == 0) {
                const float e = u < 0.5f ? 4 * u * u * u : 1 - (-2 * u + 2) * (-2 * u + 2) * (-2 * u + 2) / 2;
                positions[i] = Vec3{e, 2 * e, 0};
            } else {
                alphas[i] = u * (2 - u);
            }
        }
        benchmark::DoNotOptimize(positions.data());
        benchmark::DoNotOptimize(alphas.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FloorFlatArrayTenThousandTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
