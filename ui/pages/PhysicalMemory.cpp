// ReadPhysicalMemory on each system the window is built for: each asks its own system call,
// and only the one of the system being built is compiled.
#include "ui/pages/MemoryFigures.h"

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#elif defined(__APPLE__)
#include <mach/mach.h>
#include <sys/sysctl.h>
#include <sys/types.h>
#elif defined(__linux__)
#include <fstream>
#endif

namespace sorvel {

#if defined(_WIN32)

PhysicalMemory ReadPhysicalMemory() {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof(status);
  if (!GlobalMemoryStatusEx(&status)) {
    return {};
  }
  PhysicalMemory memory;
  memory.totalBytes = status.ullTotalPhys;
  memory.availableBytes = status.ullAvailPhys;
  return memory;
}

#elif defined(__APPLE__)

PhysicalMemory ReadPhysicalMemory() {
  PhysicalMemory memory;
  int name[] = {CTL_HW, HW_MEMSIZE};
  std::uint64_t total = 0;
  size_t length = sizeof(total);
  if (sysctl(name, 2, &total, &length, nullptr, 0) != 0) {
    return {};
  }
  memory.totalBytes = total;

  // Free pages and inactive ones: the system hands inactive pages to a new program without
  // writing them out, which is what MemAvailable counts on Linux.
  const mach_port_t host = mach_host_self();
  vm_size_t pageSize = 0;
  vm_statistics64_data_t pages{};
  mach_msg_type_number_t count = HOST_VM_INFO64_COUNT;
  if (host_page_size(host, &pageSize) == KERN_SUCCESS &&
      host_statistics64(host, HOST_VM_INFO64, reinterpret_cast<host_info64_t>(&pages), &count) ==
          KERN_SUCCESS) {
    const std::uint64_t available =
        (static_cast<std::uint64_t>(pages.free_count) + pages.inactive_count) * pageSize;
    memory.availableBytes = available < total ? available : total;
  }
  mach_port_deallocate(mach_task_self(), host);
  return memory;
}

#elif defined(__linux__)

PhysicalMemory ReadPhysicalMemory() {
  std::ifstream meminfo("/proc/meminfo");
  if (!meminfo) {
    return {};
  }
  return ParseMemInfo(meminfo);
}

#else

// A system none of the above: the about page shows zeros rather than a guess.
PhysicalMemory ReadPhysicalMemory() {
  return {};
}

#endif

}  // namespace sorvel
