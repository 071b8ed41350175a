#pragma once

// What a running process costs the machine, read from Linux's /proc.

#include <sys/types.h>
#include <chrono>
#include <cstdint>
#include <string>

namespace kalvenor::bench {

// Resident memory (VmRSS) in KiB.
long ResidentKiB(pid_t pid);

// CPU time, and how often a thread was put on a CPU (for a sleeping program, its wake-ups), summed
// over all threads. The scheduler counts in nanoseconds, so a short wake-up every second shows
// where clock-tick accounting shows nothing.
struct CpuUse {
    std::chrono::nanoseconds time{0};
    std::uint64_t wakeUps = 0;
};
CpuUse CpuUseOf(pid_t pid);

// The file name of the Qt platform theme plugin the process has loaded, or "none".
std::string LoadedPlatformTheme(pid_t pid);

}  // namespace kalvenor::bench
