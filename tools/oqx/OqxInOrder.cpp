// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/OqxInOrder.h"

#include <sched.h>

#include <algorithm>

namespace quorvel::oqx {

// Counts the processors the calling thread may run on, and gives 1 when the mask cannot be read.
int usableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
}

}  // namespace quorvel::oqx
