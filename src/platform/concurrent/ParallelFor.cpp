/*
 * Spreads indexed calls over threads that draw their next index from one shared counter, so a slow
 * call does not hold up the indexes after it.
 */
#include "ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include <sched.h>

namespace velmora {

int usableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    // hardware_concurrency() may return 0 when the number is unknown.
    return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

void parallelFor(int count, const std::function<void(int)> &work, int threads)
{
    if (count <= 0)
        return;
    if (threads <= 0)
        threads = usableCores();
    // Three calls on eight cores use three threads: two helpers and the caller.
    threads = std::min(threads, count);
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr first;
    std::mutex firstMutex;
    const auto run = [&] {
        for (int i = next++; i < count && !failed; i = next++) {
            try {
                work(i);
            } catch (...) {
                const std::lock_guard lock(firstMutex);
                if (!first)
                    first = std::current_exception();
                failed = true;
            }
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(static_cast<std::size_t>(threads - 1));
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back(run);
    run();
    for (std::thread &helper : helpers)
        helper.join();
    // Every helper is joined by now, so first can be read without the lock.
    if (first)
        std::rethrow_exception(first);
}

} // namespace velmora
