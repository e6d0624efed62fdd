/*
 * Streams one member at a time from the decompressor into the background writer, picking its
 * folder by IsPhotoMember; members must be copied in index order, since each copy consumes exactly
 * that member's bytes.
 */
#include "archive/member_sink.h"

#include <algorithm>

#include "archive/archive_format.h"

namespace spinfolio::archive {

bool MemberSink::copy(std::string_view name, std::int64_t size, InflateStream& in,
                      std::shared_ptr<ByteFilter> filter) {
  const bool kept = IsSafeMemberName(name);
  if (kept) {
    files_.startFile((IsPhotoMember(name) ? photoFolder_ : catalogFolder_) + std::string(name),
                     std::move(filter));
  }
  // A negative size counts as zero. Unsafe names still consume their bytes, so the stream stays at
  // the next member's start.
  std::int64_t left = std::max<std::int64_t>(size, 0);
  while (left > 0) {
    const std::string_view piece =
        in.next(static_cast<std::size_t>(std::min<std::int64_t>(left, kChunkSize)));
    if (piece.empty()) return false;
    if (kept) files_.write(piece);
    left -= static_cast<std::int64_t>(piece.size());
    progress_.processMessages();
  }
  return true;
}

}  // namespace spinfolio::archive
