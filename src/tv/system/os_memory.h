// Free heap memory as the allocator counts it, for the heap gadget.
#pragma once

#include <cstdint>

namespace tv {

uint64_t FreeHeapBytes();

}  // namespace tv
