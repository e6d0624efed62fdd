#pragma once

#include <string>
#include <system_error>

#include "common/file_descriptor.h"

namespace spinfolio::htmlgen {

/// The target folder of an export, reached through descriptors: the pages lie in the folder
/// itself and the pictures in its "photos" folder, which is never reached through a link.
class SiteFolder {
 public:
  /// Opens the folder; error() tells why when it cannot be (ENOENT, ENOTDIR, EACCES).
  explicit SiteFolder(const std::string& path);

  const std::error_code& error() const { return error_; }
  int fd() const { return folder_.get(); }

  /// Opens the photos folder, made when it is missing; ENOTDIR when a link or a file stands in
  /// its place (it is left alone).
  std::error_code openPhotos();
  int photosFd() const { return photos_.get(); }

 private:
  FileDescriptor folder_;
  FileDescriptor photos_;
  std::error_code error_;
};

}  // namespace spinfolio::htmlgen
