/*
 * Reads a process's resident memory, its scheduler counters summed over threads, and its loaded
 * theme plugin from the text files under /proc/<pid>. Each call opens its file afresh, so every
 * value is a snapshot and the process must still exist. Open and so ResidentKiB and
 * LoadedPlatformTheme throw when a file cannot be read, while CpuUseOf leaves out threads whose
 * file does not parse.
 */
#include "process_stats.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace kalvenor::bench {
namespace {

std::filesystem::path ProcessDir(pid_t pid) {
    return std::filesystem::path("/proc") / std::to_string(pid);
}

std::ifstream Open(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return in;
}

}  // namespace

long ResidentKiB(pid_t pid) {
    std::ifstream status = Open(ProcessDir(pid) / "status");
    // status is read as whitespace-separated tokens: a key, and if it is not VmRSS: the rest of
    // its line is skipped. E.g. "VmRSS:   51234 kB" gives 51234.
    for (std::string key; status >> key;) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    throw std::runtime_error("no VmRSS for process " + std::to_string(pid));
}

CpuUse CpuUseOf(pid_t pid) {
    CpuUse use;
    for (const auto& thread : std::filesystem::directory_iterator(ProcessDir(pid) / "task")) {
        // Time on the CPU in ns, time waiting for it, and how many times it was put on it.
        std::ifstream schedstat(thread.path() / "schedstat");
        std::int64_t time = 0;
        std::int64_t waited = 0;
        std::uint64_t timesRun = 0;
        // A thread that ended between listing and reading fails to parse and adds nothing; waited
        // is read only to reach the third field.
        if (schedstat >> time >> waited >> timesRun) {
            use.time += std::chrono::nanoseconds(time);
            use.wakeUps += timesRun;
        }
    }
    return use;
}

std::string LoadedPlatformTheme(pid_t pid) {
    std::ifstream maps = Open(ProcessDir(pid) / "maps");
    const std::string themes = "/platformthemes/";
    for (std::string line; std::getline(maps, line);) {
        if (const auto at = line.find(themes); at != std::string::npos) {
            // Returns everything after the directory, which on a maps line is the plugin's file
            // name.
            return line.substr(at + themes.size());
        }
    }
    return "none";
}

}  // namespace kalvenor::bench
