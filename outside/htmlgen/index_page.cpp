/*
 * Writes the index page of a site of several discs into one HtmlFile. The page has a header with
 * the count of discs, a table with a row per disc and, for the whole catalog, a section of
 * categories. WriteIndexPage fixes that order. Each step returns the first read error, and the
 * page is then left uncommitted. Every disc link names the disc's first page with firstIsIndex
 * false.
 */
#include "outside/htmlgen/index_page.h"

#include "catalog/reading_rules.h"
#include "common/code_page_text.h"
#include "outside/htmlgen/html_file.h"
#include "outside/htmlgen/site_names.h"

namespace spinfolio::htmlgen {
namespace {

// The start of a description shown in a row: its first characters, the lines joined by blanks.
constexpr std::size_t kDescriptionBytes = 1024;
// A row shows at most this many characters, each line break counted as one. kDescriptionBytes
// bounds what is read for it.
constexpr std::size_t kDescriptionCharacters = 120;

// cutShort says the read stopped at kDescriptionBytes, so the text may go on. Line breaks become
// one blank between words, leading ones drop and trailing blanks are trimmed: "Ab\r\ncd" gives "Ab
// cd", counted as 6 characters. A text of exactly 120 characters ends the loop without a cut and
// gets no ellipsis; a longer one stops at the 121st and gets one.
std::string DescriptionStart(std::string_view utf8, bool cutShort) {
  std::string start;
  std::size_t characters = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    if (characters == kDescriptionCharacters) {
      cutShort = true;
      break;
    }
    const char c = utf8[at];
    if (c == '\r' || c == '\n') {
      if (!start.empty() && start.back() != ' ') start += ' ';
      ++at;
      ++characters;
      continue;
    }
    // A byte that starts no character is copied alone and counted as one; AppendEscaped later
    // replaces it.
    const std::size_t length = std::max<std::size_t>(1, Utf8CharAt(utf8, at).length);
    start.append(utf8.substr(at, length));
    at += length;
    ++characters;
  }
  while (!start.empty() && start.back() == ' ') start.pop_back();
  if (cutShort) start += "\u2026";
  return start;
}

std::string PageTitle(const Site& site, const IndexRequest& request) {
  const SiteTexts& texts = site.texts;
  switch (request.kind) {
    case IndexRequest::Kind::SearchResults:
      return std::string(texts.searchTitle);
    case IndexRequest::Kind::Category:
      return std::string(texts.categoryTitle) + ": " +
             std::string(site.catalogText.utf8(request.categoryName));
    case IndexRequest::Kind::WholeCatalog:
      break;
  }
  return std::string(texts.catalogTitle);
}

void WriteHeader(HtmlFile& page, const Site& site, const IndexRequest& request,
                 const std::string& title, long long categoryCount) {
  const SiteTexts& texts = site.texts;
  page.raw("<header class=\"bar\"><div class=\"inner\">\n<h1>")
      .text(title)
      .raw("</h1>\n<p class=\"summary\">");
  if (request.kind == IndexRequest::Kind::SearchResults) {
    page.text(texts.searchedFor)
        .raw(": <q class=\"query\">")
        .catalog(request.query)
        .raw("</q> \u00B7 ");
  }
  page.text(Counted(static_cast<long long>(request.discs.size()), texts.discs, texts.language));
  // Only the whole catalog counts categories, so this link appears only there, and only when the
  // list has lines.
  if (categoryCount > 0) {
    page.raw(" \u00B7 <a href=\"#categories\">")
        .text(Counted(categoryCount, texts.categories, texts.language))
        .raw("</a>");
  }
  page.raw("</p>\n</div></header>\n");
}

std::error_code WriteDiscRow(HtmlFile& page, const Site& site, int disc, const SitePhoto& photo) {
  const std::string_view entry = site.catalog.discEntry(disc);
  // With firstIsIndex false, disc 11 links to "disc12.html".
  const std::string pageName = DiscPages{disc, false}.name(1);
  page.raw("<tr class=\"disc\"><td class=\"number\">")
      .number(disc + 1)
      .raw("</td><td class=\"thumb\">");
  // The width stays zero unless ExportPhoto wrote a thumbnail. The image link is kept out of the
  // tab order because the name links to the same page.
  if (photo.thumbnail.width > 0) {
    page.raw("<a href=\"")
        .raw(pageName)
        .raw("\" tabindex=\"-1\"><img src=\"")
        .raw(InPhotoFolder(ThumbnailName(disc)))
        .raw("\" width=\"")
        .number(photo.thumbnail.width)
        .raw("\" height=\"")
        .number(photo.thumbnail.height)
        .raw("\" alt=\"\"></a>");
  }
  page.raw("</td><td class=\"name\"><a href=\"")
      .raw(pageName)
      .raw("\">")
      .catalog(DiscName(entry))
      .raw("</a></td><td class=\"type\">")
      .text(TypeName(site.texts, DiscTypeOf(entry)))
      .raw("</td><td class=\"lent\">");
  if (IsLent(entry)) {
    const std::string borrower = Borrower(entry);
    // A lent disc without a borrower's name shows the generic lent text.
    if (borrower.empty()) {
      page.text(site.texts.lent);
    } else {
      page.catalog(borrower);
    }
  }
  page.raw("</td><td class=\"description\">");
  std::string start;
  if (const auto error = site.catalog.readDescriptionStart(disc, kDescriptionBytes, start)) {
    return error;
  }
  // A read that filled all kDescriptionBytes may have cut the description, so the start ends with
  // an ellipsis.
  page.text(DescriptionStart(site.catalogText.utf8(start), start.size() == kDescriptionBytes));
  page.raw("</td></tr>\n");
  return {};
}

std::error_code WriteDiscTable(HtmlFile& page, const Site& site, const IndexRequest& request) {
  const SiteTexts& texts = site.texts;
  page.raw("<section class=\"panel\" id=\"discs\">\n<h2>").text(texts.discsHeading).raw("</h2>\n");
  // An empty list, possible for a search or a category, shows a message in place of the table.
  if (request.discs.empty()) {
    page.raw("<p class=\"empty\">").text(texts.noDiscs).raw("</p>\n</section>\n");
    return {};
  }
  page.raw("<table class=\"discs\">\n<thead><tr><th class=\"number\">")
      .text(texts.numberColumn)
      .raw("</th><th class=\"thumb\">")
      .text(texts.photoColumn)
      .raw("</th><th class=\"name\">")
      .text(texts.nameColumn)
      .raw("</th><th class=\"type\">")
      .text(texts.typeColumn)
      .raw("</th><th class=\"lent\">")
      .text(texts.lentColumn)
      .raw("</th><th class=\"description\">")
      .text(texts.descriptionColumn)
      .raw("</th></tr></thead>\n<tbody>\n");
  for (std::size_t i = 0; i < request.discs.size(); ++i) {
    // photos must hold an entry for every listed disc, at the same index.
    if (const auto error = WriteDiscRow(page, site, request.discs[i], request.photos[i])) {
      return error;
    }
  }
  page.raw("</tbody>\n</table>\n</section>\n");
  return {};
}

std::error_code WriteCategories(HtmlFile& page, const Site& site, long long categoryCount) {
  if (categoryCount == 0) return {};
  const SiteTexts& texts = site.texts;
  page.raw("<section class=\"panel\" id=\"categories\">\n<h2>")
      .text(texts.categoriesHeading)
      .raw("</h2>\n");
  // Walks the categories over all of the catalog's discs, not only the listed ones. The section is
  // closed even when the walk fails, and that error is returned afterwards.
  const std::error_code error = site.catalog.forEachCategory(
      site.catalog.discCount(), [&](std::string_view name, const std::vector<int>& members) {
        page.raw("<div class=\"category\">\n<h3>")
            .catalog(name)
            .raw(" <span class=\"count\">")
            .text(Counted(static_cast<long long>(members.size()), texts.discs, texts.language))
            .raw("</span></h3>\n");
        if (members.empty()) {
          page.raw("<p class=\"empty\">").text(texts.noDiscs).raw("</p>\n</div>\n");
          return;
        }
        page.raw("<ul class=\"members\">\n");
        for (const int disc : members) {
          page.raw("<li><span class=\"number\">")
              .number(disc + 1)
              .raw("</span> <a href=\"")
              .raw(DiscPages{disc, false}.name(1))
              .raw("\">")
              .catalog(DiscName(site.catalog.discEntry(disc)))
              .raw("</a></li>\n");
        }
        page.raw("</ul>\n</div>\n");
      });
  page.raw("</section>\n");
  return error;
}

}  // namespace

std::error_code WriteIndexPage(const Site& site, const IndexRequest& request) {
  long long categoryCount = 0;
  if (request.kind == IndexRequest::Kind::WholeCatalog) {
    // Counted before the page is opened, since the header needs the count and a failure here
    // leaves no page begun.
    if (const auto error = CountLines(site.catalog.categoryListFile(), categoryCount)) {
      return error;
    }
  }
  HtmlFile page(site.folder.fd(), kIndexPage, site.catalogText);
  const std::string title = PageTitle(site, request);
  BeginPage(page, site.texts, title);
  WriteHeader(page, site, request, title, categoryCount);
  page.raw("<main>\n");
  if (const auto error = WriteDiscTable(page, site, request)) return error;
  if (const auto error = WriteCategories(page, site, categoryCount)) return error;
  page.raw("</main>\n");
  EndPage(page, site.texts);
  return page.commit();
}

}  // namespace spinfolio::htmlgen
