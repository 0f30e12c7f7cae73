#include "core/ParallelEach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace sorvel {
namespace {

const std::size_t kCores = std::max(1u, std::thread::hardware_concurrency());

struct Fanned {
  std::vector<int> visits;            // how often each item was worked
  std::set<std::thread::id> workers;  // the threads that worked them
};

Fanned Fan(std::size_t count) {
  Fanned fanned;
  std::vector<std::atomic<int>> visits(count);
  std::mutex guard;
  ParallelEach(count, [&](std::size_t i) {
    ++visits[i];
    const std::lock_guard<std::mutex> lock(guard);
    fanned.workers.insert(std::this_thread::get_id());
  });
  for (const std::atomic<int>& v : visits) {
    fanned.visits.push_back(v.load());
  }
  return fanned;
}

// Every item once, whatever the count against the cores: none, one (the caller alone), a
// flute's few holes, more items than cores, and many more.
class ParallelEachCount : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ParallelEachCount, WorksEveryItemOnceOnNoMoreThreadsThanItemsOrCores) {
  const std::size_t count = GetParam();
  const Fanned fanned = Fan(count);
  EXPECT_EQ(fanned.visits, std::vector<int>(count, 1));
  EXPECT_LE(fanned.workers.size(), std::min(count, kCores));
}

INSTANTIATE_TEST_SUITE_P(Counts, ParallelEachCount,
                         ::testing::Values(std::size_t{0}, std::size_t{1}, std::size_t{6},
                                           kCores + 3, std::size_t{500}));

// A single item (one tone hole) starts no thread: it is worked where it was asked for.
TEST(ParallelEach, ASingleItemIsWorkedOnTheCallersThread) {
  const Fanned fanned = Fan(1);
  ASSERT_EQ(fanned.workers.size(), 1u);
  EXPECT_EQ(*fanned.workers.begin(), std::this_thread::get_id());
}

}  // namespace
}  // namespace sorvel
