#pragma once

#include <cstddef>

namespace test {

// Counts the heap allocations this thread makes while the counter lives (through the replaced global operator new
// of tests/support), so tests and benchmarks can prove that a steady path allocates nothing.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // Allocations since this counter was made (or last reset).
    std::size_t count() const;
    void Reset();

private:
    std::size_t start_;
};

}  // namespace test
