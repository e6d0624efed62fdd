// Records each export call and answers SPINFOLIO_FAKE_EXPORT_ERROR (an errno; 0 when unset). A
// map's LF line breaks are logged as ";" to keep one call a line.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "outside/htmlgen_entry_points.h"
#include "tests/fakes/fake_log.h"

// C linkage with default visibility exports each function under its plain name, so it can be
// looked up by that name.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using namespace spinfolio::fake;

std::string Map(const char* map) {
  std::string text = Text(map);
  // Only LF is replaced; a CR in front of it stays in the logged text.
  std::replace(text.begin(), text.end(), '\n', ';');
  return text;
}

// atoi also gives 0 for a value that is not a number, so such a setting answers 0 just as an unset
// one does.
int Answer() { return std::atoi(Setting("SPINFOLIO_FAKE_EXPORT_ERROR").c_str()); }

}  // namespace

// Each entry point logs its own name and then every argument in order, numbers as decimal text, so
// that tests can compare whole log lines.
FAKE_EXPORT int _ExpPlyte(int disc, const char* catalogFolder, const char* photoFolder,
                          const char* targetFolder, int languageIndex) {
  Record({"_ExpPlyte", std::to_string(disc), Text(catalogFolder), Text(photoFolder),
          Text(targetFolder), std::to_string(languageIndex)});
  return Answer();
}

FAKE_EXPORT int _ExpSzuk(const char* query, const char* resultMap, const char* catalogFolder,
                         const char* photoFolder, const char* targetFolder, int languageIndex) {
  // The map goes through Map so that a map spread over several lines still gives one log line for
  // the call.
  Record({"_ExpSzuk", Text(query), Map(resultMap), Text(catalogFolder), Text(photoFolder),
          Text(targetFolder), std::to_string(languageIndex)});
  return Answer();
}

FAKE_EXPORT int _ExpKateg(const char* categoryName, const char* memberMap,
                          const char* catalogFolder, const char* photoFolder,
                          const char* targetFolder, int languageIndex) {
  Record({"_ExpKateg", Text(categoryName), Map(memberMap), Text(catalogFolder), Text(photoFolder),
          Text(targetFolder), std::to_string(languageIndex)});
  return Answer();
}

FAKE_EXPORT int _ExpKatal(int discCount, const char* catalogFolder, const char* photoFolder,
                          const char* targetFolder, int languageIndex) {
  Record({"_ExpKatal", std::to_string(discCount), Text(catalogFolder), Text(photoFolder),
          Text(targetFolder), std::to_string(languageIndex)});
  return Answer();
}
