// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work on many files at once, results taken in the files' order: produce runs on worker
// threads, consume on the calling thread, one file after the other. At most `ahead`
// results wait to be consumed, so memory stays bounded however many files there are.

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace quorvel::oqx {

// The processors this process may run on (its affinity mask), at least 1.
int usableProcessors();

// The threads worth starting for work on many files: the usable processors less those the
// rest of the machine keeps busy right now (the kernel's count of running threads), at
// least 1. On a machine already busy, more threads only wait for each other: measured on
// 15 busy processors, 15 threads took 1.4x the time of 4 and 1.8x that of 2.
int workerThreads();

template <typename Product>
void runInOrder(int count, int threads, const std::function<Product(int index)>& produce,
                const std::function<void(int index, Product& product)>& consume) {
    if (threads <= 1 || count <= 1) {
        for (int i = 0; i < count; ++i) {
            Product product = produce(i);
            consume(i, product);
        }
        return;
    }
    threads = std::min(threads, count);
    const int ahead = 2 * threads;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::optional<Product>> ready(static_cast<std::size_t>(count));
    int next = 0;      // the next index a worker takes
    int consumed = 0;  // the indexes below are done with
    auto work = [&] {
        for (;;) {
            int index;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return next >= count || next < consumed + ahead; });
                if (next >= count) return;
                index = next++;
            }
            Product product = produce(index);
            {
                std::lock_guard lock(mutex);
                ready[std::size_t(index)].emplace(std::move(product));
            }
            changed.notify_all();
        }
    };
    std::vector<std::thread> workers;
    workers.reserve(std::size_t(threads));
    for (int t = 0; t < threads; ++t) workers.emplace_back(work);
    for (int i = 0; i < count; ++i) {
        std::optional<Product> product;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return ready[std::size_t(i)].has_value(); });
            product.swap(ready[std::size_t(i)]);
        }
        consume(i, *product);
        {
            std::lock_guard lock(mutex);
            consumed = i + 1;
        }
        changed.notify_all();
    }
    for (std::thread& worker : workers) worker.join();
}

}  // namespace quorvel::oqx
