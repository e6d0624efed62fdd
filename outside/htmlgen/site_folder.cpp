/*
 * Holds descriptors for the target folder, opened at once, and for its photos folder, opened on
 * first use and reused after that.
 */
#include "outside/htmlgen/site_folder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "outside/htmlgen/site_names.h"

namespace spinfolio::htmlgen {

SiteFolder::SiteFolder(const std::string& path)
    : folder_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (!folder_.valid()) error_ = LastSystemError();
}

std::error_code SiteFolder::openPhotos() {
  if (photos_.valid()) return {};
  // An existing entry passes here; a file or link standing there makes the open below fail.
  if (::mkdirat(fd(), kPhotoFolder, 0777) != 0 && errno != EEXIST) return LastSystemError();
  photos_ =
      FileDescriptor(::openat(fd(), kPhotoFolder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  return photos_.valid() ? std::error_code() : LastSystemError();
}

}  // namespace spinfolio::htmlgen
