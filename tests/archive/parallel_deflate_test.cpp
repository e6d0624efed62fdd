// The stream compressed in blocks on several threads is one standard zlib stream: zlib and
// Python's zlib read it back byte for byte, at every level and at the sizes where blocks meet.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "archive/block_deflater.h"
#include "archive/zlib_stream.h"
#include "common/file_descriptor.h"
#include "tests/archive/archive_fixture.h"

namespace spinfolio::archive {
namespace {

using test::ArchiveFixture;
using test::Inflated;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

constexpr std::size_t kBlock = kDeflateBlockSize;

enum class Kind { Text, Random };

// Catalog-like lines, or bytes that do not compress; every block differs from the others, so
// blocks joined out of order would not give the same bytes back.
std::string Sample(std::size_t size, Kind kind, unsigned seed = 7) {
  std::mt19937 random(seed);
  std::string bytes;
  bytes.reserve(size + 64);
  if (kind == Kind::Random) {
    while (bytes.size() < size) bytes += static_cast<char>(random());
  } else {
    for (int i = 0; bytes.size() < size; ++i) {
      bytes += "<n>Folder" + std::to_string(i % 13) + "\\file_" + std::to_string(random() % 5000) +
               ".dat</n><r>" + std::to_string(i) + " KB</r>\r\n";
    }
  }
  bytes.resize(size);
  return bytes;
}

// zlib's own single-thread stream of the same bytes at the same level.
std::string ZlibCompressed(const std::string& bytes, int level) {
  std::string out(compressBound(static_cast<uLong>(bytes.size())), '\0');
  uLongf size = out.size();
  EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                      reinterpret_cast<const Bytef*>(bytes.data()),
                      static_cast<uLong>(bytes.size()), level),
            Z_OK);
  out.resize(size);
  return out;
}

// Compresses through DeflateStream into a file, writing in pieces of the given size.
std::string Compressed(const TempDir& dir, const std::string& bytes, int level, std::size_t piece) {
  FileDescriptor out(::open((dir / "packed").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
  EXPECT_TRUE(out.valid());
  DeflateStream stream(out.get(), level);
  EXPECT_EQ(stream.setUpResult(), Z_OK);
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    EXPECT_TRUE(stream.write(bytes.data() + at, std::min(piece, bytes.size() - at)));
  }
  EXPECT_TRUE(stream.finish());
  EXPECT_FALSE(out.close());
  return ReadFile(dir / "packed");
}

struct Case {
  std::size_t size;
  Kind kind;
  int level;
  std::size_t piece;
};

TEST(ParallelDeflate, ZlibReadsEveryStreamBackWhole) {
  const Case cases[] = {
      {0, Kind::Text, -1, 1},
      {0, Kind::Text, 0, 1},
      {1, Kind::Text, 9, 1},
      {kBlock - 1, Kind::Text, 1, 16384},
      {kBlock, Kind::Text, -1, kBlock},
      {kBlock + 1, Kind::Text, 9, 4093},
      {2 * kBlock - 1, Kind::Text, 0, 65536},
      {2 * kBlock, Kind::Random, 1, 100000},
      {2 * kBlock + 1, Kind::Random, -1, 3 * kBlock},
      {3 * kBlock + 32768, Kind::Random, 0, 16384},
      {9 * kBlock + 12345, Kind::Text, 1, 16384},
      {5 * kBlock - 1, Kind::Text, 9, 50000},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << " level " << c.level);
    const std::string original = Sample(c.size, c.kind);
    const std::string packed = Compressed(dir, original, c.level, c.piece);
    const std::string reference = ZlibCompressed(original, c.level);
    ASSERT_GE(packed.size(), 6u);
    EXPECT_EQ(packed.substr(0, 2), reference.substr(0, 2)) << "the same zlib header";
    EXPECT_EQ(Inflated(packed), original);  // also: one stream, nothing after it
    // Blocks primed with the window before them lose next to nothing against one stream.
    EXPECT_LE(static_cast<double>(packed.size()),
              static_cast<double>(reference.size()) * 1.01 + 64.0);
    // The library's own reader, in small and large steps.
    ASSERT_EQ(InflateFile(dir / "packed", dir / "unpacked"), kStreamOk);
    EXPECT_EQ(ReadFile(dir / "unpacked"), original);
  }
}

// The naive way to the same bytes: each block on its own fresh compressor, primed with the
// window before it, one after the other.
std::string NaiveBlocks(const std::string& bytes, int level) {
  std::string raw;
  for (std::size_t at = 0; at == 0 || at < bytes.size(); at += kBlock) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
    const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
    if (at > 0) deflateSetDictionary(&stream, data + at - kDeflateWindowSize, kDeflateWindowSize);
    const std::size_t size = std::min(kBlock, bytes.size() - at);
    const bool last = at + size == bytes.size();
    std::string out(deflateBound(&stream, size) + 16, '\0');
    stream.next_in = const_cast<Bytef*>(data + at);
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH), last ? Z_STREAM_END : Z_OK);
    raw.append(out.data(), out.size() - stream.avail_out);
    deflateEnd(&stream);
  }
  return raw;
}

TEST(ParallelDeflate, BlocksMatchANaiveSequentialCompressionWhateverTheWorkers) {
  for (const int level : {0, 1, 6}) {
    const std::string original = Sample(7 * kBlock + 999, Kind::Text, 11);
    const std::string reference = NaiveBlocks(original, level);
    // Repeated, as the order in which workers finish varies from run to run; with a slow disk
    // the workers finish blocks while the oldest is still being written.
    for (const bool slowDisk : {false, true, false, true}) {
      for (const int workers : {1, 2, 3}) {
        std::string raw;
        BlockDeflater deflater(
            level,
            [&raw, slowDisk](const unsigned char* bytes, std::size_t size) {
              if (slowDisk) std::this_thread::sleep_for(std::chrono::milliseconds(3));
              raw.append(reinterpret_cast<const char*>(bytes), size);
              return true;
            },
            workers);
        for (std::size_t at = 0; at < original.size(); at += 65536) {
          ASSERT_TRUE(deflater.write(original.data() + at,
                                     std::min<std::size_t>(65536, original.size() - at)));
        }
        ASSERT_TRUE(deflater.finish());
        EXPECT_EQ(deflater.adler(), adler32(1, reinterpret_cast<const Bytef*>(original.data()),
                                            static_cast<uInt>(original.size())));
        // Compared whole, not printed: the bytes would flood the log.
        ASSERT_TRUE(raw == reference) << "level " << level << ", " << workers << " workers";
      }
    }
  }
}

TEST(ParallelDeflate, FailedWritesAreReportedWherever) {
  TempDir dir;
  const std::string original = Sample(4 * kBlock + 77, Kind::Text);
  const std::size_t whole = Compressed(dir, original, 1, 16384).size();
  // In the header, in the first block, in a later one, in the checksum.
  for (const std::int64_t limit :
       {std::int64_t{0}, std::int64_t{1}, std::int64_t{2}, std::int64_t{5000},
        static_cast<std::int64_t>(whole / 2), static_cast<std::int64_t>(whole - 3)}) {
    SCOPED_TRACE(limit);
    FileDescriptor out(::open((dir / "cut").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
    DeflateOptions options;
    options.failAfterBytes = limit;
    DeflateStream stream(out.get(), 1, options);
    errno = 0;
    bool written = true;
    for (std::size_t at = 0; written && at < original.size(); at += 16384) {
      written =
          stream.write(original.data() + at, std::min<std::size_t>(16384, original.size() - at));
    }
    EXPECT_FALSE(written && stream.finish()) << whole;
    EXPECT_EQ(errno, EIO);
    // Once failed, it stays failed.
    EXPECT_FALSE(stream.write("x", 1));
    EXPECT_LE(ReadFile(dir / "cut").size(), static_cast<std::size_t>(limit));
  }
}

TEST(ParallelDeflate, AFullDiskIsReportedAsSuch) {
  FileDescriptor full(::open("/dev/full", O_WRONLY | O_CLOEXEC));
  if (!full.valid()) GTEST_SKIP() << "no /dev/full here";
  const std::string original = Sample(3 * kBlock, Kind::Random);
  DeflateStream stream(full.get(), -1);
  errno = 0;
  EXPECT_FALSE(stream.write(original.data(), original.size()) && stream.finish());
  EXPECT_EQ(errno, ENOSPC);
}

TEST(ParallelDeflate, ReaderStoppedEarlyAndReadInOddSteps) {
  TempDir dir;
  const std::string original = Sample(6 * kBlock + 5, Kind::Text);
  Compressed(dir, original, 1, kBlock);
  {
    // Dropped with the decompressing thread far ahead: it stops without the rest being read.
    const FileDescriptor in(::open((dir / "packed").c_str(), O_RDONLY | O_CLOEXEC));
    InflateStream stream(in.get());
    EXPECT_EQ(stream.next(10), original.substr(0, 10));
  }
  const FileDescriptor in(::open((dir / "packed").c_str(), O_RDONLY | O_CLOEXEC));
  InflateStream stream(in.get());
  std::string out;
  std::size_t step = 1;
  for (;;) {
    const std::string_view piece = stream.next(step);
    if (piece.empty()) break;
    out += piece;
    step = step * 7 % 100003 + 1;
  }
  EXPECT_EQ(out, original);
  EXPECT_EQ(stream.result(), kStreamOk);
}

// An archive the library wrote, several blocks long, read by another zlib: Python's.
TEST_F(ArchiveFixture, PythonsZlibReadsTheArchiveAsTheLibraryDoes) {
  const char* python = "/usr/bin/python3";
  if (::access(python, X_OK) != 0) GTEST_SKIP() << "no " << python;
  writeCatalog({{"plyty", "<n>A</n>\r\n<n>B</n>\r\n"},
                {"cd0", Sample(3 * kBlock + 17, Kind::Text)},
                {"cd0.jpg", Sample(kBlock - 5, Kind::Random)},
                {"cd1", Sample(kBlock, Kind::Text, 3)}});
  for (const int level : {0, 1, 9}) {
    SCOPED_TRACE(level);
    auto arguments = saveArguments();
    arguments.level = level;
    ASSERT_EQ(WriteArchive(arguments, progress), SaveOutcome::Saved);
    const std::string command = std::string(python) +
                                " -c \"import zlib,sys; sys.stdout.buffer.write(zlib.decompress("
                                "open(sys.argv[1],'rb').read()))\" '" +
                                archive() + "' > '" + (dir / "by-python") + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    ASSERT_EQ(InflateFile(archive(), dir / "by-library"), kStreamOk);
    const std::string container = ReadFile(dir / "by-library");
    EXPECT_GT(container.size(), 5 * kBlock);
    EXPECT_EQ(ReadFile(dir / "by-python"), container);
  }
}

}  // namespace
}  // namespace spinfolio::archive
