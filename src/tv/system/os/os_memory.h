// Memory figures: the allocator's free heap for the heap gadget, and how
// much a file may take.
#pragma once

#include <cstdint>

namespace tv {

uint64_t FreeHeapBytes();

// The most bytes one file may take when loaded whole: half the machine's
// memory, or half the process's address-space or data limit when lower, so
// that loading never drives the machine into swapping or the process into
// failing allocations later on.
uint64_t MemoryForOneFile();

// The longest paste taken: a quarter of that, since a paste is held about
// four times on its way into a text (as it arrives, decoded, in the buffer
// and in what undoes it).
uint64_t MemoryForOnePaste();

}  // namespace tv
