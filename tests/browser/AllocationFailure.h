#pragma once

// Allocation failures on request, for the tests of what the program does
// when memory runs out. The test binary that links AllocationFailure.cpp
// replaces the global operator new: while a limit is set, every request of
// at least that many bytes throws std::bad_alloc, as a process at its
// memory limit meets the first large request it cannot grant. Qt's own
// strings and containers allocate with malloc and are left alone.

#include <cstddef>

namespace velmora::test {

// Requests of `bytes` or more fail until the scope ends; counts them.
class FailLargeAllocations
{
public:
    explicit FailLargeAllocations(std::size_t bytes);
    ~FailLargeAllocations();
    FailLargeAllocations(const FailLargeAllocations &) = delete;
    FailLargeAllocations &operator=(const FailLargeAllocations &) = delete;

    // The requests refused so far.
    static int refused();
};

} // namespace velmora::test
