#include "core/ParallelEach.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace sorvel {

void ParallelEach(std::size_t count, const std::function<void(std::size_t)>& each) {
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < count; i = next++) {
      each(i);
    }
  };
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  // The threads beside this one: none for a single item (or none at all).
  const std::size_t helpers = std::max<std::size_t>(std::min(count, cores), 1) - 1;
  std::vector<std::thread> threads;
  threads.reserve(helpers);
  for (std::size_t i = 0; i < helpers; ++i) {
    try {
      threads.emplace_back(work);
    } catch (const std::system_error&) {
      break;
    }
  }
  work();
  for (std::thread& thread : threads) {
    thread.join();
  }
}

}  // namespace sorvel
