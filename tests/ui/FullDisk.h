// A disk that fills up, in the test's own process: no file may grow past `room` bytes
// (RLIMIT_FSIZE), and the signal that would end the process instead is ignored, so a write
// past the limit fails as a write onto a full disk does. Both are put back as they were when
// it goes out of scope. A room of 0 is a disk with no byte left.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace sorvel::testing {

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

}  // namespace sorvel::testing
