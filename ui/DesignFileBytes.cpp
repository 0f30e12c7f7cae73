#include "ui/DesignFileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace sorvel {

namespace {

// A file descriptor closed when it goes, for the paths that give up early.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) {
      ::close(descriptor_);
    }
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return descriptor_; }
  bool IsOpen() const { return descriptor_ >= 0; }
  // Closes it now; a disk may report a failed write only here. False when it did.
  bool Close() {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    return ::close(descriptor) == 0;
  }

 private:
  int descriptor_;
};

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

// The file a name stands for: the one a symbolic link leads to, so that the link stays.
QByteArray LinkTarget(const QByteArray& fileName) {
  struct stat info {};
  if (::lstat(fileName.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) {
    return fileName;
  }
  char* real = ::realpath(fileName.constData(), nullptr);
  if (real == nullptr) {
    return fileName;
  }
  QByteArray target(real);
  std::free(real);
  return target;
}

// A new hidden file beside `target`, made by this call alone; its descriptor, or -1 with errno.
int MakeFileBeside(const QByteArray& target, QByteArray& made) {
  static std::atomic<unsigned> made_count{0};
  const qsizetype slash = target.lastIndexOf('/');
  const QByteArray folder = slash < 0 ? QByteArray(".") : target.left(slash + 1);
  const QByteArray name = slash < 0 ? target : target.mid(slash + 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    made = folder + (slash < 0 ? "/." : ".") + name + '.' + QByteArray::number(::getpid()) + '-' +
           QByteArray::number(made_count++);
    const int descriptor =
        ::open(made.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (descriptor >= 0 || errno != EEXIST) {
      return descriptor;
    }
  }
  return -1;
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

std::variant<QByteArray, DesignFileProblem> ReadDesignFileBytes(const QByteArray& fileName) {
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
  QByteArray bytes(static_cast<qsizetype>(kMaxDesignFileBytes) + 1, '\0');
  qsizetype have = 0;
  while (have < bytes.size()) {
    const ssize_t got =
        ::read(file.Get(), bytes.data() + have, static_cast<std::size_t>(bytes.size() - have));
    if (got < 0) {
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

std::optional<DesignSaveProblem> ReplaceDesignFile(const QByteArray& fileName,
                                                   std::string_view bytes) {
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
