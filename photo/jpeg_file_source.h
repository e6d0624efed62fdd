#pragma once

#include <cstddef>
#include <cstdio>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace spinfolio {

/// The bytes the source reads from the file at a time.
inline constexpr std::size_t kJpegReadBlock = 64 * 1024;

/// Makes the decompression read from an open stdio file, as jpeg_stdio_src does, but in blocks of
/// kJpegReadBlock, so that a photo of several megabytes costs a few hundred reads instead of
/// thousands. The file ends as with libjpeg's own source: an empty file is an error, a truncated
/// one a warning and an end of picture. The source lives in libjpeg's memory and goes with the
/// decompression; the file must stay open until then.
void ReadJpegFromFile(jpeg_decompress_struct& info, std::FILE* file);

}  // namespace spinfolio
