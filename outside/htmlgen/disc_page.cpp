#include "outside/htmlgen/disc_page.h"

#include "catalog/reading_rules.h"
#include "common/code_page_text.h"
#include "outside/htmlgen/html_file.h"

namespace spinfolio::htmlgen {
namespace {

// Where a page stands among the disc's pages.
struct PagePlace {
  long long page;
  long long pageCount;
  long long entryCount;
};

// Decides whether a content row is marked, as the search page colours its rows: the path,
// lower-cased, holds the searched text.
class RowMarker {
 public:
  explicit RowMarker(std::string_view query) : query_(query) {}

  bool marks(std::string_view pathUtf8) const {
    return !query_.empty() && LowerUtf8(pathUtf8).find(query_) != std::string::npos;
  }

 private:
  std::string_view query_;
};

void WriteDiscHeader(HtmlFile& page, const Site& site, const DiscPageRequest& request,
                     const std::string& nameUtf8) {
  page.raw("<header class=\"bar\"><div class=\"inner\">\n");
  if (!request.pages.firstIsIndex) {
    page.raw("<p class=\"crumbs\"><a href=\"")
        .raw(kIndexPage)
        .raw("\">\u2190 ")
        .text(site.texts.backToIndex)
        .raw("</a></p>\n");
  }
  page.raw("<h1><span class=\"number\">")
      .number(request.pages.disc + 1)
      .raw("</span> ")
      .text(nameUtf8)
      .raw("</h1>\n</div></header>\n");
}

void WritePhoto(HtmlFile& page, const Site& site, const DiscPageRequest& request,
                const std::string& nameUtf8) {
  const SitePhoto& photo = request.photo;
  if (!photo.copied) return;
  const std::string file = InPhotoFolder(PhotoName(request.pages.disc));
  if (photo.picture) {
    page.raw("<figure class=\"photo\"><a href=\"")
        .raw(file)
        .raw("\"><img src=\"")
        .raw(file)
        .raw("\" alt=\"")
        .text(site.texts.photoOf)
        .raw(" ")
        .text(nameUtf8)
        .raw("\"></a></figure>\n");
  } else {
    page.raw("<p class=\"photo-file\">")
        .text(site.texts.photoNotShown)
        .raw(": <a href=\"")
        .raw(file)
        .raw("\">")
        .text(PhotoName(request.pages.disc))
        .raw("</a></p>\n");
  }
}

std::error_code WriteDescription(HtmlFile& page, const Site& site, int disc) {
  LineReader description;
  if (const auto error = OpenOptional(description, site.catalog.descriptionFile(disc))) {
    return error;
  }
  bool first = true;
  while (const auto line = description.next()) {
    if (first) {
      page.raw("<h2>").text(site.texts.descriptionHeading).raw("</h2>\n<p class=\"description\">");
    } else {
      page.raw("<br>\n");
    }
    page.catalog(*line);
    first = false;
  }
  if (!first) page.raw("</p>\n");
  return description.error();
}

std::error_code WriteDiscFacts(HtmlFile& page, const Site& site, const DiscPageRequest& request,
                               const std::string& nameUtf8, long long entryCount) {
  const std::string_view entry = site.catalog.discEntry(request.pages.disc);
  const SiteTexts& texts = site.texts;
  page.raw("<section class=\"panel disc-info\">\n");
  WritePhoto(page, site, request, nameUtf8);
  page.raw("<div class=\"about\">\n<dl class=\"facts\">\n<dt>")
      .text(texts.typeColumn)
      .raw("</dt><dd>")
      .text(TypeName(texts, DiscTypeOf(entry)))
      .raw("</dd>\n<dt>")
      .text(texts.lentColumn)
      .raw("</dt><dd>");
  const std::string borrower = Borrower(entry);
  if (!IsLent(entry)) {
    page.text(texts.notLent);
  } else if (borrower.empty()) {
    page.raw("<span class=\"lent\">").text(texts.lent).raw("</span>");
  } else {
    page.raw("<span class=\"lent\">").catalog(borrower).raw("</span>");
  }
  page.raw("</dd>\n<dt>")
      .text(texts.contentHeading)
      .raw("</dt><dd>")
      .text(Counted(entryCount, texts.files, texts.language))
      .raw("</dd>\n</dl>\n");
  const std::error_code error = WriteDescription(page, site, request.pages.disc);
  page.raw("</div>\n</section>\n");
  return error;
}

void WritePager(HtmlFile& page, const Site& site, const DiscPages& pages, const PagePlace& place) {
  if (place.pageCount <= 1) return;
  const SiteTexts& texts = site.texts;
  const auto link = [&](long long target, std::string_view rel, std::string_view label) {
    page.raw("<a href=\"").raw(pages.name(target)).raw("\"");
    if (!rel.empty()) page.raw(" rel=\"").raw(rel).raw("\"");
    page.raw(">").text(label).raw("</a> ");
  };
  page.raw("<nav class=\"pager\" aria-label=\"")
      .text(texts.pages)
      .raw("\"><span class=\"label\">")
      .text(texts.pages)
      .raw(":</span> ");
  if (place.page > 1) link(place.page - 1, "prev", texts.previousPage);
  for (long long other = 1; other <= place.pageCount; ++other) {
    if (other == place.page) {
      page.raw("<strong aria-current=\"page\">").number(other).raw("</strong> ");
    } else {
      link(other, "", std::to_string(other));
    }
  }
  if (place.page < place.pageCount) link(place.page + 1, "next", texts.nextPage);
  const long long first = (place.page - 1) * kEntriesPerPage + 1;
  const long long last = std::min(place.page * kEntriesPerPage, place.entryCount);
  page.raw("<span class=\"range\">")
      .text(FillIn(texts.entriesShown, first, last, place.entryCount, texts.language))
      .raw("</span></nav>\n");
}

// Writes the rows of one page from the reader, which stands at the page's first entry.
void WriteContentRows(HtmlFile& page, const Site& site, LineReader& content, long long firstRow,
                      const RowMarker& marker) {
  const long long end = firstRow + kEntriesPerPage;
  for (long long row = firstRow; row < end; ++row) {
    const auto line = content.next();
    if (!line) break;
    const std::string path = TagValue(*line, "<n>");
    const std::string_view pathUtf8 = site.catalogText.utf8(path);
    page.raw(marker.marks(pathUtf8) ? "<tr class=\"match\"><td class=\"number\">"
                                    : "<tr><td class=\"number\">")
        .number(row + 1)
        .raw("</td><td class=\"path\">")
        .text(pathUtf8)
        .raw("</td><td class=\"size\">")
        .catalog(TagValue(*line, "<r>"))
        .raw("</td></tr>\n");
  }
}

void WriteContent(HtmlFile& page, const Site& site, const DiscPageRequest& request,
                  const PagePlace& place, LineReader& content) {
  const SiteTexts& texts = site.texts;
  page.raw("<section class=\"panel content\">\n<h2>").text(texts.contentHeading).raw("</h2>\n");
  if (place.entryCount == 0) {
    page.raw("<p class=\"empty\">").text(texts.noFiles).raw("</p>\n</section>\n");
    return;
  }
  if (!request.markQuery.empty()) {
    page.raw("<p class=\"legend\"><span class=\"sample\">")
        .text(request.markQuery)
        .raw("</span> ")
        .text(texts.matchesMarked)
        .raw("</p>\n");
  }
  WritePager(page, site, request.pages, place);
  page.raw("<table class=\"content\">\n<thead><tr><th class=\"number\">")
      .text(texts.numberColumn)
      .raw("</th><th>")
      .text(texts.pathColumn)
      .raw("</th><th class=\"size\">")
      .text(texts.sizeColumn)
      .raw("</th></tr></thead>\n<tbody>\n");
  WriteContentRows(page, site, content, (place.page - 1) * kEntriesPerPage,
                   RowMarker(request.markQuery));
  page.raw("</tbody>\n</table>\n");
  WritePager(page, site, request.pages, place);
  page.raw("</section>\n");
}

}  // namespace

std::error_code WriteDiscPages(const Site& site, const DiscPageRequest& request) {
  const int disc = request.pages.disc;
  const std::string contentFile = site.catalog.contentFile(disc);
  long long entryCount = 0;
  if (const std::error_code error = CountLines(contentFile, entryCount)) return error;
  LineReader content;
  if (const std::error_code error = OpenOptional(content, contentFile)) return error;

  const std::string nameUtf8(site.catalogText.utf8(DiscName(site.catalog.discEntry(disc))));
  const std::string title = std::to_string(disc + 1) + ". " + nameUtf8;
  const long long pageCount = std::max(1LL, (entryCount + kEntriesPerPage - 1) / kEntriesPerPage);
  for (long long number = 1; number <= pageCount; ++number) {
    HtmlFile page(site.folder.fd(), request.pages.name(number), site.catalogText);
    BeginPage(page, site.texts, title);
    WriteDiscHeader(page, site, request, nameUtf8);
    page.raw("<main>\n");
    if (number == 1) {
      if (const auto error = WriteDiscFacts(page, site, request, nameUtf8, entryCount)) {
        return error;
      }
    }
    WriteContent(page, site, request, {number, pageCount, entryCount}, content);
    if (content.error()) return content.error();
    page.raw("</main>\n");
    EndPage(page, site.texts);
    if (const std::error_code error = page.commit()) return error;
  }
  return {};
}

}  // namespace spinfolio::htmlgen
