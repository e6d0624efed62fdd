// The JPEG codec: the scale a photo is decoded at, fitting it into its box, the encoder's
// settings, and files or writes that libjpeg cannot handle.

#include "photo/jpeg_codec.h"

#include <gtest/gtest.h>

#include <QColor>
#include <filesystem>

#include "tests/support/temp_dir.h"

namespace spinfolio::test {
namespace {

// A picture of one colour.
RgbPicture Plain(int width, int height, QColor colour) {
  RgbPicture picture{width, height, {}};
  for (int i = 0; i < width * height; ++i) {
    picture.rgb.push_back(static_cast<unsigned char>(colour.red()));
    picture.rgb.push_back(static_cast<unsigned char>(colour.green()));
    picture.rgb.push_back(static_cast<unsigned char>(colour.blue()));
  }
  return picture;
}

class JpegCodecTest : public ::testing::Test {
 protected:
  // An 800 x 600 JPEG written by the encoder.
  std::string photo() {
    const std::string file = folder / "photo.jpg";
    EXPECT_FALSE(WriteJpeg(file, Plain(800, 600, QColor(200, 40, 40))));
    return file;
  }

  TempDir folder;
};

TEST_F(JpegCodecTest, DecodesAtTheSmallestScaleThatCoversTheBox) {
  const std::string file = photo();
  EXPECT_EQ(DecodeJpeg(file).size(), QSize(800, 600));
  EXPECT_EQ(DecodeJpeg(file, {1000, 1000}).size(), QSize(800, 600));
  EXPECT_EQ(DecodeJpeg(file, {400, 300}).size(), QSize(400, 300));
  EXPECT_EQ(DecodeJpeg(file, {169, 169}).size(), QSize(400, 300));
  EXPECT_EQ(DecodeJpeg(file, {200, 10}).size(), QSize(200, 150));
  EXPECT_EQ(DecodeJpeg(file, {50, 50}).size(), QSize(100, 75));  // 1/8 at most
  EXPECT_EQ(DecodeJpeg(file).format(), QImage::Format_RGB32);
}

TEST_F(JpegCodecTest, PhotoIsFittedIntoItsBoxAndNeverEnlarged) {
  const std::string file = photo();
  EXPECT_EQ(LoadPhoto(file, {169, 169}).size(), QSize(169, 126));
  EXPECT_EQ(LoadPhoto(file, {200, 10}).size(), QSize(13, 10));
  EXPECT_EQ(LoadPhoto(file, {5000, 5000}).size(), QSize(800, 600));
  EXPECT_EQ(LoadPhoto(file, {}).size(), QSize(800, 600));
}

TEST_F(JpegCodecTest, ColoursSurviveTheRoundTrip) {
  const std::string file = photo();
  for (const QSize box : {QSize(), QSize(50, 50)}) {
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
  EXPECT_EQ(bytes.substr(0, 2), "\xFF\xD8");
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\xFF\xD9");
  EXPECT_NE(bytes.find("\xFF\xC0"), std::string::npos);  // baseline frame
  EXPECT_EQ(bytes.find("\xFF\xC2"), std::string::npos);  // not progressive
  // The first quantisation table is the standard luminance table scaled for quality 90: its
  // first value, 16 in the standard table, becomes (16 * 20 + 50) / 100 = 3.
  const std::size_t table = bytes.find("\xFF\xDB");
  ASSERT_NE(table, std::string::npos);
  ASSERT_GT(bytes.size(), table + 5);
  EXPECT_EQ(static_cast<unsigned char>(bytes[table + 4]), 0);  // 8-bit values, table 0
  EXPECT_EQ(static_cast<unsigned char>(bytes[table + 5]), 3);
}

TEST_F(JpegCodecTest, FileThatIsNotAReadableJpegGivesANullImage) {
  const std::string whole = ReadFile(photo());
  WriteFile(folder / "text.jpg", "plain text");
  WriteFile(folder / "marker.jpg", "\xFF\xD8\xFF not at all");
  WriteFile(folder / "header.jpg", whole.substr(0, 100));  // ends inside the header
  WriteFile(folder / "empty.jpg", "");
  for (const char* name : {"text.jpg", "marker.jpg", "header.jpg", "empty.jpg", "missing.jpg"}) {
    EXPECT_TRUE(DecodeJpeg(folder / name).isNull()) << name;
    EXPECT_TRUE(DecodeJpeg(folder / name, {50, 50}).isNull()) << name;
    EXPECT_TRUE(LoadPhoto(folder / name, {169, 169}).isNull()) << name;
  }
}

TEST_F(JpegCodecTest, PlainRgbDecodingScalesAsTheImageDecodingDoes) {
  const std::string file = photo();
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
  EXPECT_EQ(EncodeJpeg(RgbPicture{2, 2, {}}), std::nullopt);
}

TEST_F(JpegCodecTest, PictureShortOfBytesIsRefused) {
  const auto invalid = std::make_error_code(std::errc::invalid_argument);
  EXPECT_EQ(WriteJpeg(folder / "a.jpg", RgbPicture{2, 2, std::vector<unsigned char>(11, 0)}),
            invalid);
  EXPECT_EQ(WriteJpeg(folder / "b.jpg", RgbPicture{0, 2, {}}), invalid);
  EXPECT_EQ(WriteJpeg(folder / "c.jpg", RgbPicture{2, -1, {}}), invalid);
  EXPECT_FALSE(std::filesystem::exists(folder / "a.jpg"));
}

TEST_F(JpegCodecTest, FailedWriteGivesTheReasonInsteadOfEndingTheProgram) {
  EXPECT_EQ(WriteJpeg(folder / "no/folder.jpg", Plain(2, 2, Qt::white)),
            std::make_error_code(std::errc::no_such_file_or_directory));
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // A small picture fails when libjpeg writes its last bytes, a large one on the way.
  for (const int side : {2, 1500}) {
    EXPECT_EQ(WriteJpeg("/dev/full", Plain(side, side, Qt::white)),
              std::make_error_code(std::errc::no_space_on_device))
        << side;
  }
}

TEST(JpegExtension, JpgAndJpegInAnyCase) {
  for (const char* yes : {"a.jpg", "a.jpeg", "/x/B.JPG", "c.JpEg", "d.png.jpg"}) {
    EXPECT_TRUE(HasJpegExtension(yes)) << yes;
  }
  for (const char* no : {"a.png", "jpg", "a.jpe", "a.jpg.png", "a.jpg/", "a.jpgx", ""}) {
    EXPECT_FALSE(HasJpegExtension(no)) << no;
  }
}

}  // namespace
}  // namespace spinfolio::test
