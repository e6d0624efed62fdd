#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace spinfolio {

/// libjpeg's source for an open stdio file, as jpeg_stdio_src is, but read in large blocks so that
/// a photo of several megabytes costs a few hundred reads instead of thousands. It ends the file
/// as libjpeg's own source does: an empty file is an error, a truncated one a warning and an end
/// of picture. Not copyable: libjpeg holds its address while it decodes.
class JpegFileSource {
 public:
  explicit JpegFileSource(std::FILE* file);
  JpegFileSource(const JpegFileSource&) = delete;
  JpegFileSource& operator=(const JpegFileSource&) = delete;

  /// Makes the decompression read from this source, which must outlive the decompression.
  void Attach(jpeg_decompress_struct& info);

  /// The bytes read at a time.
  static constexpr std::size_t kBlockSize = 64 * 1024;

  // libjpeg's view of the source; public only for the callbacks libjpeg calls.
  struct Manager {
    jpeg_source_mgr base;  // first, so that libjpeg's pointer to it is a pointer to the whole
    std::FILE* file;
    JOCTET* buffer;
    bool startOfFile;
  };

 private:
  std::unique_ptr<JOCTET[]> buffer_;
  Manager manager_;
};

}  // namespace spinfolio
