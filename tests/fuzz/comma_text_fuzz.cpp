// libFuzzer target of comma text. An input is read as comma text, and also taken as a list of
// items (the pieces between 0xFF bytes). The target checks that a list read and written again
// reads back the same, and that any list without NUL bytes, written, reads back as itself.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/comma_text.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace spinfolio;
using namespace spinfolio::fuzz;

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

std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const auto& item : items) text += "[" + item + "]";
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::vector<std::string> read = FromCommaText(text);
  for (const auto& item : read) {
    Check(item.find('\0') == std::string::npos, "an item read holds a NUL", text);
  }
  const std::string written = ToCommaText(read);
  if (FromCommaText(written) != read) {
    Violation("a list read and written does not read back the same",
              std::string(text) + " -> " + written);
  }

  // The format holds any list of items without NUL bytes, an empty list too.
  if (text.find('\0') == std::string_view::npos) {
    const std::vector<std::string> items = text.empty() ? std::vector<std::string>{} : Pieces(text);
    const std::string line = ToCommaText(items);
    if (FromCommaText(line) != items) {
      Violation("a list written does not read back as itself", Joined(items) + " -> " + line);
    }
  }
  return 0;
}
