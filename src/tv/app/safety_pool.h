// A few kilobytes held back while the program runs: when the free store runs
// dry, the new-handler gives them up so that the failing allocation and the
// out-of-memory message can still succeed, and LowMemory() turns true.
#pragma once

#include <cstddef>

namespace tv {

constexpr std::size_t SafetyPoolSize = 4096;

void ReserveSafetyPool();  // installs the new-handler; takes the pool back when it was given up
void ReleaseSafetyPool();  // frees the pool and restores the previous new-handler

// True once an allocation failed and the safety pool had to be given up.
bool LowMemory();
void ForceLowMemory(bool on);  // for tests

}  // namespace tv
