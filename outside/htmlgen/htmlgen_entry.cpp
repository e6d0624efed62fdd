// The library's entry points: the program loads the library, asks for one export and releases
// it. Nothing is thrown out of them: every failure becomes an errno value.

#include <cerrno>
#include <new>
#include <optional>
#include <system_error>

#include "outside/htmlgen/site_export.h"
#include "outside/htmlgen_entry_points.h"

namespace {

using spinfolio::htmlgen::SiteRequest;

// A null text is the empty text.
std::string Text(const char* text) { return text != nullptr ? text : ""; }

// Runs the export that build() describes; 0 when it is complete, else the errno value of why
// it is not. A request that cannot be built (a map that is no list of disc indices) is EINVAL.
template <typename Build>
int Export(const Build& build) noexcept {
  try {
    const std::optional<SiteRequest> request = build();
    if (!request) return EINVAL;
    const std::error_code error = spinfolio::htmlgen::ExportSite(*request);
    return error ? error.value() : 0;
  } catch (const std::system_error& failure) {
    return failure.code() ? failure.code().value() : EIO;
  } catch (const std::bad_alloc&) {
    return ENOMEM;
  } catch (...) {
    return EIO;
  }
}

SiteRequest Request(SiteRequest::Kind kind, const char* catalogFolder, const char* photoFolder,
                    const char* targetFolder, int languageIndex) {
  SiteRequest request;
  request.kind = kind;
  request.catalogFolder = Text(catalogFolder);
  request.photoFolder = Text(photoFolder);
  request.targetFolder = Text(targetFolder);
  request.languageIndex = languageIndex;
  return request;
}

// A request for the discs of a map; nullopt when the map is no list of disc indices.
std::optional<SiteRequest> MappedRequest(SiteRequest::Kind kind, const char* map,
                                         const char* catalogFolder, const char* photoFolder,
                                         const char* targetFolder, int languageIndex) {
  auto discs = spinfolio::htmlgen::ParseDiscMap(Text(map));
  if (!discs) return std::nullopt;
  SiteRequest request = Request(kind, catalogFolder, photoFolder, targetFolder, languageIndex);
  request.discs = std::move(*discs);
  return request;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int _ExpPlyte(int disc, const char* catalogFolder,
                                                                const char* photoFolder,
                                                                const char* targetFolder,
                                                                int languageIndex) {
  return Export([&]() -> std::optional<SiteRequest> {
    SiteRequest request = Request(SiteRequest::Kind::OneDisc, catalogFolder, photoFolder,
                                  targetFolder, languageIndex);
    request.discs = {disc};
    return request;
  });
}

extern "C" __attribute__((visibility("default"))) int _ExpSzuk(
    const char* query, const char* resultMap, const char* catalogFolder, const char* photoFolder,
    const char* targetFolder, int languageIndex) {
  return Export([&] {
    auto request = MappedRequest(SiteRequest::Kind::SearchResults, resultMap, catalogFolder,
                                 photoFolder, targetFolder, languageIndex);
    if (request) request->query = Text(query);
    return request;
  });
}

extern "C" __attribute__((visibility("default"))) int _ExpKateg(
    const char* categoryName, const char* memberMap, const char* catalogFolder,
    const char* photoFolder, const char* targetFolder, int languageIndex) {
  return Export([&] {
    auto request = MappedRequest(SiteRequest::Kind::Category, memberMap, catalogFolder, photoFolder,
                                 targetFolder, languageIndex);
    if (request) request->categoryName = Text(categoryName);
    return request;
  });
}

extern "C" __attribute__((visibility("default"))) int _ExpKatal(int discCount,
                                                                const char* catalogFolder,
                                                                const char* photoFolder,
                                                                const char* targetFolder,
                                                                int languageIndex) {
  return Export([&]() -> std::optional<SiteRequest> {
    SiteRequest request = Request(SiteRequest::Kind::WholeCatalog, catalogFolder, photoFolder,
                                  targetFolder, languageIndex);
    request.discCount = discCount;
    return request;
  });
}
