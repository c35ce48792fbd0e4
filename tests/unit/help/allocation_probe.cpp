/*
 * Replaces the global new and delete to record the largest single request made while an
 * AllocationProbe exists: requests of 10, 500 and 20 bytes give 500. The record is shared by all
 * probes, and constructing one clears it.
 */
#include "allocation_probe.h"

#include <cstdlib>
#include <new>

namespace {

bool probing = false;
std::size_t largest = 0;

void* Allocate(std::size_t n) {
    if (probing && n > largest) largest = n;
    // malloc(0) may return null, which would be taken for failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}

}  // namespace

AllocationProbe::AllocationProbe() {
    largest = 0;
    probing = true;
}

AllocationProbe::~AllocationProbe() { probing = false; }

std::size_t AllocationProbe::Largest() const { return largest; }

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
