/*
 * Reports the bytes in free blocks, from the allocator's mallinfo2().
 */
#include "tv/system/os_memory.h"

#include <malloc.h>

namespace tv {

uint64_t FreeHeapBytes() { return uint64_t(mallinfo2().fordblks); }

}  // namespace tv
