// Times one request for each background picture as the program makes it: libbackdrop.so loaded
// from the program's folder, the picture drawn into a QImage, the library released. Best and
// median of the runs.
//
//   backdrop_bench [--runs N]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "outside/background_pictures.h"
#include "platform/folders.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 50;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
  }
  const std::string folder = spinfolio::ExecutableFolder();
  std::printf("picture  size       best ms  median ms\n");
  for (int number = 1; number <= 5; ++number) {
    std::vector<double> times;
    QSize size;
    for (int run = 0; run < runs; ++run) {
      const auto start = Clock::now();
      const spinfolio::BackgroundAnswer answer = spinfolio::FetchBackgroundPicture(folder, number);
      times.push_back(Milliseconds(start));
      if (answer.call != spinfolio::LibraryCall::Done || answer.picture.isNull()) {
        std::fprintf(stderr, "no picture %d from %slibbackdrop.so\n", number, folder.c_str());
        return 1;
      }
      size = answer.picture.size();
    }
    std::sort(times.begin(), times.end());
    std::printf("%d        %3d x %3d  %7.2f  %9.2f\n", number, size.width(), size.height(),
                times.front(), times[times.size() / 2]);
  }
  return 0;
}
