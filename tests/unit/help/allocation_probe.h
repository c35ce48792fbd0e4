// Records the largest single allocation made while a probe is alive, so that
// a test can show that reading a damaged file never asks for more memory than
// the file could justify.
#pragma once

#include <cstddef>

class AllocationProbe {
public:
    AllocationProbe();
    ~AllocationProbe();
    AllocationProbe(const AllocationProbe&) = delete;
    AllocationProbe& operator=(const AllocationProbe&) = delete;

    std::size_t Largest() const;
};
