#include "archive/legacy_lines.h"

#include "catalog/reading_rules.h"
#include "common/file_ops.h"
#include "common/line_reader.h"
#include "common/replacing_file.h"

namespace spinfolio::archive {
namespace {

std::string Named(std::string_view line, std::string_view openTag) {
  return "<n>" + TagValue(line, openTag) + "</n>";
}

bool Holds(std::string_view line, std::string_view text) {
  return line.find(text) != std::string_view::npos;
}

}  // namespace

bool IsOlderList(std::string_view firstLine) { return Holds(firstLine, "</nazwa>"); }

std::string CategoryLineFromOlder(std::string_view line) { return Named(line, "<nazwa>"); }

std::string DiscLineFromOlder(std::string_view line) {
  std::string entry = Named(line, "<nazwa>");
  if (Holds(line, "<pozj>")) entry += "<p>";
  if (Holds(line, "<komup>")) entry += "<k>" + TagValue(line, "<komup>") + "</k>";
  return entry;
}

std::string ContentLineFromOlder(std::string_view line) {
  std::string entry = Named(line, "<nazwa>");
  const std::string size = TagValue(line, "<rozm>");
  if (!size.empty()) entry += "<r>" + size + "</r>";
  return entry;
}

std::error_code ConvertFileLines(const std::string& file, LineConversion convert) {
  if (!FileExists(file)) return {};
  LineReader in;
  if (const std::error_code error = in.open(file)) return error;
  ReplacingFile out(file);
  while (const auto line = in.next()) {
    out.write(convert(*line));
    out.write("\r\n");
  }
  if (in.error()) return in.error();
  return out.commit();
}

std::size_t CountLines(const std::string& file) {
  LineReader in;
  std::size_t count = 0;
  if (in.open(file)) return 0;
  while (in.next()) ++count;
  return count;
}

}  // namespace spinfolio::archive
