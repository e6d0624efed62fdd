// The JPEG codec: the scale a photo is decoded at, fitting it into its box, the encoder's
// settings, and files or writes that libjpeg cannot handle.

#include "photo/jpeg_codec.h"

#include <gtest/gtest.h>

#include <QColor>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/temp_dir.h"

// After <cstdio>: libjpeg needs FILE and size_t declared first.
#include <jpeglib.h>

namespace spinfolio::test {
namespace {

// A picture of one colour.
RgbPicture Plain(int width, int height, QColor colour) {
  // The rgb bytes are stored row by row, three per pixel, so a width × height picture needs width
  // * height * 3 of them.
  RgbPicture picture{width, height, {}};
  for (int i = 0; i < width * height; ++i) {
    picture.rgb.push_back(static_cast<unsigned char>(colour.red()));
    picture.rgb.push_back(static_cast<unsigned char>(colour.green()));
    picture.rgb.push_back(static_cast<unsigned char>(colour.blue()));
  }
  return picture;
}

// A photo-like picture: smooth gradients, sharp edges and fine noise.
RgbPicture Detailed(int width, int height) {
  RgbPicture picture{width, height, {}};
  picture.rgb.reserve(static_cast<std::size_t>(width) * height * 3);
  std::uint32_t state = 99;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // A linear congruential step whose arithmetic wraps modulo 2^32. Its top five bits give the
      // noise, and each channel stays within a byte: red is below 200 + 31, green at most 231,
      // blue below 220 + 31.
      state = state * 1664525u + 1013904223u;
      const int noise = static_cast<int>(state >> 27);  // 0..31
      // A checkerboard of 97 × 61 cells gives the green channel sharp edges that the scaling tests
      // must keep.
      const bool square = (x / 97 + y / 61) % 2 == 0;
      picture.rgb.push_back(static_cast<unsigned char>((x * 200 / width) + noise));
      picture.rgb.push_back(static_cast<unsigned char>(square ? 200 + noise : 30 + noise));
      picture.rgb.push_back(static_cast<unsigned char>((y * 220 / height) + noise));
    }
  }
  return picture;
}

// The mean and the largest difference of two pictures of one size, over red, green and blue.
struct Difference {
  double mean = 0;
  int largest = 0;
};

// Compare walks a's size and reads b at the same places, so b must be at least as large as a.
Difference Compare(const QImage& a, const QImage& b) {
  Difference difference;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
        difference.mean += std::abs(d);
        difference.largest = std::max(difference.largest, std::abs(d));
      }
    }
  }
  // Divides by the number of channel samples (three per pixel), so mean is the average difference
  // per channel.
  difference.mean /= 3.0 * a.width() * a.height();
  return difference;
}

// Every test works in its own temporary folder; photo() writes a plain 800 × 600 JPEG into it.
class JpegCodecTest : public ::testing::Test {
 protected:
  // An 800 x 600 JPEG written by the encoder.
  std::string photo() {
    const std::string file = folder / "photo.jpg";
    // WriteJpeg returns an error code, and an empty one means the file was written.
    EXPECT_FALSE(WriteJpeg(file, Plain(800, 600, QColor(200, 40, 40))));
    return file;
  }

  TempDir folder;
};

TEST_F(JpegCodecTest, DecodesAtTheSmallestScaleThatCoversTheBox) {
  const std::string file = photo();
  // With no box the photo is decoded at full size.
  EXPECT_EQ(DecodeJpeg(file).size(), QSize(800, 600));
  EXPECT_EQ(DecodeJpeg(file, {1000, 1000}).size(), QSize(800, 600));
  EXPECT_EQ(DecodeJpeg(file, {400, 300}).size(), QSize(400, 300));
  // The box is 169 × 169. Half scale gives 400 × 300, which covers it; quarter scale gives 200 ×
  // 150, whose height falls short of 169, so half scale is chosen.
  EXPECT_EQ(DecodeJpeg(file, {169, 169}).size(), QSize(400, 300));
  // Quarter scale, 200 × 150, still covers the 200 width. An eighth, 100 × 75, would not.
  EXPECT_EQ(DecodeJpeg(file, {200, 10}).size(), QSize(200, 150));
  // An eighth, 100 × 75, already covers 50 × 50, and the decoder goes no smaller.
  EXPECT_EQ(DecodeJpeg(file, {50, 50}).size(), QSize(100, 75));  // 1/8 at most
  EXPECT_EQ(DecodeJpeg(file).format(), QImage::Format_RGB32);
}

TEST_F(JpegCodecTest, PhotoIsFittedIntoItsBoxAndNeverEnlarged) {
  const std::string file = photo();
  // 800 × 600 fitted into 169 wide keeps the 4:3 ratio: 169 × 0.75 = 126.75, which becomes 126.
  EXPECT_EQ(LoadPhoto(file, {169, 169}).size(), QSize(169, 126));
  // Here the height limits the size: 10 / 600 of 800 is 13.3, which becomes 13.
  EXPECT_EQ(LoadPhoto(file, {200, 10}).size(), QSize(13, 10));
  EXPECT_EQ(LoadPhoto(file, {5000, 5000}).size(), QSize(800, 600));
  // An empty box means no fitting, so the photo keeps its size.
  EXPECT_EQ(LoadPhoto(file, {}).size(), QSize(800, 600));
}

TEST_F(JpegCodecTest, ColoursSurviveTheRoundTrip) {
  const std::string file = photo();
  for (const QSize box : {QSize(), QSize(50, 50)}) {
    // The colour has to come back within 3 levels both at full size and at the smallest scale.
    const QColor pixel = DecodeJpeg(file, box).pixelColor(20, 20);
    EXPECT_NEAR(pixel.red(), 200, 3);
    EXPECT_NEAR(pixel.green(), 40, 3);
    EXPECT_NEAR(pixel.blue(), 40, 3);
  }
}

TEST_F(JpegCodecTest, WritesABaselineJpegAtQuality90) {
  const std::string file = photo();
  const std::string bytes = ReadFile(file);
  ASSERT_GE(bytes.size(), 4u);
  // Every JPEG starts with the SOI marker and ends with the EOI marker.
  EXPECT_EQ(bytes.substr(0, 2), "\xFF\xD8");
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\xFF\xD9");
  EXPECT_NE(bytes.find("\xFF\xC0"), std::string::npos);  // baseline frame
  EXPECT_EQ(bytes.find("\xFF\xC2"), std::string::npos);  // not progressive
  // The first quantisation table is the standard luminance table scaled for quality 90: its
  // first value, 16 in the standard table, becomes (16 * 20 + 50) / 100 = 3.
  const std::size_t table = bytes.find("\xFF\xDB");
  ASSERT_NE(table, std::string::npos);
  ASSERT_GT(bytes.size(), table + 5);
  // A DQT segment holds the marker, a two-byte length, then one byte of precision and table
  // number, then the first table value.
  EXPECT_EQ(static_cast<unsigned char>(bytes[table + 4]), 0);  // 8-bit values, table 0
  EXPECT_EQ(static_cast<unsigned char>(bytes[table + 5]), 3);
}

TEST_F(JpegCodecTest, FileThatIsNotAReadableJpegGivesANullImage) {
  const std::string whole = ReadFile(photo());
  WriteFile(folder / "text.jpg", "plain text");
  WriteFile(folder / "marker.jpg", "\xFF\xD8\xFF not at all");
  // A file cut off after 100 bytes ends before the header is complete.
  WriteFile(folder / "header.jpg", whole.substr(0, 100));  // ends inside the header
  WriteFile(folder / "empty.jpg", "");
  // missing.jpg is never written, so it also covers a file that cannot be opened.
  for (const char* name : {"text.jpg", "marker.jpg", "header.jpg", "empty.jpg", "missing.jpg"}) {
    EXPECT_TRUE(DecodeJpeg(folder / name).isNull()) << name;
    EXPECT_TRUE(DecodeJpeg(folder / name, {50, 50}).isNull()) << name;
    EXPECT_TRUE(LoadPhoto(folder / name, {169, 169}).isNull()) << name;
  }
}

TEST_F(JpegCodecTest, PlainRgbDecodingScalesAsTheImageDecodingDoes) {
  const std::string file = photo();
  // As in DecodeJpeg, the 169 × 169 box picks half scale, so the plain RGB picture is 400 × 300
  // with three bytes per pixel.
  const auto picture = DecodeJpegRgb(file, 169, 169);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width, 400);
  EXPECT_EQ(picture->height, 300);
  ASSERT_EQ(picture->rgb.size(), 400u * 300u * 3u);
  EXPECT_NEAR(picture->rgb[0], 200, 3);
  EXPECT_NEAR(picture->rgb[1], 40, 3);
  EXPECT_FALSE(DecodeJpegRgb(folder / "missing.jpg").has_value());
}

TEST_F(JpegCodecTest, EncodingInMemoryGivesTheBytesTheFileGets) {
  const RgbPicture picture = Plain(64, 48, QColor(10, 120, 230));
  ASSERT_FALSE(WriteJpeg(folder / "file.jpg", picture));
  EXPECT_EQ(EncodeJpeg(picture), ReadFile(folder / "file.jpg"));
  // A 2 × 2 picture that has no pixel bytes cannot be encoded, so no bytes come back.
  EXPECT_EQ(EncodeJpeg(RgbPicture{2, 2, {}}), std::nullopt);
}

TEST_F(JpegCodecTest, PictureShortOfBytesIsRefused) {
  const auto invalid = std::make_error_code(std::errc::invalid_argument);
  // A 2 × 2 picture needs 2 * 2 * 3 = 12 bytes, and this one has 11. A zero or negative side is
  // refused in the same way, and no file is created.
  EXPECT_EQ(WriteJpeg(folder / "a.jpg", RgbPicture{2, 2, std::vector<unsigned char>(11, 0)}),
            invalid);
  EXPECT_EQ(WriteJpeg(folder / "b.jpg", RgbPicture{0, 2, {}}), invalid);
  EXPECT_EQ(WriteJpeg(folder / "c.jpg", RgbPicture{2, -1, {}}), invalid);
  EXPECT_FALSE(std::filesystem::exists(folder / "a.jpg"));
}

TEST_F(JpegCodecTest, FailedWriteGivesTheReasonInsteadOfEndingTheProgram) {
  // A missing folder comes back as the system error code, and the program keeps running.
  EXPECT_EQ(WriteJpeg(folder / "no/folder.jpg", Plain(2, 2, Qt::white)),
            std::make_error_code(std::errc::no_such_file_or_directory));
  // On Linux, /dev/full opens fine, but every write to it fails with ENOSPC.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // A small picture fails when libjpeg writes its last bytes, a large one on the way.
  for (const int side : {2, 1500}) {
    EXPECT_EQ(WriteJpeg("/dev/full", Plain(side, side, Qt::white)),
              std::make_error_code(std::errc::no_space_on_device))
        << side;
  }
}

TEST_F(JpegCodecTest, BoxPhotoLooksAsTheExactDecodeSmoothlyScaled) {
  // Large enough that its eighth is more than twice the box, where the preview decoding differs.
  const std::string file = folder / "large.jpg";
  // This photo's eighth is 400 × 300, more than twice the 169 box, so the box load takes the path
  // being tested.
  ASSERT_FALSE(WriteJpeg(file, Detailed(3200, 2400)));
  const QImage box = LoadPhoto(file, {169, 169});
  // The reference: an exact decode at the scale chosen for the box, then shrunk by Qt's smooth
  // scaling.
  const QImage smooth = DecodeJpeg(file, {169, 169})
                            .scaled(QSize(169, 169), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  ASSERT_EQ(box.size(), QSize(169, 126));
  ASSERT_EQ(box.format(), QImage::Format_RGB32);
  ASSERT_EQ(smooth.size(), box.size());
  const Difference difference = Compare(box, smooth);
  EXPECT_LT(difference.mean, 1.0);
  // The two may differ by rounding. The mean must stay under one level and no channel may be off
  // by more than 16.
  EXPECT_LE(difference.largest, 16);
}

TEST_F(JpegCodecTest, PreviewDecodingIsExactUnlessShrunkToHalf) {
  const std::string file = folder / "detailed.jpg";
  ASSERT_FALSE(WriteJpeg(file, Detailed(800, 600)));
  for (const QSize box : {QSize(), QSize(400, 300), QSize(300, 300), QSize(101, 76)}) {
    // For these boxes the chosen scale is full, half, half and quarter: 101 × 76 is covered by 200
    // × 150 but not by 100 × 75.
    EXPECT_EQ(DecodeJpeg(file, box, DecodeQuality::Preview), DecodeJpeg(file, box)) << box.width();
  }
  // Decoded at full and at half size, at least twice the box's height: plain upsampling, whose
  // differences the fit into the box averages away.
  for (const QSize box : {QSize(500, 100), QSize(300, 60)}) {
    const QImage preview = DecodeJpeg(file, box, DecodeQuality::Preview);
    const QImage exact = DecodeJpeg(file, box);
    ASSERT_EQ(preview.size(), exact.size());
    // The two decodes are compared only after both are fitted into the box, where they must match
    // to within half a level on average.
    EXPECT_LT(Compare(FitIntoBox(preview, box), FitIntoBox(exact, box)).mean, 0.5) << box.width();
  }
}

TEST_F(JpegCodecTest, FileCutShortInItsPixelsGivesWhatWasDecoded) {
  const std::string whole = folder / "whole.jpg";
  ASSERT_FALSE(WriteJpeg(whole, Detailed(800, 600)));
  const std::string bytes = ReadFile(whole);
  // Keeping half the bytes cuts the file inside its scan data, after the header is complete.
  WriteFile(folder / "cut.jpg", bytes.substr(0, bytes.size() / 2));
  const QImage full = DecodeJpeg(whole);
  const QImage cut = DecodeJpeg(folder / "cut.jpg");
  ASSERT_EQ(cut.size(), QSize(800, 600));
  // The rows decoded before the cut match the whole file, while the rest of the picture differs.
  EXPECT_EQ(cut.copy(0, 0, 800, 100), full.copy(0, 0, 800, 100));
  EXPECT_NE(cut, full);
  // A cut file still loads and is fitted into the box as usual.
  EXPECT_EQ(LoadPhoto(folder / "cut.jpg", {169, 169}).size(), QSize(169, 126));
}

// A small progressive JPEG, as editors write them for the web.
std::string ProgressiveJpeg(const RgbPicture& picture) {
  // Builds the file with libjpeg itself, because the codec under test only writes baseline files.
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  // jpeg_mem_dest allocates the output buffer with malloc and sets its size; the caller frees it
  // at the end.
  jpeg_mem_dest(&info, &bytes, &size);
  info.image_width = static_cast<JDIMENSION>(picture.width);
  info.image_height = static_cast<JDIMENSION>(picture.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  // jpeg_simple_progression switches to a progressive scan script, so the file has an SOF2 frame
  // instead of SOF0.
  jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  for (int y = 0; y < picture.height; ++y) {
    JSAMPROW row =
        const_cast<unsigned char*>(picture.rgb.data()) + std::size_t(y) * picture.width * 3;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string file(reinterpret_cast<const char*>(bytes), size);
  std::free(bytes);
  return file;
}

// A file of a few bytes can declare any size; beyond the largest one it is refused before libjpeg
// spends time and memory on it, at any scale. A progressive file, which libjpeg keeps whole in
// memory, has the lower bound.
TEST_F(JpegCodecTest, PictureDeclaredLargerThanTheLargestIsRefusedUndecoded) {
  const std::string baseline = ReadFile(photo());
  const std::string progressive = ProgressiveJpeg(Detailed(64, 48));
  struct Case {
    const std::string* file;
    std::string_view frameMarker;
    int width;
    int height;
    bool decoded;
  };
  const std::string_view sof0("\xFF\xC0", 2);
  const std::string_view sof2("\xFF\xC2", 2);
  // A baseline file is decoded up to 16384 × 16384 and refused one column beyond that; a
  // progressive file has a limit of 8192.
  const Case cases[] = {
      {&baseline, sof0, 16384, 16384, true},     {&baseline, sof0, 16385, 16384, false},
      {&baseline, sof0, 30000, 30000, false},    {&baseline, sof0, 65535, 65535, false},
      {&progressive, sof2, 8192, 8192, true},    {&progressive, sof2, 8193, 8192, false},
      {&progressive, sof2, 16384, 16384, false},
  };
  for (const Case& c : cases) {
    const std::string label = std::to_string(c.width) + " x " + std::to_string(c.height) +
                              (c.file == &progressive ? ", progressive" : "");
    std::string bytes = *c.file;
    const auto frame = bytes.find(c.frameMarker);
    ASSERT_NE(frame, std::string::npos) << label;
    // In an SOF segment, after the marker, length and precision, the height is at offset 5 and the
    // width at offset 7, each as two big-endian bytes.
    for (const auto& [at, value] : {std::pair{5, c.height}, std::pair{7, c.width}}) {
      bytes[frame + at] = static_cast<char>(value >> 8);
      bytes[frame + at + 1] = static_cast<char>(value & 0xFF);
    }
    const std::string file = folder / "declared.jpg";
    WriteFile(file, bytes);
    int asked = 0;
    std::vector<unsigned char> rows;
    // DecodeJpegFile asks the callback for row memory once it knows the output size. The callback
    // sizes the buffer at width * 3 bytes per row and counts how often it is asked.
    const bool decoded = DecodeJpegFile(file, 16, 16, PixelLayout::Rgb, [&](int width, int height) {
      ++asked;
      rows.resize(static_cast<std::size_t>(width) * 3 * static_cast<std::size_t>(height));
      return PixelRows{rows.data(), static_cast<std::ptrdiff_t>(width) * 3};
    });
    EXPECT_EQ(decoded, c.decoded) << label;
    // A refused file never reaches the callback, so no memory is allocated for its declared size.
    EXPECT_EQ(asked, c.decoded ? 1 : 0) << label;
    if (!c.decoded) {
      // The other decoding entry points refuse the same file.
      EXPECT_FALSE(DecodeJpegRgb(file).has_value()) << label;
      EXPECT_TRUE(LoadPhoto(file, {169, 169}).isNull()) << label;
    }
  }
}

TEST(FitIntoBox, KeepsProportionsAndNeverGoesBelowOnePixel) {
  struct Case {
    QSize picture, box, fitted;
  };
  // 3000 × 4 fitted to 169 wide would be 0.23 pixels tall, so it is kept at 1. A picture that
  // already fits, or an empty box, keeps its size.
  const Case cases[] = {
      {{750, 500}, {169, 169}, {169, 112}}, {{500, 750}, {169, 169}, {112, 169}},
      {{400, 300}, {200, 10}, {13, 10}},    {{3000, 4}, {169, 169}, {169, 1}},
      {{4, 3000}, {169, 169}, {1, 169}},    {{169, 100}, {169, 169}, {169, 100}},
      {{300, 200}, {}, {300, 200}},
  };
  for (const Case& c : cases) {
    QImage picture(c.picture, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    const QImage fitted = FitIntoBox(picture, c.box);
    EXPECT_EQ(fitted.size(), c.fitted) << c.picture.width() << "x" << c.picture.height();
    EXPECT_EQ(fitted.pixelColor(0, 0), QColor(10, 200, 30));
  }
  QImage alpha(40, 40, QImage::Format_ARGB32);
  alpha.fill(QColor(255, 0, 0, 255));
  // An opaque ARGB picture is fitted without losing its colour.
  EXPECT_EQ(FitIntoBox(alpha, {10, 10}).pixelColor(5, 5), QColor(255, 0, 0));
  EXPECT_TRUE(FitIntoBox(QImage(), {10, 10}).isNull());
}

TEST(JpegExtension, JpgAndJpegInAnyCase) {
  // Only the last extension counts, and case is ignored.
  for (const char* yes : {"a.jpg", "a.jpeg", "/x/B.JPG", "c.JpEg", "d.png.jpg"}) {
    EXPECT_TRUE(HasJpegExtension(yes)) << yes;
  }
  // A bare name without a dot, a trailing slash or a longer extension does not count.
  for (const char* no : {"a.png", "jpg", "a.jpe", "a.jpg.png", "a.jpg/", "a.jpgx", ""}) {
    EXPECT_FALSE(HasJpegExtension(no)) << no;
  }
}

}  // namespace
}  // namespace spinfolio::test
