/*
 * Checks that parallelFor runs each index once, does nothing for an empty range, and stops and
 * rethrows when an index fails. The callbacks run on several threads, so they record into atomics
 * or under a lock, and the results are read after the call has returned.
 */
#include "platform/concurrent/ParallelFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace velmora {
namespace {

TEST(ParallelFor, CallsEveryIndexOnceOverSeveralThreads)
{
    for (const int threads : {0, 1, 3, 64}) {
        SCOPED_TRACE(threads);
        std::vector<std::atomic<int>> calls(1000);
        std::mutex idsMutex;
        std::set<std::thread::id> ids;
        parallelFor(
            1000,
            [&](int i) {
                // Atomic, so an index run twice by two threads still shows as 2.
                ++calls[static_cast<std::size_t>(i)];
                const std::lock_guard lock(idsMutex);
                ids.insert(std::this_thread::get_id());
            },
            threads);
        for (const std::atomic<int> &n : calls)
            EXPECT_EQ(n.load(), 1);
        // No higher minimum, since one fast thread may take all the work.
        EXPECT_GE(ids.size(), 1U);
        if (threads == 1) {
            // With one thread the work stays on the caller's own.
            EXPECT_EQ(ids, std::set<std::thread::id>{std::this_thread::get_id()});
        }
    }
}

TEST(ParallelFor, NothingToDoCallsNothing)
{
    bool called = false;
    parallelFor(0, [&](int) { called = true; });
    parallelFor(-3, [&](int) { called = true; });
    EXPECT_FALSE(called);
}

// The first failure is rethrown once every thread has stopped, and no
// index is started once the loop has seen the failure.
TEST(ParallelFor, AFailureStopsTheLoopAndIsRethrown)
{
    std::atomic<int> started{0};
    std::atomic<int> running{0};
    std::string message;
    try {
        parallelFor(
            10000,
            [&](int i) {
                ++started;
                ++running;
                if (i == 10) {
                    // The throw skips the decrement below, which would leave running at 1.
                    --running;
                    throw std::runtime_error("index 10");
                }
                // Keeps the loop going long enough for the other threads to see the failure.
                std::this_thread::sleep_for(std::chrono::microseconds(100));
                --running;
            },
            4);
    } catch (const std::runtime_error &error) {
        message = error.what();
    }
    EXPECT_EQ(message, "index 10");
    EXPECT_EQ(running.load(), 0);
    // Without the stop all 10,000 would run, 100 µs each.
    EXPECT_LT(started.load(), 5000);
}

TEST(ParallelFor, UsableCoresIsAtLeastOne)
{
    EXPECT_GE(usableCores(), 1);
}

} // namespace
} // namespace velmora
