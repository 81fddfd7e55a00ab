#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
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

TEST(ParallelFor, BatchesBackToBackNeverReachAFinishedBatchsWork) {
    // Thousands of tiny batches, each with its work and its counts on the caller's stack:
    // a worker that wakes late for one must neither run its work after Run returned nor
    // take pieces of the next one twice.
    for (int batch = 0; batch < 5000; ++batch) {
        const int count = 2 + batch % 9;
        std::vector<std::atomic<int>> hits(static_cast<size_t>(count));
        ParallelFor::Run(count, [&hits](int i) { hits[static_cast<size_t>(i)].fetch_add(1); });
        for (int i = 0; i < count; ++i) ASSERT_EQ(hits[static_cast<size_t>(i)].load(), 1) << batch << " " << i;
    }
}

TEST(ParallelFor, TheOtherThreadsTakeOverTheShareOfAThreadThatIsHeldUp) {
    if (ParallelFor::ThreadCount() == 1) GTEST_SKIP() << "one drawing thread";
    // Whichever piece starts first waits until every other piece is done: the rest of its
    // thread's share must be taken over by the others.
    const int count = 4 * ParallelFor::ThreadCount();
    for (int batch = 0; batch < 5; ++batch) {
        std::atomic<int> done{0}, started{0};
        std::atomic<bool> tookOver{true};
        ParallelFor::Run(count, [&](int) {
            if (started.fetch_add(1) == 0) {
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                while (done.load() < count - 1 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
                if (done.load() < count - 1) tookOver = false;
            }
            done.fetch_add(1);
        });
        ASSERT_TRUE(tookOver.load()) << "batch " << batch;
        ASSERT_EQ(done.load(), count);
    }
}

TEST(ParallelFor, ARunInsideARunDoesItsPiecesInPlace) {
    std::vector<std::atomic<int>> hits(64);
    ParallelFor::Run(8, [&](int outer) {
        EXPECT_TRUE(ParallelFor::InsideRun());
        ParallelFor::Run(8, [&](int inner) { hits[static_cast<size_t>(outer * 8 + inner)].fetch_add(1); });
    });
    EXPECT_FALSE(ParallelFor::InsideRun());
    for (const auto& h : hits) EXPECT_EQ(h.load(), 1);
}

TEST(ParallelFor, AThreadLimitOfOneRunsOnTheCaller) {
    ParallelFor::SetThreadLimit(1);
    EXPECT_EQ(ParallelFor::ThreadCount(), 1);
    const auto caller = std::this_thread::get_id();
    int ran = 0;
    ParallelFor::Run(16, [&](int) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        ++ran;
    });
    EXPECT_EQ(ran, 16);
    ParallelFor::SetThreadLimit(0);
    EXPECT_GE(ParallelFor::ThreadCount(), 1);
}
