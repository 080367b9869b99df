#pragma once

#include <QString>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace velmora::bench {

inline QString datFolder()
{
    return QStringLiteral(VELMORA_DAT_DIR);
}

// Peak resident memory of this process so far, in MB (VmHWM).
inline double peakResidentMB()
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    double kb = 0;
    while (std::fgets(line, sizeof line, status)) {
        if (std::sscanf(line, "VmHWM: %lf kB", &kb) == 1)
            break;
    }
    std::fclose(status);
    return kb / 1024.0;
}

// Current resident memory in MB (VmRSS).
inline double residentMB()
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    double kb = 0;
    while (std::fgets(line, sizeof line, status)) {
        if (std::sscanf(line, "VmRSS: %lf kB", &kb) == 1)
            break;
    }
    std::fclose(status);
    return kb / 1024.0;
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

} // namespace velmora::bench
