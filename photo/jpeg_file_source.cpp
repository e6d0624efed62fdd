#include "photo/jpeg_file_source.h"

#include <jerror.h>

namespace spinfolio {
namespace {

using Manager = JpegFileSource::Manager;

Manager& ManagerOf(j_decompress_ptr info) { return *reinterpret_cast<Manager*>(info->src); }

extern "C" void InitSource(j_decompress_ptr info) { ManagerOf(info).startOfFile = true; }

// Reads the next block; at the end of the file, an empty file fails and a truncated one gets an
// end-of-picture marker after a warning, so that what was decoded so far is kept.
extern "C" boolean FillInputBuffer(j_decompress_ptr info) {
  Manager& source = ManagerOf(info);
  std::size_t count = std::fread(source.buffer, 1, JpegFileSource::kBlockSize, source.file);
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
  jpeg_source_mgr& base = ManagerOf(info).base;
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

JpegFileSource::JpegFileSource(std::FILE* file)
    : buffer_(std::make_unique_for_overwrite<JOCTET[]>(kBlockSize)),
      manager_{{}, file, buffer_.get(), true} {
  manager_.base.init_source = InitSource;
  manager_.base.fill_input_buffer = FillInputBuffer;
  manager_.base.skip_input_data = SkipInputData;
  manager_.base.resync_to_restart = jpeg_resync_to_restart;
  manager_.base.term_source = TermSource;
}

void JpegFileSource::Attach(jpeg_decompress_struct& info) {
  manager_.base.next_input_byte = nullptr;
  manager_.base.bytes_in_buffer = 0;
  info.src = &manager_.base;
}

}  // namespace spinfolio
