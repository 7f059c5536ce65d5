// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/shelf/InOrder.h"

#include <sched.h>

#include <algorithm>
#include <cstdio>

namespace quorvel::oqx {

// Sets the worker count from the affinity mask and the kernel's running threads, using the mask
// alone when the load file cannot be opened or parsed.
int workerThreads() {
    const int usable = usableProcessors();
    std::FILE* file = std::fopen("/proc/loadavg", "re");
    if (!file) return usable;
    double load1 = 0, load5 = 0, load15 = 0;
    int running = 0;
    int total = 0;
    const int read =
        std::fscanf(file, "%lf %lf %lf %d/%d", &load1, &load5, &load15, &running, &total);
    std::fclose(file);
    if (read != 5) return usable;
    const int busyElsewhere = std::max(0, running - 1);  // this thread is one of them
    // With 8 usable and 6 running, 5 are busy elsewhere and 3 remain; 20 running still gives 1.
    return std::clamp(usable - busyElsewhere, 1, usable);
}

int usableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
}

}  // namespace quorvel::oqx
