// SPDX-License-Identifier: GPL-3.0-or-later
#include "oqx/shelf/EachFile.h"

#include "oqx/shelf/InOrder.h"

namespace quorvel::oqx {

// Workers load into stores taken from a pool, and the calling thread returns each store after
// consume, so consume must not keep references into the load.
void forEachShelfFile(const Shelf& shelf,
                      const std::function<void(int index, const ShelfLoad& load)>& consume) {
    IndexPool pool;
    runInOrder<ShelfLoad>(
        int(shelf.files.size()), workerThreads(),
        [&](int i) { return loadShelfFile(shelf.files[std::size_t(i)].path, pool.take()); },
        [&](int i, ShelfLoad& load) {
            consume(i, load);
            pool.giveBack(std::move(load.index));
        });
}

}  // namespace quorvel::oqx
