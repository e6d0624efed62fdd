/*
 * Copies a disc's photo into the photos folder and, for sites of several discs, writes a thumbnail
 * from it. SitePhoto records how far this got, for the pages that show the photo.
 */
#include "outside/htmlgen/site_photos.h"

#include <fcntl.h>

#include <array>

#include "common/file_descriptor.h"
#include "common/replacing_file.h"
#include "outside/htmlgen/site_names.h"

namespace spinfolio::htmlgen {
namespace {

// Thumbnails are stored at twice the size the index shows them, for screens of high density.
constexpr int kThumbnailStored = 160;
constexpr int kThumbnailShown = 80;

// The copy replaces its target only once the end of the source is reached; a read failure returns
// before commit.
std::error_code CopyInto(int from, ReplacingFile& to) {
  std::array<char, 64 * 1024> buffer;
  for (;;) {
    const ssize_t got = ReadFully(from, buffer.data(), buffer.size());
    if (got < 0) return LastSystemError();
    if (got == 0) return to.commit();
    to.write(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
  }
}

}  // namespace

std::error_code ExportPhoto(const Site& site, int disc, bool withThumbnail, SitePhoto& photo) {
  // Cleared first, so any early return leaves the disc with no photo.
  photo = {};
  const std::string source = site.catalog.photoFile(disc);
  const FileDescriptor original(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  // No photo, or no photo folder at all: the disc has no photo.
  if (!original.valid()) {
    return errno == ENOENT || errno == ENOTDIR ? std::error_code() : LastSystemError();
  }
  if (const std::error_code error = site.folder.openPhotos()) return error;

  ReplacingFile copy(site.folder.photosFd(), PhotoName(disc));
  if (const std::error_code error = CopyInto(original.get(), copy)) return error;
  photo.copied = true;

  const auto decoded = DecodeJpegRgb(source, kThumbnailStored, kThumbnailStored);
  // A photo that cannot be decoded stays copied but counts as no picture, and this is not an
  // error.
  if (!decoded) return {};
  photo.picture = true;
  if (!withThumbnail) return {};
  const PictureSize stored = FitInto({decoded->width, decoded->height}, kThumbnailStored);
  const auto bytes = EncodeJpeg(Shrunk(*decoded, stored));
  if (!bytes) return std::make_error_code(std::errc::io_error);
  ReplacingFile thumbnail(site.folder.photosFd(), ThumbnailName(disc));
  thumbnail.write(*bytes);
  if (const std::error_code error = thumbnail.commit()) return error;
  // The shown size is fitted into kThumbnailShown from the stored one, and it gives the index its
  // image width and height.
  photo.thumbnail = FitInto(stored, kThumbnailShown);
  return {};
}

}  // namespace spinfolio::htmlgen
