/*
 * Reads allocator and system figures afresh on each call; the paste limit is derived from the file
 * limit.
 */
#include "tv/system/os/os_memory.h"

#include <algorithm>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tv {

uint64_t FreeHeapBytes() { return uint64_t(mallinfo2().fordblks); }

uint64_t MemoryForOneFile() {
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    // When the size is unknown, 4 GiB is assumed: without lower limits, 2 GiB for a file and 512
    // MiB for a paste.
    uint64_t memory = pages > 0 && pageSize > 0 ? uint64_t(pages) * uint64_t(pageSize) : uint64_t(1) << 32;
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        struct rlimit limit {};
        if (getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
            memory = std::min(memory, uint64_t(limit.rlim_cur));
    }
    return memory / 2;
}

uint64_t MemoryForOnePaste() { return MemoryForOneFile() / 4; }

}  // namespace tv
