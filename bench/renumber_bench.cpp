// Times removing disc 0 and moving disc 0 to the last position on generated catalogs, against
// the renames alone: every file of every moved disc renamed twice (to a temporary name and to its
// place), as the change does.
//
//   renumber_bench [--discs N[,N...]] [--categories N] [--members N] [--runs N] [--dir D]

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "catalog/disc_order.h"
#include "common/catalog_names.h"
#include "common/text_file.h"

namespace {

namespace fs = std::filesystem;
using spinfolio::CatalogLocation;
using spinfolio::DiscRenumbering;
using spinfolio::Lines;
using Clock = std::chrono::steady_clock;

// Uses the steady clock, so changes to the wall clock during a run do not distort the measured
// seconds.
double Seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Any failed write ends the benchmark with exit status 1 after naming the file, so a half-written
// catalog is never timed.
void Write(const std::string& file, const Lines& lines) {
  if (const std::error_code error = spinfolio::WriteLines(file, lines)) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), error.message().c_str());
    std::exit(1);
  }
}

// Every disc has a content list; every second one a photo and a description; the categories
// hold members drawn from all discs.
void MakeCatalog(const CatalogLocation& location, int discs, int categories, int members) {
  // Each run starts from an empty folder because the previous run's change renumbered the catalog;
  // the photo folder lies under the same root in main, so it is cleared too.
  fs::remove_all(location.TempRoot);
  fs::create_directories(location.catalogFolder());
  fs::create_directories(location.PhotoFolder);
  const std::string folder = location.catalogFolder();
  Lines discList;
  // One line of 20,000 bytes, the same for every photo file.
  const std::string photo(20000, 'p');
  for (int disc = 0; disc < discs; ++disc) {
    discList.push_back("<n>Disc " + std::to_string(disc) + "</n>");
    Lines content;
    for (int line = 0; line < 50; ++line) {
      content.push_back("<n>Folder\\file_" + std::to_string(line) + ".dat</n><r>1.00 MB</r>");
    }
    Write(folder + spinfolio::ContentFileName(disc), content);
    // Only even discs get a description and a photo; with 5 discs, discs 0, 2 and 4 have three
    // files each, and discs 1 and 3 only their content list.
    if (disc % 2 == 0) {
      Write(folder + spinfolio::DescriptionFileName(disc), {"About disc " + std::to_string(disc)});
      Write(location.PhotoFolder + spinfolio::PhotoFileName(disc), {photo});
    }
  }
  Write(folder + spinfolio::kDiscListFile, discList);
  Lines categoryList;
  // The fixed seed gives the same member lists on every run for a given disc count; a disc may
  // appear in a category more than once.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> anyDisc(0, discs - 1);
  for (int category = 0; category < categories; ++category) {
    categoryList.push_back("<n>Category " + std::to_string(category) + "</n>");
    Lines memberLines;
    for (int member = 0; member < members; ++member) {
      memberLines.push_back(std::to_string(anyDisc(random)));
    }
    Write(folder + spinfolio::MemberFileName(category), memberLines);
  }
  Write(folder + spinfolio::kCategoryListFile, categoryList);
  ::sync();
}

// The files of discs first to last, each renamed to a temporary name and back to its place.
double RenamesAlone(const CatalogLocation& location, int first, int last) {
  // Files are gathered before the clock starts, so the existence checks are not timed; odd discs
  // contribute only their content list.
  std::vector<std::string> files;
  for (int disc = first; disc <= last; ++disc) {
    for (const std::string& file : {location.catalogFolder() + spinfolio::ContentFileName(disc),
                                    location.catalogFolder() + spinfolio::DescriptionFileName(disc),
                                    location.PhotoFolder + spinfolio::PhotoFileName(disc)}) {
      if (::access(file.c_str(), F_OK) == 0) files.push_back(file);
    }
  }
  const Clock::time_point start = Clock::now();
  for (const std::string& file : files) {
    // Two renames per file, as the change does: to a temporary name and then back, which leaves
    // the catalog as it was for the timed change that follows.
    const std::string parked = file + ".parked";
    if (::rename(file.c_str(), parked.c_str()) != 0 ||
        ::rename(parked.c_str(), file.c_str()) != 0) {
      std::perror(file.c_str());
      std::exit(1);
    }
  }
  return Seconds(start);
}

// Both fields start at 1e9 seconds, so the first measured run always replaces them through
// std::min.
struct Result {
  double change = 1e9;
  double renames = 1e9;
};

// Every run rebuilds the catalog, times the renames of discs 0 to discs-1, and then times
// RenumberDiscs on that same catalog; the best time of each is kept on its own.
Result Measure(const CatalogLocation& location, int discs, int categories, int members,
               const DiscRenumbering& renumbering, int runs) {
  Result best;
  for (int run = 0; run < runs; ++run) {
    MakeCatalog(location, discs, categories, members);
    best.renames = std::min(best.renames, RenamesAlone(location, 0, discs - 1));
    const Clock::time_point start = Clock::now();
    const spinfolio::DiscListChange change =
        spinfolio::RenumberDiscs(location, renumbering, categories);
    best.change = std::min(best.change, Seconds(start));
    // A change that reports a failure, or that returns no disc list, stops the benchmark, so only
    // completed changes are reported.
    if (change.failure || !change.discList) {
      std::fprintf(stderr, "the change failed: %s\n",
                   change.failure ? change.failure->file.c_str() : "nothing changed");
      std::exit(1);
    }
  }
  return best;
}

// Parses comma-separated integers: "1000,5000" gives {1000, 5000}, and ",5" gives {0, 5}, because
// strtol reads nothing before the comma.
std::vector<int> Numbers(const char* text) {
  std::vector<int> numbers;
  for (const char* at = text; *at != '\0';) {
    char* end = nullptr;
    numbers.push_back(static_cast<int>(std::strtol(at, &end, 10)));
    at = *end == ',' ? end + 1 : end;
    // If parsing stopped on anything but a comma while text remains, the loop ends instead of
    // spinning: "12x" gives {12}.
    if (end == at && *at != '\0') break;
  }
  return numbers;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> discCounts = {1000, 5000};
  int categories = 50;
  int members = 500;
  int runs = 3;
  std::string dir = fs::temp_directory_path().string() + "/renumber_bench/";
  // Options are read in pairs, so a trailing option without a value is ignored; an unknown option
  // is skipped together with its value.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--discs") discCounts = Numbers(argv[i + 1]);
    if (option == "--categories") categories = std::atoi(argv[i + 1]);
    if (option == "--members") members = std::atoi(argv[i + 1]);
    if (option == "--runs") runs = std::atoi(argv[i + 1]);
    // A slash is appended because every path below is built by string concatenation.
    if (option == "--dir") dir = std::string(argv[i + 1]) + "/";
  }
  // The photo folder sits inside dir, so the remove_all calls in MakeCatalog and at the end also
  // clear the photos.
  CatalogLocation location;
  location.TempRoot = dir;
  location.CatalogFolderName = "catalog/";
  location.PhotoFolder = dir + "photos/";

  std::printf("%d categories of %d members; best of %d runs\n", categories, members, runs);
  std::printf("%-8s %-22s %10s %14s %8s\n", "discs", "change", "time", "renames alone", "share");
  for (const int discs : discCounts) {
    const struct {
      const char* name;
      DiscRenumbering renumbering;
    } changes[] = {{"remove disc 0", DiscRenumbering::Removal(0, discs)},
                   {"move disc 0 to last", DiscRenumbering::Move(0, discs - 1, discs)}};
    for (const auto& change : changes) {
      const Result result = Measure(location, discs, categories, members, change.renumbering, runs);
      // The share is the time of the renames alone as a percentage of the whole change: renames of
      // 40 ms against a change of 50 ms print 80%.
      std::printf("%-8d %-22s %8.1f ms %11.1f ms %7.0f%%\n", discs, change.name,
                  result.change * 1000, result.renames * 1000,
                  100 * result.renames / result.change);
    }
  }
  fs::remove_all(dir);
  return 0;
}
