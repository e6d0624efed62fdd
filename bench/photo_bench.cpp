// Decodes a 6000 x 4000 JPEG for the 169 x 169 photo box and in full, and runs
// `djpeg -scale 1/8 -outfile /dev/null` on the same file in the same run, for a smooth picture
// and for a detailed one (noise and texture, where the entropy decoding dominates).
//
//   photo_bench [--runs N] [--keep 1]
//
// --keep 1 leaves the two JPEGs and their box pictures (PNG) in the temp folder.
// Exits with 1 when the box takes more than 1.2 times as long as djpeg for either picture, and
// with 2 when djpeg (Debian's libjpeg-turbo-progs) is missing or a picture cannot be made.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "photo/jpeg_codec.h"
#include "photo/jpeg_file.h"
#include "platform/folders.h"

extern char** environ;

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr double kGoal = 1.2;  // the box at most this many times djpeg -scale 1/8

// A photo-like picture: gradients and shapes, so the JPEG is of a realistic size.
QImage SmoothPicture() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0, QColor(90, 150, 230));
  sky.setColorAt(1, QColor(40, 120, 60));
  painter.fillRect(image.rect(), sky);
  for (int i = 0; i < 400; ++i) {
    painter.setBrush(QColor((i * 37) % 256, (i * 91) % 256, (i * 53) % 256));
    painter.drawEllipse(QPoint((i * 613) % kWidth, (i * 389) % kHeight), 40 + i % 90, 30 + i % 70);
  }
  return image;
}

// A picture full of fine detail: a woven texture under strong noise, as in a photo of gravel or
// foliage; most of its JPEG is AC coefficients.
QImage DetailedPicture() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  std::uint32_t state = 12345;
  for (int y = 0; y < kHeight; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kWidth; ++x) {
      state = state * 1664525u + 1013904223u;
      const int noise = static_cast<int>(state >> 26);  // 0..63
      const int weave = ((x / 3 + y / 5) % 7) * 12 + (x * y / 97) % 40;
      row[x] = qRgb(std::min(255, 40 + weave + noise), std::min(255, 90 + weave / 2 + noise),
                    std::min(255, 30 + (x / 40) % 60 + noise));
    }
  }
  return image;
}

// Writes the picture as a JPEG at quality 90 through the project's encoder.
bool WritePicture(const QImage& image, const std::string& path) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  spinfolio::RgbPicture picture{rgb.width(), rgb.height(), {}};
  picture.rgb.resize(static_cast<std::size_t>(rgb.width()) * 3 * rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    std::memcpy(picture.rgb.data() + static_cast<std::size_t>(y) * rgb.width() * 3,
                rgb.constScanLine(y), static_cast<std::size_t>(rgb.width()) * 3);
  }
  return !spinfolio::WriteJpeg(path, picture);
}

template <typename Work>
double Milliseconds(Work&& work) {
  QElapsedTimer timer;
  timer.start();
  work();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Runs djpeg -scale 1/8 on the file as a whole process; false when it cannot be started or
// fails.
bool RunDjpeg(const std::string& path) {
  std::string arguments[] = {"djpeg", "-scale", "1/8", "-outfile", "/dev/null", path};
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, "djpeg", nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// How far the box picture is from an exact decode fitted by Qt's smooth scaling: the mean and
// the largest difference over red, green and blue, in levels of 255.
std::pair<double, int> DifferenceFromSmoothScaling(const std::string& path, const QImage& box) {
  const QImage smooth = spinfolio::DecodeJpeg(path, {169, 169})
                            .scaled(QSize(169, 169), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  if (smooth.size() != box.size()) return {1e9, 255};
  double total = 0;
  int largest = 0;
  for (int y = 0; y < box.height(); ++y) {
    for (int x = 0; x < box.width(); ++x) {
      const QRgb a = box.pixel(x, y);
      const QRgb b = smooth.pixel(x, y);
      for (const int d : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)}) {
        total += std::abs(d);
        largest = std::max(largest, std::abs(d));
      }
    }
  }
  return {total / (3.0 * box.width() * box.height()), largest};
}

struct Timing {
  double box = 0;
  double full = 0;
  double djpeg = 0;
};

// The best of the runs of each; every run times all three in turn, so that a busy moment of the
// machine falls on all of them alike.
Timing Measure(const std::string& path, int runs) {
  Timing best{1e30, 1e30, 1e30};
  for (int run = 0; run < runs; ++run) {
    best.box = std::min(best.box, Milliseconds([&] {
                          if (spinfolio::LoadPhoto(path, {169, 169}).isNull())
                            std::printf("decode failed\n");
                        }));
    best.djpeg = std::min(best.djpeg, Milliseconds([&] {
                            if (!RunDjpeg(path)) std::printf("djpeg failed\n");
                          }));
    best.full = std::min(best.full, Milliseconds([&] {
                           if (spinfolio::DecodeJpeg(path).isNull()) std::printf("decode failed\n");
                         }));
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 9;
  bool keep = false;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--keep") == 0) keep = std::atoi(argv[i + 1]) != 0;
  }
  QGuiApplication application(argc, argv);
  const std::string probe = spinfolio::SystemTempFolder() + "photo_bench_probe.jpg";
  QImage probeImage(16, 16, QImage::Format_RGB32);
  probeImage.fill(Qt::gray);
  const bool djpegThere = WritePicture(probeImage, probe) && RunDjpeg(probe);
  std::remove(probe.c_str());
  if (!djpegThere) {
    std::printf(
        "djpeg is missing: install Debian's libjpeg-turbo-progs (scripts/dev.sh does) to compare "
        "against it\n");
    return 2;
  }

  struct Case {
    const char* name;
    QImage (*make)();
  };
  bool within = true;
  for (const Case& picture : {Case{"smooth", SmoothPicture}, Case{"detailed", DetailedPicture}}) {
    const std::string path = spinfolio::SystemTempFolder() + "photo_bench_" + picture.name + ".jpg";
    if (!WritePicture(picture.make(), path)) {
      std::printf("cannot write %s\n", path.c_str());
      return 2;
    }
    (void)RunDjpeg(path);  // warms the file
    const Timing best = Measure(path, runs);
    const double ratio = best.box / best.djpeg;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    long bytes = 0;
    if (file != nullptr && std::fseek(file, 0, SEEK_END) == 0) bytes = std::ftell(file);
    if (file != nullptr) std::fclose(file);
    std::printf(
        "%s 6000 x 4000 JPEG (%.1f MB), best of %d:\n"
        "  169 x 169 box    %7.1f ms\n"
        "  djpeg -scale 1/8 %7.1f ms  (whole process)\n"
        "  full size        %7.1f ms\n"
        "  box / djpeg      %7.2f    (at most %.1f wanted)\n",
        picture.name, static_cast<double>(bytes) / 1e6, runs, best.box, best.djpeg, best.full,
        ratio, kGoal);
    within = within && ratio <= kGoal;
    const QImage box = spinfolio::LoadPhoto(path, {169, 169});
    const auto [mean, largest] = DifferenceFromSmoothScaling(path, box);
    std::printf(
        "  box against an exact decode smoothly scaled by Qt: mean %.2f, largest %d levels\n", mean,
        largest);
    if (keep) {
      const std::string png =
          spinfolio::SystemTempFolder() + "photo_bench_" + picture.name + "_box.png";
      box.save(QString::fromStdString(png), "PNG");
    } else {
      std::remove(path.c_str());
    }
  }
  std::printf("%s\n", within ? "within bounds" : "OUT OF BOUNDS");
  return within ? 0 : 1;
}
