/*
 * Helpers for the archive tests: the fixture derives the catalog, photo and archive paths from its
 * temp dir, fills the writer's and reader's request structs from them, and runs both against one
 * RecordingProgress. Deflated and Inflated use zlib directly, so tests can build archive bytes and
 * check them without the code under test.
 */
#include "tests/archive/archive_fixture.h"

#include <zlib.h>

#include "archive/archive_format.h"
#include "tests/archive/older_catalogs.h"

namespace spinfolio::archive::test {

void ArchiveFixture::writeCatalog(
    const std::vector<std::pair<std::string, std::string>>& files) const {
  for (const auto& [name, bytes] : files) {
    // IsPhotoMember picks the folder the same way the reader must, so writing and reading agree on
    // where each file lives.
    WriteFile((IsPhotoMember(name) ? photos() : catalog()) + name, bytes);
  }
}

SaveArchiveRequest ArchiveFixture::saveArguments(bool closing, bool photosInside) const {
  SaveArchiveRequest arguments;
  arguments.closeCatalog = closing;
  arguments.level = -1;
  arguments.title = "Spinfolio";
  arguments.archivePath = archive();
  arguments.tempRoot = tempRoot();
  arguments.catalogFolderName = kFolderName;
  arguments.languageIndex = 0;
  arguments.photosInside = photosInside;
  return arguments;
}

OpenArchiveRequest ArchiveFixture::openArguments() const {
  // Language index 0 gives English progress and error texts; the reader tests switch to 1 for
  // Polish.
  return {archive(), tempRoot(), kFolderName, 0};
}

SaveOutcome ArchiveFixture::save(bool closing, bool photosInside) {
  return WriteArchive(saveArguments(closing, photosInside), progress);
}

OpenOutcome ArchiveFixture::open() { return ReadArchive(openArguments(), progress); }

std::string Deflated(const std::string& bytes) { return ZlibStream(bytes); }

std::string Inflated(const std::string& compressed) {
  z_stream stream{};
  EXPECT_EQ(inflateInit(&stream), Z_OK);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  stream.avail_in = static_cast<uInt>(compressed.size());
  std::string out;
  char buffer[4096];
  int code = Z_OK;
  // Each pass refills the 4096-byte buffer and keeps only its filled part. The loop stops at
  // Z_STREAM_END, or at any other code, such as when the input runs out mid-stream.
  while (code == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    code = inflate(&stream, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - stream.avail_out);
  }
  EXPECT_EQ(code, Z_STREAM_END) << "not one whole zlib stream";
  // A single stream must use up all the input; trailing bytes would mean the archive holds more
  // than one stream or junk.
  EXPECT_EQ(stream.avail_in, 0u) << "bytes after the stream";
  inflateEnd(&stream);
  return out;
}

}  // namespace spinfolio::archive::test
