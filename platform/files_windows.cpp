// The file functions of Windows.
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>

#include "files.h"

namespace platform {

bool SyncToDisk(std::FILE* file) {
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  if (handle == INVALID_HANDLE_VALUE) {
    errno = EBADF;
    return false;
  }
  // The console, a pipe or the NUL device hold nothing for a disk.
  if (GetFileType(handle) != FILE_TYPE_DISK) return true;
  if (FlushFileBuffers(handle)) return true;
  errno = GetLastError() == ERROR_DISK_FULL ? ENOSPC : EIO;
  return false;
}

}  // namespace platform
