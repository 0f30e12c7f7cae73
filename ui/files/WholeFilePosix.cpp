// ReplaceFileWhole with the calls of Linux (and of every POSIX system): a hidden file beside the
// old one, synced, renamed over it, and the folder synced.
#include "ui/files/WholeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>

#include "ui/files/FileDescriptor.h"

namespace sorvel {

namespace {

// What an error of making, writing or renaming the new file beside the old one means. A file
// larger than the maker may write (EFBIG) is as full a disk to them as one with no room left.
DesignSaveProblem SaveProblem(int error) {
  switch (error) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
      return DesignSaveProblem::kDiskFull;
    case EACCES:
    case EPERM:
      return DesignSaveProblem::kFolderUnwritable;
    case EROFS:
      return DesignSaveProblem::kDiskReadOnly;
    case ENOENT:
    case ENOTDIR:
      return DesignSaveProblem::kNoFolder;
    case EISDIR:
      return DesignSaveProblem::kNotAFile;
    default:
      return DesignSaveProblem::kWriteFailed;
  }
}

// The file a name stands for: the one a symbolic link leads to, so that the link stays. A link
// to a file not made yet leads to where that file will be, and saving makes it there.
QByteArray LinkTarget(const QByteArray& fileName) {
  QByteArray name = fileName;
  // As many links in a row as the system itself follows, no more: a ring of links stays as
  // given, and the write beside it then fails as the system says.
  for (int hop = 0; hop < 40; ++hop) {
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      return name;
    }
    QByteArray leadsTo(static_cast<qsizetype>(PATH_MAX), '\0');
    const ssize_t length = ::readlink(name.constData(), leadsTo.data(), PATH_MAX);
    if (length <= 0) {
      return name;
    }
    leadsTo.truncate(length);
    const qsizetype slash = name.lastIndexOf('/');
    name = leadsTo.startsWith('/') || slash < 0 ? leadsTo : name.left(slash + 1) + leadsTo;
  }
  return fileName;
}

// A new hidden file beside `target`, made by this call alone; its descriptor, or -1 with errno.
// Its name is short and of a fixed length, not the design's own name lengthened: a design named
// as long as a folder holds (255 bytes, some 120 Cyrillic letters) could never have been saved.
int MakeFileBeside(const QByteArray& target, QByteArray& made) {
  static std::atomic<unsigned> made_count{0};
  const qsizetype slash = target.lastIndexOf('/');
  const QByteArray folder = slash < 0 ? QByteArray("./") : target.left(slash + 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    made = folder + ".sorvel-" + QByteArray::number(::getpid()) + '-' +
           QByteArray::number(made_count++) + ".tmp";
    const int descriptor =
        ::open(made.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (descriptor >= 0 || errno != EEXIST) {
      return descriptor;
    }
  }
  return -1;
}

// Clears the hidden files that saves into this folder left behind when they were cut short (see
// kStaleTemporaryMinutes); a file that cannot be looked at or removed is left as it is.
void ClearStaleBeside(const QByteArray& target) {
  const qsizetype slash = target.lastIndexOf('/');
  const QByteArray folder = slash < 0 ? QByteArray("./") : target.left(slash + 1);
  DIR* listing = ::opendir(folder.constData());
  if (listing == nullptr) {
    return;
  }
  const std::time_t staleBefore = std::time(nullptr) - 60 * kStaleTemporaryMinutes;
  while (const dirent* entry = ::readdir(listing)) {
    const std::optional<unsigned long> writer = TemporaryWriterOf(entry->d_name);
    if (!writer) {
      continue;
    }
    const QByteArray name = folder + entry->d_name;
    struct stat info {};
    // kill(…, 0) asks only whether the process is there; EPERM means it is, someone else's.
    if (::lstat(name.constData(), &info) == 0 && S_ISREG(info.st_mode) &&
        info.st_mtime < staleBefore && *writer <= static_cast<unsigned long>(INT_MAX) &&
        ::kill(static_cast<pid_t>(*writer), 0) != 0 && errno == ESRCH) {
      ::unlink(name.constData());
    }
  }
  ::closedir(listing);
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The rename is on the disk too once the folder is: a failure here changes nothing of the
// files, which are both whole whichever the folder names.
void SyncFolderOf(const QByteArray& target) {
  const qsizetype slash = target.lastIndexOf('/');
  const QByteArray folder = slash < 0 ? QByteArray(".") : target.left(slash + 1);
  const Descriptor descriptor(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (descriptor.IsOpen()) {
    ::fsync(descriptor.Get());
  }
}

}  // namespace

std::optional<DesignSaveProblem> ReplaceFileWhole(const std::filesystem::path& name,
                                                  std::string_view bytes) {
  const QByteArray fileName = QByteArray::fromStdString(name.native());
  const QByteArray target = LinkTarget(fileName);
  struct stat info {};
  bool replacing = false;
  if (::stat(target.constData(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) {
      return DesignSaveProblem::kNotAFile;
    }
    // The new file takes the old one's place through the folder, which would let it replace
    // a file the maker made read-only; the file itself says whether it may be written.
    const Descriptor probe(
        ::open(target.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!probe.IsOpen()) {
      const int error = errno;
      return error == EACCES || error == EPERM ? DesignSaveProblem::kFileReadOnly
                                               : SaveProblem(error);
    }
    replacing = true;
  } else if (errno != ENOENT) {
    return SaveProblem(errno);
  }

  ClearStaleBeside(target);
  QByteArray made;
  Descriptor file(MakeFileBeside(target, made));
  if (!file.IsOpen()) {
    return SaveProblem(errno);
  }
  const auto giveUp = [&made](int error) {
    ::unlink(made.constData());
    return SaveProblem(error);
  };
  if (replacing) {
    // The design keeps who may read and write it; failing that, it has the folder's default.
    ::fchmod(file.Get(), info.st_mode & 07777);
  }
  if (!WriteAll(file.Get(), bytes) || ::fsync(file.Get()) != 0) {
    const int error = errno;
    file.Close();
    return giveUp(error);
  }
  if (!file.Close()) {
    return giveUp(errno);
  }
  if (::rename(made.constData(), target.constData()) != 0) {
    return giveUp(errno);
  }
  SyncFolderOf(target);
  return std::nullopt;
}

}  // namespace sorvel
