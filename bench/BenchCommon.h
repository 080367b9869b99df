#pragma once

#include <QString>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velmora::bench {

inline QString datFolder()
{
    return QStringLiteral(VELMORA_DAT_DIR);
}

// A memory figure of this process from /proc/self/status, in MB: "VmHWM"
// (peak resident) or "VmRSS" (resident now).
inline double statusMB(const char *key)
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    const std::string prefix = std::string(key) + ":";
    char line[256];
    double kb = 0;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, prefix.c_str(), prefix.size()) == 0) {
            kb = std::atof(line + prefix.size());
            break;
        }
    }
    std::fclose(status);
    return kb / 1024.0;
}

inline double peakResidentMB()
{
    return statusMB("VmHWM");
}

inline double residentMB()
{
    return statusMB("VmRSS");
}

// Runs a shell command, failing the benchmark when it fails.
inline bool runCommand(benchmark::State &state, const std::string &command)
{
    if (std::system(command.c_str()) != 0) {
        state.SkipWithError(("command failed: " + command).c_str());
        return false;
    }
    return true;
}

// What a benchmark keeps between runs (a window) must go while the
// application object still exists: main runs these before it returns.
inline std::vector<std::function<void()>> &releasesBeforeExit()
{
    static std::vector<std::function<void()>> releases;
    return releases;
}

inline void releaseBeforeExit(std::function<void()> release)
{
    releasesBeforeExit().push_back(std::move(release));
}

inline void runReleasesBeforeExit()
{
    for (const auto &release : releasesBeforeExit())
        release();
    releasesBeforeExit().clear();
}

} // namespace velmora::bench
