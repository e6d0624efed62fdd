// libFuzzer target of the ini reader and writer. An input is split at 0xFF bytes into the file's
// bytes, a section, a key, a value and a second section and key. The target reads the file,
// checks that a value read is trimmed and stands in the file, writes the value with the
// program's writer wherever the format can hold it, and checks that it reads back equal while
// the second key keeps its value; an integer written reads back equal too.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_file.h"
#include "platform/ini_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

namespace fs = std::filesystem;
using namespace spinfolio;
using namespace spinfolio::fuzz;

std::vector<std::string> Pieces(std::string_view text, std::size_t count) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (pieces.size() + 1 < count) {
    const auto end = text.find('\xFF', start);
    if (end == std::string_view::npos) break;
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  pieces.emplace_back(text.substr(std::min(start, text.size())));
  pieces.resize(count);
  return pieces;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool Trimmed(std::string_view text) {
  return text.empty() || (!IsBlank(text.front()) && !IsBlank(text.back()));
}

bool OneLine(std::string_view text) { return text.find_first_of("\r\n") == std::string_view::npos; }

// The texts a "key=value" line under a "[section]" line gives back as they were.
bool Writable(std::string_view section, std::string_view key, std::string_view value) {
  const std::string line = std::string(key) + "=" + std::string(value);
  const bool looksLikeSection = key.starts_with('[') && line.find(']') != std::string::npos;
  return OneLine(section) && OneLine(key) && OneLine(value) && Trimmed(section) && Trimmed(key) &&
         Trimmed(value) && section.find(']') == std::string_view::npos &&
         key.find('=') == std::string_view::npos && !looksLikeSection;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fs::path file = ScratchFolder("ini_file_fuzz") / "spinfolio.ini";
  const std::vector<std::string> pieces =
      Pieces(std::string_view(reinterpret_cast<const char*>(data), size), 6);
  const std::string& bytes = pieces[0];
  const std::string& section = pieces[1];
  const std::string& key = pieces[2];
  const std::string& value = pieces[3];
  const std::string& otherSection = pieces[4];
  const std::string& otherKey = pieces[5];
  if (WriteBytes(file, bytes)) Violation("cannot write the ini file", file.string());

  IniFile ini(file);
  const auto read = ini.readValue(section, key);
  if (read) {
    Check(Trimmed(*read) && OneLine(*read), "a value read is not one trimmed line", *read);
    Check(bytes.find(*read) != std::string::npos, "a value read does not stand in the file", *read);
    Check(ini.sectionExists(section), "a section with a value does not exist", section);
  }
  const int fallback = static_cast<int>(size);
  const int number = ini.readInteger(section, key, fallback);
  Check(number == (read ? ParseInteger(*read).value_or(fallback) : fallback),
        "an integer read differs from its value", read.value_or(""));
  if (const auto parsed = ParseInteger(bytes.substr(0, 12))) {
    Check(ParseInteger(std::to_string(*parsed)) == *parsed, "an integer does not read back",
          bytes.substr(0, 12));
  }

  if (!Writable(section, key, value)) return 0;
  const auto otherBefore = ini.readValue(otherSection, otherKey);
  const bool sameKey = SameName(section, otherSection) && SameName(key, otherKey);
  ini.writeString(section, key, value);
  const auto written = ini.readValue(section, key);
  if (written != value) Violation("a value written does not read back", value);
  if (!sameKey && ini.readValue(otherSection, otherKey) != otherBefore) {
    Violation("a write changed another key", otherSection + "/" + otherKey);
  }
  ini.writeInteger(section, key, fallback - 7);
  Check(ini.readInteger(section, key, 0) == fallback - 7, "an integer written does not read back",
        key);
  return 0;
}
