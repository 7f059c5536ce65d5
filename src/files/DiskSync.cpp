// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DiskSync.h"

#include <unistd.h>

#include <atomic>

namespace quorvel {

namespace {

// The recovery keeper syncs from a thread of its own.
std::atomic<DiskSyncCall> installed{&::fsync};

}  // namespace

int syncToDisk(int fd) {
    return installed.load()(fd);
}

DiskSyncCall replaceDiskSync(DiskSyncCall call) {
    return installed.exchange(call ? call : &::fsync);
}

}  // namespace quorvel
