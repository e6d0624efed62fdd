/*
 * Writes the HTML pages of one disc. WriteDiscPages first reads the content list once through
 * Summarize to learn the entry count and the marked matches. It then opens the list again and
 * streams it page by page, each page taking the next kEntriesPerPage rows from the same reader.
 * Only the first page carries the facts panel with photo and description; every page gets the
 * header, a pager when there is more than one page, and its rows. Summarize and WriteContentRows
 * both mark rows through RowMarker, so the legend's counts and the rows' classes agree.
 */
#include "outside/htmlgen/disc_page.h"

#include "catalog/reading_rules.h"
#include "common/code_page_text.h"
#include "outside/htmlgen/html_file.h"

namespace spinfolio::htmlgen {
namespace {

// What the content list holds, known before its first page is written.
struct ContentSummary {
  long long entryCount = 0;
  long long matchCount = 0;
  long long firstMatch = -1;  // the row of the first marked entry, from 0; -1 for none

  long long pageCount() const {
    // At least one page even for an empty list, so the no-files page is still written. With a page
    // size of 100, 250 entries give (250 + 99) / 100 = 3 pages.
    return std::max(1LL, (entryCount + kEntriesPerPage - 1) / kEntriesPerPage);
  }
  // Rows count from 0 and pages from 1: with a page size of 100, row 100 falls on page 2.
  static long long PageOf(long long row) { return row / kEntriesPerPage + 1; }
};

// Where a page stands among the disc's pages.
struct PagePlace {
  long long page;  // from 1
  // A reference, so the summary must outlive the place; WriteDiscPages keeps it for the whole
  // loop.
  const ContentSummary& content;
};

// Decides whether a content row is marked, as the search page colours its rows: the path,
// lower-cased, holds the searched text.
class RowMarker {
 public:
  explicit RowMarker(std::string_view query) : query_(query) {}

  // An empty query marks nothing and also suppresses the legend.
  bool active() const { return !query_.empty(); }
  bool marks(std::string_view pathUtf8) const {
    return active() && LowerUtf8(pathUtf8).find(query_) != std::string::npos;
  }

 private:
  // A view, so the string the marker was built from must outlive it.
  std::string_view query_;
};

// Reads the content list once through: its entries, and the marked ones when a search asks.
std::error_code Summarize(const Site& site, const std::string& file, const RowMarker& marker,
                          ContentSummary& summary) {
  LineReader reader;
  if (const std::error_code error = OpenOptional(reader, file)) return error;
  // entryCount is raised after each line, so inside the body it equals the current row from 0.
  for (; const auto line = reader.next(); ++summary.entryCount) {
    if (!marker.active() || !marker.marks(site.catalogText.utf8(TagValue(*line, "<n>")))) {
      continue;
    }
    // The post-increment tests the old count, so firstMatch is set on the first match only.
    if (summary.matchCount++ == 0) summary.firstMatch = summary.entryCount;
  }
  return reader.error();
}

void WriteDiscHeader(HtmlFile& page, const Site& site, const DiscPageRequest& request,
                     const std::string& nameUtf8) {
  page.raw("<header class=\"bar\"><div class=\"inner\">\n");
  // The back link is left out when the disc's first page is itself the site's index.
  if (!request.pages.firstIsIndex) {
    page.raw("<p class=\"crumbs\"><a href=\"")
        .raw(kIndexPage)
        .raw("\">\u2190 ")
        .text(site.texts.backToIndex)
        .raw("</a></p>\n");
  }
  // Discs are shown numbered from 1.
  page.raw("<h1><span class=\"number\">")
      .number(request.pages.disc + 1)
      .raw("</span> ")
      .text(nameUtf8)
      .raw("</h1>\n</div></header>\n");
}

void WritePhoto(HtmlFile& page, const Site& site, const DiscPageRequest& request,
                const std::string& nameUtf8) {
  const SitePhoto& photo = request.photo;
  // Nothing is written for a photo that was not copied into the site.
  if (!photo.copied) return;
  const std::string file = InPhotoFolder(PhotoName(request.pages.disc));
  // With picture set, the photo is embedded as an image that links to its file. Otherwise only a
  // text link to the file is written.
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
  // The heading and opening paragraph appear only once a first line exists, so an empty or missing
  // description adds nothing. Later lines are joined with <br>.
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
  // There are three cases: not lent, lent with no borrower named, and lent to a named borrower,
  // whose name is written from the catalog's code page.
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
  // The section is closed even when the description failed, and the error is returned afterwards.
  const std::error_code error = WriteDescription(page, site, request.pages.disc);
  page.raw("</div>\n</section>\n");
  return error;
}

void WritePager(HtmlFile& page, const Site& site, const DiscPages& pages, const PagePlace& place) {
  const long long pageCount = place.content.pageCount();
  // A single page needs no pager.
  if (pageCount <= 1) return;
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
  for (long long other = 1; other <= pageCount; ++other) {
    if (other == place.page) {
      page.raw("<strong aria-current=\"page\">").number(other).raw("</strong> ");
    } else {
      link(other, "", std::to_string(other));
    }
  }
  if (place.page < pageCount) link(place.page + 1, "next", texts.nextPage);
  const long long count = place.content.entryCount;
  // With a page size of 100 and 250 entries, page 3 shows 201 to 250, because last is clamped to
  // the count.
  const long long first = (place.page - 1) * kEntriesPerPage + 1;
  const long long last = std::min(place.page * kEntriesPerPage, count);
  page.raw("<span class=\"range\">")
      .text(FillIn(texts.entriesShown, {{"{first}", first}, {"{last}", last}, {"{count}", count}},
                   texts.language))
      .raw("</span></nav>\n");
}

// The searched text and how many rows hold it, with a link to the first of them.
void WriteLegend(HtmlFile& page, const Site& site, const DiscPageRequest& request,
                 const ContentSummary& content) {
  const SiteTexts& texts = site.texts;
  page.raw("<p class=\"legend\"><span class=\"sample\">")
      .text(request.markQuery)
      .raw("</span> ")
      .text(FillIn(texts.matchesMarked,
                   {{"{marked}", content.matchCount}, {"{count}", content.entryCount}},
                   texts.language));
  // The link goes to the page holding the first match, at the anchor that WriteContentRows sets.
  if (content.firstMatch >= 0) {
    page.raw(" \u00B7 <a href=\"")
        .raw(request.pages.name(ContentSummary::PageOf(content.firstMatch)))
        .raw("#first-match\">")
        .text(texts.firstMatch)
        .raw("</a>");
  }
  page.raw("</p>\n");
}

// Writes the rows of one page from the reader, which stands at the page's first entry.
void WriteContentRows(HtmlFile& page, const Site& site, LineReader& content, const PagePlace& place,
                      const RowMarker& marker) {
  // The reader is shared across pages and never rewound, so pages must be written in order from 1.
  // The loop stops early on a short last page or a read failure, which the caller checks.
  const long long firstRow = (place.page - 1) * kEntriesPerPage;
  for (long long row = firstRow; row < firstRow + kEntriesPerPage; ++row) {
    const auto line = content.next();
    if (!line) break;
    const std::string path = TagValue(*line, "<n>");
    const std::string_view pathUtf8 = site.catalogText.utf8(path);
    if (!marker.marks(pathUtf8)) {
      page.raw("<tr>");
    } else if (row == place.content.firstMatch) {
      page.raw("<tr class=\"match\" id=\"first-match\">");
    } else {
      page.raw("<tr class=\"match\">");
    }
    page.raw("<td class=\"number\">")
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
  // An empty list gets the no-files note in place of the table and pager.
  if (place.content.entryCount == 0) {
    page.raw("<p class=\"empty\">").text(texts.noFiles).raw("</p>\n</section>\n");
    return;
  }
  const RowMarker marker(request.markQuery);
  if (marker.active()) WriteLegend(page, site, request, place.content);
  WritePager(page, site, request.pages, place);
  page.raw("<table class=\"content\">\n<thead><tr><th class=\"number\">")
      .text(texts.numberColumn)
      .raw("</th><th>")
      .text(texts.pathColumn)
      .raw("</th><th class=\"size\">")
      .text(texts.sizeColumn)
      .raw("</th></tr></thead>\n<tbody>\n");
  WriteContentRows(page, site, content, place, marker);
  page.raw("</tbody>\n</table>\n");
  // The pager appears both above and below the table.
  WritePager(page, site, request.pages, place);
  page.raw("</section>\n");
}

}  // namespace

std::error_code WriteDiscPages(const Site& site, const DiscPageRequest& request) {
  const int disc = request.pages.disc;
  const std::string contentFile = site.catalog.contentFile(disc);
  ContentSummary summary;
  // The summary must come first, because the page count and the first match's page are needed
  // before page 1 is written.
  if (const auto error = Summarize(site, contentFile, RowMarker(request.markQuery), summary)) {
    return error;
  }
  LineReader content;
  // A second reader for the row pass, since Summarize's reader went out of scope with it.
  if (const std::error_code error = OpenOptional(content, contentFile)) return error;

  const std::string nameUtf8(site.catalogText.utf8(DiscName(site.catalog.discEntry(disc))));
  const std::string title = std::to_string(disc + 1) + ". " + nameUtf8;
  // pageCount() is at least 1, so a disc with no entries still gets one page.
  for (long long number = 1; number <= summary.pageCount(); ++number) {
    HtmlFile page(site.folder.fd(), request.pages.name(number), site.catalogText);
    BeginPage(page, site.texts, title);
    WriteDiscHeader(page, site, request, nameUtf8);
    page.raw("<main>\n");
    // Only the first page gets the facts panel.
    if (number == 1) {
      if (const auto error = WriteDiscFacts(page, site, request, nameUtf8, summary.entryCount)) {
        return error;
      }
    }
    WriteContent(page, site, request, {number, summary}, content);
    // A read error on the content list ends the export before this page is committed.
    if (content.error()) return content.error();
    page.raw("</main>\n");
    EndPage(page, site.texts);
    // Each page is committed before the next one begins, and the first failing commit ends the
    // run.
    if (const std::error_code error = page.commit()) return error;
  }
  return {};
}

}  // namespace spinfolio::htmlgen
