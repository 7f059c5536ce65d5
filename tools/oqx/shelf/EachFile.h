// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files of a shelf loaded on worker threads and handed over one at a time, in the
// shelf's order, on the calling thread.

#include <functional>

#include "oqx/shelf/Shelf.h"
#include "oqx/shelf/ShelfLoad.h"

namespace quorvel::oqx {

// consume sees each file's load once it is read; its store goes back to the workers when
// consume returns, so a few stores serve any number of files.
void forEachShelfFile(const Shelf& shelf,
                      const std::function<void(int index, const ShelfLoad& load)>& consume);

}  // namespace quorvel::oqx
