#pragma once

#include <unistd.h>

#include <cstdint>
#include <fstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace balvento::testing {

// Resident set size, from the second field of /proc/self/statm (in pages),
// after the allocator has handed its free pages back to the system: a large
// block freed in the middle of the heap otherwise stays resident or not
// depending on what was allocated around it, which is no growth of the
// program's own.
inline std::int64_t residentBytes()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace balvento::testing
