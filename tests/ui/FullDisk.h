// A disk that fills up, in the test's own process: no file may grow past `room` bytes
// (RLIMIT_FSIZE), and the signal that would end the process instead is ignored, so a write
// past the limit fails as a write onto a full disk does. Both are put back as they were when
// it goes out of scope. A room of 0 is a disk with no byte left.
//
// A Windows program has no such limit to set: there the disk is never filled, and
// SORVEL_ASSERT_DISK_FILLED skips the test with that reason; the Linux build runs it.
#pragma once

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

namespace sorvel::testing {

#ifdef _WIN32

class FullDisk {
 public:
  explicit FullDisk(unsigned long long /*room*/) {}
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  bool Filled() const { return false; }
};

#define SORVEL_ASSERT_DISK_FILLED(disk)                                                  \
  GTEST_SKIP() << "the disk fills through RLIMIT_FSIZE, which a Windows program cannot " \
                  "set; the Linux build runs this test"

#else

class FullDisk {
 public:
  explicit FullDisk(rlim_t room) {
    getrlimit(RLIMIT_FSIZE, &before_);
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = before_;
    limited.rlim_cur = room;
    filled_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, previousSignal_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  // False when the limit could not be set, and the disk is not full at all.
  bool Filled() const { return filled_; }

 private:
  rlimit before_{};
  void (*previousSignal_)(int) = SIG_DFL;
  bool filled_ = false;
};

#define SORVEL_ASSERT_DISK_FILLED(disk) ASSERT_TRUE((disk).Filled())

#endif

}  // namespace sorvel::testing
