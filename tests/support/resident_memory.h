#pragma once

#include <cstdint>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#else
#include <unistd.h>

#include <fstream>
#endif

#if defined(__GLIBC__) || defined(__EMSCRIPTEN__)
#include <malloc.h>
#endif

namespace balvento::testing {

// Resident set size, from the second field of /proc/self/statm (in pages),
// after the allocator has handed its free pages back to the system: a large
// block freed in the middle of the heap otherwise stays resident or not
// depending on what was allocated around it, which is no growth of the
// program's own. On Windows, the working set. In WebAssembly, whose memory
// only ever grows, the bytes the allocator has handed out (under node,
// /proc/self is node's own).
inline std::int64_t residentBytes()
{
#if defined(__EMSCRIPTEN__)
    return static_cast<std::int64_t>(mallinfo().uordblks);
#elif defined(_WIN32)
    PROCESS_MEMORY_COUNTERS counters{};
    if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters) == 0) return -1;
    return static_cast<std::int64_t>(counters.WorkingSetSize);
#else
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
#endif
}

}  // namespace balvento::testing
