/*
 * Global operator new and delete go through malloc and free here, and one process-wide limit, set
 * and cleared by a scope object, decides which requests are refused.
 */
#include "AllocationFailure.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_limit{0}; // 0: nothing fails
std::atomic<int> g_refused{0};

void *allocate(std::size_t bytes)
{
    const std::size_t limit = g_limit.load(std::memory_order_relaxed);
    // With a limit of 1000, a request for 999 bytes reaches malloc and one for 1000 throws.
    if (limit != 0 && bytes >= limit) {
        g_refused.fetch_add(1, std::memory_order_relaxed);
        throw std::bad_alloc();
    }
    // malloc(0) may return null, which would pass for exhausted memory.
    if (void *memory = std::malloc(bytes == 0 ? 1 : bytes))
        return memory;
    throw std::bad_alloc();
}

} // namespace

void *operator new(std::size_t bytes)
{
    return allocate(bytes);
}

void *operator new[](std::size_t bytes)
{
    return allocate(bytes);
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete[](void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void *memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace velmora::test {

FailLargeAllocations::FailLargeAllocations(std::size_t bytes)
{
    g_refused = 0;
    g_limit = bytes;
}

FailLargeAllocations::~FailLargeAllocations()
{
    // The count stays, so refused() still answers after the scope.
    g_limit = 0;
}

int FailLargeAllocations::refused()
{
    return g_refused;
}

} // namespace velmora::test
