/*
 * Checks that ParallelFor::Run calls its function once per index, for several counts, none
 * included.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/video/ParallelFor.h"

using engine::ParallelFor;

TEST(ParallelFor, RunsEveryIndexExactlyOnceBatchAfterBatch) {
    EXPECT_GE(ParallelFor::ThreadCount(), 1);
    for (int count : {0, 1, 2, 7, 64, 1000}) {
        for (int batch = 0; batch < 20; ++batch) {
            std::vector<std::atomic<int>> hits(static_cast<size_t>(count));
            // Atomic counters allow calls from several threads. They are read right after Run, so
            // all calls must be done when it returns.
            ParallelFor::Run(count, [&](int i) { hits[static_cast<size_t>(i)].fetch_add(1); });
            for (int i = 0; i < count; ++i) ASSERT_EQ(hits[static_cast<size_t>(i)].load(), 1) << count << " " << i;
        }
    }
}
