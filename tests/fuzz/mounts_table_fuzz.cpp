// libFuzzer target of the mounts table parser. An input is read twice: as a table as it stands,
// and as the fields of mounts (pieces between 0xFF bytes, three to a mount) that the target writes
// the way the kernel does, escaping blanks, tabs, line breaks and backslashes. The raw table must
// parse without harm into fields no longer than they stand and free of blanks; the written table
// must give every field back exactly.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "acquire/mounts_table.h"
#include "common/text_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

namespace fs = std::filesystem;
using namespace spinfolio;
using namespace spinfolio::fuzz;

// A field as the kernel writes it.
std::string Escaped(std::string_view field) {
  std::string text;
  for (const char c : field) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\\') {
      char octal[8];
      std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned char>(c));
      text += octal;
    } else {
      text += c;
    }
  }
  return text;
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
  static const fs::path table = ScratchFolder("mounts_table_fuzz") / "mounts";
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  if (WriteBytes(table, bytes)) Violation("cannot write the table", table.string());
  // Without a backslash in the table there is nothing to decode: every field stands in it as it
  // is, without blanks or line breaks.
  const bool escapes = bytes.find('\\') != std::string_view::npos;
  for (const MountEntry& mount : ReadMountsTable(table.string())) {
    for (const std::string* field : {&mount.source, &mount.mountPoint, &mount.type}) {
      Check(!field->empty() && field->size() <= bytes.size(), "a field longer than the table",
            *field);
      if (escapes) continue;
      Check(bytes.find(*field) != std::string_view::npos, "a field that is not in the table",
            *field);
      Check(field->find_first_of(" \t\n") == std::string::npos, "a field holds a separator",
            *field);
    }
  }

  // Mounts of three non-empty fields, written as the kernel writes them with two more fields.
  const std::vector<std::string> pieces = Pieces(bytes);
  std::vector<MountEntry> mounts;
  std::string text;
  for (std::size_t i = 0; i + 3 <= pieces.size(); i += 3) {
    if (pieces[i].empty() || pieces[i + 1].empty() || pieces[i + 2].empty()) continue;
    mounts.push_back({pieces[i], pieces[i + 1], pieces[i + 2]});
    text += Escaped(pieces[i]) + " " + Escaped(pieces[i + 1]) + " " + Escaped(pieces[i + 2]) +
            " rw 0 0\n";
  }
  for (const MountEntry& mount : mounts) {
    for (const std::string* field : {&mount.source, &mount.mountPoint, &mount.type}) {
      Check(DecodeMountsField(Escaped(*field)) == *field, "an escaped field does not decode back",
            *field);
    }
  }
  if (WriteBytes(table, text)) Violation("cannot write the table", table.string());
  if (ReadMountsTable(table.string()) != mounts) {
    Violation("a table written as the kernel writes it does not read back", text);
  }
  return 0;
}
