#include "photo/jpeg_file_source.h"

#include <jerror.h>

namespace spinfolio {
namespace {

struct FileSource {
  jpeg_source_mgr base;  // first, so that libjpeg's pointer to it is a pointer to the whole
  std::FILE* file;
  JOCTET* buffer;
  bool startOfFile;
};

FileSource& SourceOf(j_decompress_ptr info) { return *reinterpret_cast<FileSource*>(info->src); }

extern "C" void InitSource(j_decompress_ptr info) { SourceOf(info).startOfFile = true; }

// Reads the next block; at the end of the file, an empty file fails and a truncated one gets an
// end-of-picture marker after a warning, so that what was decoded so far is kept.
extern "C" boolean FillInputBuffer(j_decompress_ptr info) {
  FileSource& source = SourceOf(info);
  std::size_t count = std::fread(source.buffer, 1, kJpegReadBlock, source.file);
  if (count == 0) {
    if (source.startOfFile) ERREXIT(info, JERR_INPUT_EMPTY);
    WARNMS(info, JWRN_JPEG_EOF);
    source.buffer[0] = 0xFF;
    source.buffer[1] = JPEG_EOI;
    count = 2;
  }
  source.base.next_input_byte = source.buffer;
  source.base.bytes_in_buffer = count;
  source.startOfFile = false;
  return TRUE;
}

extern "C" void SkipInputData(j_decompress_ptr info, long count) {
  if (count <= 0) return;
  jpeg_source_mgr& base = SourceOf(info).base;
  auto remaining = static_cast<std::size_t>(count);
  while (remaining > base.bytes_in_buffer) {
    remaining -= base.bytes_in_buffer;
    FillInputBuffer(info);
  }
  base.next_input_byte += remaining;
  base.bytes_in_buffer -= remaining;
}

extern "C" void TermSource(j_decompress_ptr) {}

}  // namespace

void ReadJpegFromFile(jpeg_decompress_struct& info, std::FILE* file) {
  // libjpeg's permanent pool is freed by jpeg_destroy_decompress; a failed allocation ends in
  // the error manager like any other failure.
  const auto common = reinterpret_cast<j_common_ptr>(&info);
  auto* source =
      static_cast<FileSource*>(info.mem->alloc_small(common, JPOOL_PERMANENT, sizeof(FileSource)));
  source->buffer = static_cast<JOCTET*>(
      info.mem->alloc_large(common, JPOOL_PERMANENT, kJpegReadBlock * sizeof(JOCTET)));
  source->file = file;
  source->startOfFile = true;
  source->base.init_source = InitSource;
  source->base.fill_input_buffer = FillInputBuffer;
  source->base.skip_input_data = SkipInputData;
  source->base.resync_to_restart = jpeg_resync_to_restart;
  source->base.term_source = TermSource;
  source->base.next_input_byte = nullptr;
  source->base.bytes_in_buffer = 0;
  info.src = &source->base;
}

}  // namespace spinfolio
