// The file functions of POSIX systems.
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "files.h"

namespace platform {

bool SyncToDisk(std::FILE* file) {
  if (fsync(fileno(file)) == 0) return true;
  // A pipe or a device cannot be synced, nor can a read-only file system hold anything unsynced.
  return errno == EINVAL || errno == EROFS;
}

}  // namespace platform
