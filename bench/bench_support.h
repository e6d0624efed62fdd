#pragma once

// What the archive library's benchmarks share: the entry points' types and the timing rule.

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "common/path_text.h"
#include "platform/folders.h"

extern "C" {
using SaveArchFunction = void(int, int, const char*, const char*, const char*, const char*, int,
                              int);
using OpenArchFunction = void(const char*, const char*, const char*, int);
}

namespace spinfolio::bench {

/// The best of several runs, in seconds; prepare runs untimed before each.
inline double Best(int runs, const std::function<void()>& prepare,
                   const std::function<void()>& work) {
  double best = 1e30;
  for (int run = 0; run < runs; ++run) {
    prepare();
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

/// Reads the "--name value" pairs of the command line into the integers named, and "--dir" as
/// the folder to work in, which is returned: by default the system's temp folder + folderName.
inline std::string ParseArguments(int argc, char** argv,
                                  const std::map<std::string, int*>& integers,
                                  const std::string& folderName) {
  std::string dir;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const std::string value = argv[i + 1];
    if (const auto integer = integers.find(name); integer != integers.end()) {
      *integer->second = std::stoi(value);
    }
    if (name == "--dir") dir = WithTrailingSlash(value);
  }
  return dir.empty() ? SystemTempFolder() + folderName : dir;
}

}  // namespace spinfolio::bench
