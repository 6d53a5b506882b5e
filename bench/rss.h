#pragma once
// The resident memory of a process, as the system counts it (VmRSS), in MB; -1 when unknown.
#include <cstdio>
#include <string>

namespace vantrel::bench {

// `process` is a process id, or "self".
inline double rssMbOf(const std::string& process) {
    FILE* f = std::fopen(("/proc/" + process + "/status").c_str(), "r");
    if (!f) return -1;
    char line[256];
    double kb = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmRSS: %lf kB", &kb) == 1) break;
    std::fclose(f);
    return kb / 1024.0;
}

} // namespace vantrel::bench
