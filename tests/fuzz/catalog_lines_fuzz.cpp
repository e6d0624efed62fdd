// libFuzzer target of the reading rules of catalog lines and of the list painters that take the
// lines apart. An input is a line; its first byte also chooses the painters' options, and the
// pieces between 0xFF bytes are the texts the line builders are given. The target checks that a
// tag value is the part of the line after its tag, that the disc type and the lent mark follow
// the line's start and tags, that the painters draw exactly the pieces the rules give, and that a
// line built from safe texts reads back to them.

#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "acquire/content_edits.h"
#include "acquire/disc_filing.h"
#include "browse/file_kinds.h"
#include "browse/list_painters.h"
#include "catalog/categories.h"
#include "catalog/reading_rules.h"
#include "tests/browse/recording_canvas.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace spinfolio;
using namespace spinfolio::fuzz;
using recording::RecordingCanvas;

constexpr std::array<std::string_view, 5> kTypeTags = {"", "<f>", "<z>", "<pr>", "<m>"};

std::string CloseTag(std::string_view openTag) {
  return std::string(1, openTag.front()) + "/" + std::string(openTag.substr(1));
}

// A tag value is empty, or the text right after the first open tag up to the first close tag,
// which it never holds.
void CheckTagValue(std::string_view line, std::string_view tag) {
  const std::string value = TagValue(line, tag);
  if (value.empty()) return;
  const auto open = line.find(tag);
  Check(open != std::string_view::npos, "a tag value without its tag", line);
  const std::string close = CloseTag(tag);
  const std::string_view after = line.substr(open + tag.size());
  Check(after.starts_with(value) && after.substr(value.size()).starts_with(close),
        "a tag value that is not the text between its tags", line);
  Check(value.find(close) == std::string::npos &&
            line.find(close) == open + tag.size() + value.size(),
        "a tag value that runs past the first close tag", line);
}

// The disc type depends on the entry's first bytes only, and a type tag put in front decides it.
void CheckDiscType(std::string_view line) {
  const DiscType type = DiscTypeOf(line);
  Check(DiscTypeOf(line.substr(0, 4)) == type, "the disc type depends on more than the start",
        line);
  for (std::size_t index = 1; index < kTypeTags.size(); ++index) {
    const std::string tagged = std::string(kTypeTags[index]) + std::string(line);
    Check(DiscTypeOf(tagged) == static_cast<DiscType>(index), "a type tag in front is not read",
          tagged);
  }
}

// Lent exactly when a "<p>" stands after the first "</n>", or there is no "</n>" before it.
void CheckLent(std::string_view line) {
  const auto close = line.find("</n>");
  const auto lentMark = line.find("<p>");
  const bool expected =
      lentMark != std::string_view::npos && (close == std::string_view::npos || close < lentMark);
  Check(IsLent(line) == expected, "the lent mark is misread", line);
}

std::vector<QString> Texts(const RecordingCanvas& canvas) { return canvas.texts(); }

// The painters draw the pieces the reading rules give, decoded, and nothing else.
void CheckPainters(std::string_view line, unsigned options) {
  static const CodePage utf8("UTF-8");
  static const CodePage cp1250("CP1250");
  const CodePage& codePage = (options & 1) != 0 ? cp1250 : utf8;
  const QRect rect(0, 17, 300, 17);
  const bool selected = (options & 2) != 0;
  const bool reduce = (options & 4) != 0;
  const int flags = static_cast<int>((options >> 3) & 3);

  RecordingCanvas disc;
  DiscRowContext discContext{
      .disc = 4, .discCount = 12, .reduceFonts = reduce, .codePage = codePage};
  PaintDiscRow(disc, discContext, rect, 1, selected, line);
  const std::vector<QString> discTexts{QStringLiteral("5"), codePage.decode(DiscName(line))};
  Check(Texts(disc) == discTexts, "the disc row draws other texts than its pieces", line);

  const std::string path = TagValue(line, "<n>");
  const std::string size = TagValue(line, "<r>");
  const std::string_view name = FileNamePart(path);
  Check(std::string_view(path).ends_with(name), "the file name is not the end of the path", line);
  RecordingCanvas content;
  const std::string query = codePage.lower(line.substr(0, options % 7));
  ContentRowContext contentContext{
      .displayFlags = flags, .reduceFonts = reduce, .redQuery = query, .codePage = codePage};
  PaintContentRow(content, contentContext, rect, 2, selected, line);
  std::vector<QString> contentTexts{
      codePage.decode((flags & kPathsHidden) != 0 ? name : std::string_view(path))};
  if ((flags & kSizesHidden) == 0 && !size.empty()) contentTexts.push_back(codePage.decode(size));
  Check(Texts(content) == contentTexts, "the content row draws other texts than its pieces", line);

  RecordingCanvas category;
  PaintCategoryRow(category, {.codePage = codePage}, rect, 3, selected, line);
  Check(Texts(category) == std::vector<QString>{codePage.decode(path)},
        "the category row draws other texts than its name", line);
}

// Lines built by the program's own builders from safe texts read back to those texts.
void CheckBuilders(const std::vector<std::string>& pieces, std::string_view line,
                   unsigned options) {
  const std::string& name = pieces[0];
  const std::string& other = pieces.size() > 1 ? pieces[1] : pieces[0];

  if (IsDiscNameSafe(name) && IsDiscNameSafe(other)) {
    DiscData data;
    data.name = name;
    data.lent = (options & 1) != 0;
    data.borrower = other;
    data.type = static_cast<int>((options >> 1) % 5);
    const std::string entry = BuildDiscEntry(data);
    Check(DiscName(entry) == name, "a disc entry does not give its name back", entry);
    Check(IsLent(entry) == data.lent, "a disc entry does not give its lent mark back", entry);
    Check(Borrower(entry) == (data.lent ? other : std::string()),
          "a disc entry does not give its borrower back", entry);
    Check(DiscTypeOf(entry) == static_cast<DiscType>(data.type),
          "a disc entry does not give its type back", entry);
  }

  if (IsEntryTextSafe(name) && IsEntryTextSafe(other)) {
    const std::string entry = NewContentEntry(name, other);
    Check(TagValue(entry, "<n>") == name && TagValue(entry, "<r>") == other,
          "a content entry does not give its name and size back", entry);
    // A line whose name the rules can read keeps everything around the name when renamed.
    const auto open = line.find("<n>");
    const auto close = line.find("</n>");
    if (open != std::string_view::npos && close != std::string_view::npos && close >= open + 3) {
      const std::string renamed = RenamedEntry(line, name);
      Check(TagValue(renamed, "<n>") == name, "a renamed entry does not give its name back",
            renamed);
      Check(renamed.starts_with(line.substr(0, open + 3)) && renamed.ends_with(line.substr(close)),
            "a rename changed more than the name", renamed);
    }
  }

  if (IsCategoryNameUsable(name)) {
    const std::string categoryLine = CategoryLine(name);
    Check(TagValue(categoryLine, "<n>") == name, "a category line does not give its name back",
          categoryLine);
  }
}

std::vector<std::string> Pieces(std::string_view text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const auto end = text.find('\xFF', start);
    pieces.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned options = data[0];
  const std::string_view line(reinterpret_cast<const char*>(data) + 1, size - 1);
  for (const std::string_view tag : {"<n>", "<k>", "<r>", "<p>", "<"}) CheckTagValue(line, tag);
  CheckDiscType(line);
  CheckLent(line);
  CheckPainters(line, options);
  CheckBuilders(Pieces(line), line, options);
  return 0;
}
