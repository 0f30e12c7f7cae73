// ReadDesignFileBytes with the calls of Windows, by the file's UTF-16 name. A folder, or a
// device name (NUL, CON, COM1), is refused as no plain file; Windows has no pipes among files
// that opening could wait on.
#include "ui/files/DesignFileBytes.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "ui/files/FileHandle.h"

namespace sorvel {

namespace {

DesignFileProblem OpenProblem(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_DRIVE:
      return {DesignFileProblem::kMissing, {}};
    case ERROR_CANT_RESOLVE_FILENAME:
      return {DesignFileProblem::kLinkLoop, {}};
    default:
      return {DesignFileProblem::kUnreadable, {}};
  }
}

}  // namespace

std::optional<FileStamp> StampOf(const std::filesystem::path& fileName) {
  // Opened for no reading or writing, shared with all: it only asks the file what it is.
  const Handle file(CreateFileW(fileName.c_str(), 0,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  if (!file.IsOpen() || !GetFileInformationByHandle(file.Get(), &info)) {
    return std::nullopt;
  }
  const auto wide = [](DWORD high, DWORD low) {
    return (static_cast<unsigned long long>(high) << 32) | low;
  };
  return FileStamp{info.dwVolumeSerialNumber, wide(info.nFileIndexHigh, info.nFileIndexLow),
                   static_cast<long long>(wide(info.nFileSizeHigh, info.nFileSizeLow)),
                   static_cast<long long>(wide(info.ftLastWriteTime.dwHighDateTime,
                                               info.ftLastWriteTime.dwLowDateTime))};
}

std::variant<QByteArray, DesignFileProblem> ReadDesignFileBytes(
    const std::filesystem::path& fileName) {
  const DWORD attributes = GetFileAttributesW(fileName.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    return OpenProblem(GetLastError());
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return DesignFileProblem{DesignFileProblem::kUnreadable, {}};
  }
  // Shared with every other program, which may be writing the file or about to move it.
  const Handle file(CreateFileW(fileName.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) {
    return OpenProblem(GetLastError());
  }
  LARGE_INTEGER size{};
  if (GetFileType(file.Get()) != FILE_TYPE_DISK || !GetFileSizeEx(file.Get(), &size)) {
    return DesignFileProblem{DesignFileProblem::kUnreadable, {}};
  }
  if (size.QuadPart > static_cast<LONGLONG>(kMaxDesignFileBytes)) {
    return DesignFileProblem{DesignFileProblem::kTooLarge, {}};
  }
  QByteArray bytes(static_cast<qsizetype>(kMaxDesignFileBytes) + 1, '\0');
  qsizetype have = 0;
  while (have < bytes.size()) {
    DWORD got = 0;
    if (!ReadFile(file.Get(), bytes.data() + have, static_cast<DWORD>(bytes.size() - have), &got,
                  nullptr)) {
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
