/*
 * Reads a design file with the POSIX calls and takes the stamp that tells one state of a file from
 * another. A read looks at the name, opens it, looks again at what was opened and then reads up to
 * a fixed bound. A step that fails ends it with a DesignFileProblem, and the descriptor closes
 * itself on every way out. The stamp goes by the name alone, so it may tell of a later file than
 * the bytes read before it.
 */
#include "ui/files/DesignFileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "ui/files/FileDescriptor.h"

namespace sorvel {

namespace {

DesignFileProblem OpenProblem(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return {DesignFileProblem::kMissing, {}};
    case ELOOP:
      return {DesignFileProblem::kLinkLoop, {}};
    default:
      return {DesignFileProblem::kUnreadable, {}};
  }
}

}  // namespace

std::optional<FileStamp> StampOf(const std::filesystem::path& name) {
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) {
    return std::nullopt;
  }
  // The time becomes one count of nanoseconds: 5 s and 20 ns give 5000000020.
  return FileStamp{static_cast<unsigned long long>(info.st_dev),
                   static_cast<unsigned long long>(info.st_ino),
                   static_cast<long long>(info.st_size),
                   static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL +
                       static_cast<long long>(info.st_mtim.tv_nsec)};
}

std::variant<QByteArray, DesignFileProblem> ReadDesignFileBytes(const std::filesystem::path& name) {
  const QByteArray fileName = QByteArray::fromStdString(name.native());
  struct stat info {};
  if (::stat(fileName.constData(), &info) != 0) {
    return OpenProblem(errno);
  }
  if (!S_ISREG(info.st_mode)) {
    return DesignFileProblem{DesignFileProblem::kUnreadable, {}};
  }
  // Never waiting, should the name have been given to a pipe since; what counts is the file
  // that was opened.
  const Descriptor file(::open(fileName.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!file.IsOpen()) {
    return OpenProblem(errno);
  }
  if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return DesignFileProblem{DesignFileProblem::kUnreadable, {}};
  }
  if (info.st_size > static_cast<off_t>(kMaxDesignFileBytes)) {
    return DesignFileProblem{DesignFileProblem::kTooLarge, {}};
  }
  // The file can still grow after the size check, so the buffer bounds the loop, not st_size.
  QByteArray bytes(static_cast<qsizetype>(kMaxDesignFileBytes) + 1, '\0');
  qsizetype have = 0;
  while (have < bytes.size()) {
    const ssize_t got =
        ::read(file.Get(), bytes.data() + have, static_cast<std::size_t>(bytes.size() - have));
    if (got < 0) {
      // A signal came before any byte did; nothing is lost by asking again.
      if (errno == EINTR) {
        continue;
      }
      return DesignFileProblem{DesignFileProblem::kUnreadable, {}};
    }
    if (got == 0) {
      break;
    }
    have += got;
  }
  bytes.truncate(have);
  return bytes;
}

}  // namespace sorvel
