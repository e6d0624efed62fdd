/*
 * Converts the lines of older catalog lists into the current tagged form and rewrites catalog
 * files through those conversions. Each converter only appends to out; ConvertFileLines clears the
 * buffer before each line, adds the CRLF break after it and writes it, so a converter never sees
 * earlier output.
 */
#include "archive/legacy_lines.h"

#include "catalog/reading_rules.h"
#include "common/file_ops.h"
#include "common/line_reader.h"
#include "common/replacing_file.h"

namespace spinfolio::archive {
namespace {

void AppendTagged(std::string_view tag, std::string_view value, std::string_view closeTag,
                  std::string& out) {
  out.append(tag);
  out.append(value);
  out.append(closeTag);
}

// A plain substring search, so a tag counts wherever it stands on the line.
bool Holds(std::string_view line, std::string_view text) {
  return line.find(text) != std::string_view::npos;
}

}  // namespace

bool IsOlderList(std::string_view firstLine) { return Holds(firstLine, "</nazwa>"); }

void CategoryLineFromOlder(std::string_view line, std::string& out) {
  AppendTagged("<n>", TagValue(line, "<nazwa>"), "</n>", out);
}

void DiscLineFromOlder(std::string_view line, std::string& out) {
  AppendTagged("<n>", TagValue(line, "<nazwa>"), "</n>", out);
  // Only the presence of the tag is tested, not its value, and "<p>" is written without a closing
  // tag.
  if (Holds(line, "<pozj>")) out.append("<p>");
  if (Holds(line, "<komup>")) AppendTagged("<k>", TagValue(line, "<komup>"), "</k>", out);
}

void ContentLineFromOlder(std::string_view line, std::string& out) {
  AppendTagged("<n>", TagValue(line, "<nazwa>"), "</n>", out);
  const std::string size = TagValue(line, "<rozm>");
  if (!size.empty()) AppendTagged("<r>", size, "</r>", out);
}

std::error_code ConvertFileLines(const std::string& file, LineConversion convert) {
  if (!FileExists(file)) return {};
  LineReader in;
  if (const std::error_code error = in.open(file)) return error;
  ReplacingFile out(file);
  std::string converted;
  while (const auto line = in.next()) {
    converted.clear();
    convert(*line, converted);
    converted.append("\r\n");
    out.write(converted);
  }
  // A read error is returned before commit, so the lines converted so far are never committed.
  if (in.error()) return in.error();
  return out.commit();
}

std::size_t CountLines(const std::string& file) {
  LineReader in;
  std::size_t count = 0;
  // open returns a non-empty error code on failure, which is read here as zero lines.
  if (in.open(file)) return 0;
  while (in.next()) ++count;
  return count;
}

}  // namespace spinfolio::archive
