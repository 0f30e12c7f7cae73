// ReplaceFileWhole with the calls of Windows: a new file beside the old one, flushed to the
// disk, then moved over it in one step. Windows has no symbolic links a maker makes, no
// pipes among files, and no permission bits; in their place a file may be marked read-only,
// and another program may hold it open and share it with nobody, which a rename over it must
// not meet half way.
#include "ui/files/WholeFile.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <atomic>
#include <string>

#include "ui/files/FileHandle.h"

namespace sorvel {

namespace {

// What an error of making, writing or moving the new file beside the old one means.
DesignSaveProblem SaveProblem(DWORD error) {
  switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_FILE_TOO_LARGE:
      return DesignSaveProblem::kDiskFull;
    case ERROR_ACCESS_DENIED:
      return DesignSaveProblem::kFolderUnwritable;
    case ERROR_WRITE_PROTECT:
      return DesignSaveProblem::kDiskReadOnly;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_DRIVE:
    case ERROR_DIRECTORY:
      return DesignSaveProblem::kNoFolder;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return DesignSaveProblem::kFileInUse;
    default:
      return DesignSaveProblem::kWriteFailed;
  }
}

// A new file beside `target`, made by this call alone; its handle, or an invalid one with the
// error left for GetLastError. Not hidden: the attributes go with it onto the design. Its name
// is short and of a fixed length, not the design's own name lengthened: a design named as long
// as a folder holds (255 UTF-16 units) could never have been saved.
HANDLE MakeFileBeside(const std::wstring& target, std::wstring& made) {
  static std::atomic<unsigned> made_count{0};
  const std::size_t slash = target.find_last_of(L"\\/");
  const std::wstring folder =
      slash == std::wstring::npos ? std::wstring() : target.substr(0, slash + 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    made = folder + L".sorvel-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::to_wstring(made_count++) + L".tmp";
    const HANDLE file = CreateFileW(made.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
      return file;
    }
  }
  return INVALID_HANDLE_VALUE;
}

// Clears the files that saves into this folder left behind when they were cut short (see
// kStaleTemporaryMinutes); a file that cannot be looked at or removed is left as it is.
void ClearStaleBeside(const std::wstring& target) {
  const std::size_t slash = target.find_last_of(L"\\/");
  const std::wstring folder =
      slash == std::wstring::npos ? std::wstring() : target.substr(0, slash + 1);
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW((folder + L".sorvel-*.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    return;
  }
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  const auto ticks = [](const FILETIME& time) {
    return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  };
  constexpr unsigned long long kTicksPerMinute = 60ULL * 10000000ULL;  // 100 ns ticks
  do {
    std::string name;
    for (const wchar_t* c = found.cFileName; *c != L'\0'; ++c) {
      name += *c < 0x80 ? static_cast<char>(*c) : '?';
    }
    const std::optional<unsigned long> writer = TemporaryWriterOf(name);
    if (!writer || (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
        ticks(now) - ticks(found.ftLastWriteTime) < kStaleTemporaryMinutes * kTicksPerMinute) {
      continue;
    }
    // A process that is gone cannot be opened; one that has ended but is still held open by
    // another is signalled.
    bool running = false;
    if (const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(*writer))) {
      running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
      CloseHandle(process);
    } else {
      running = GetLastError() != ERROR_INVALID_PARAMETER;
    }
    if (!running) {
      DeleteFileW((folder + found.cFileName).c_str());
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = bytes.size() > 0x40000000u ? 0x40000000u : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) {
      return false;
    }
    // A disk that takes nothing and calls it success would be asked again for good.
    if (written == 0) {
      SetLastError(ERROR_WRITE_FAULT);
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::optional<DesignSaveProblem> ReplaceFileWhole(const std::filesystem::path& fileName,
                                                  std::string_view bytes) {
  const std::wstring& target = fileName.native();
  const DWORD attributes = GetFileAttributesW(target.c_str());
  bool replacing = false;
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      return DesignSaveProblem::kNotAFile;
    }
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
      return DesignSaveProblem::kFileReadOnly;
    }
    // Opened as the move will meet it, which writes the name anew and so deletes the old file:
    // a program that holds it without sharing its writing or its deleting (a viewer, a virus
    // checker, a cloud folder's sync) refuses both, and is found before anything is written.
    // Shared with everyone itself, so that only what others hold can refuse it. A device name
    // (NUL, COM1) is no disk file.
    const Handle probe(CreateFileW(target.c_str(), GENERIC_WRITE | DELETE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!probe.IsOpen()) {
      const DWORD error = GetLastError();
      return error == ERROR_ACCESS_DENIED ? DesignSaveProblem::kFileReadOnly : SaveProblem(error);
    }
    if (GetFileType(probe.Get()) != FILE_TYPE_DISK) {
      return DesignSaveProblem::kNotAFile;
    }
    replacing = true;
  } else if (const DWORD error = GetLastError(); error != ERROR_FILE_NOT_FOUND) {
    return SaveProblem(error);
  }

  ClearStaleBeside(target);
  std::wstring made;
  Handle file(MakeFileBeside(target, made));
  if (!file.IsOpen()) {
    return SaveProblem(GetLastError());
  }
  const auto giveUp = [&made](DWORD error) {
    DeleteFileW(made.c_str());
    return SaveProblem(error);
  };
  if (!WriteAll(file.Get(), bytes) || !FlushFileBuffers(file.Get())) {
    const DWORD error = GetLastError();
    file.Close();
    return giveUp(error);
  }
  if (!file.Close()) {
    return giveUp(GetLastError());
  }
  // One step on the disk: the old file is whole until the new one has its name.
  if (!MoveFileExW(made.c_str(), target.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD error = GetLastError();
    // The folder took the new file and the old one let itself be opened for deleting: what
    // refuses the move now is a program that holds the old file open, shared or not, which
    // Wine and a Windows without POSIX renames will not write a name over; or one that took
    // hold of it since. Not the folder.
    if (replacing && (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION)) {
      DeleteFileW(made.c_str());
      return DesignSaveProblem::kFileInUse;
    }
    return giveUp(error);
  }
  return std::nullopt;
}

}  // namespace sorvel
