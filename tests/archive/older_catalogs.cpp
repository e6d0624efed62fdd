/*
 * Builds catalogs in the two older layouts from a list of named members: one zlib stream holding a
 * 40-byte preamble, a 33-byte length field, a name-and-size index and the members' bytes, or a
 * pair of zlib streams, one with name and size lines and one with the bytes. SizedIndex,
 * TwoFileIndex and Bytes all walk the members in the same order, so each size in an index matches
 * the bytes that follow in that order.
 */
#include "tests/archive/older_catalogs.h"

#include <zlib.h>

#include <stdexcept>

namespace spinfolio::archive::test {

const Files& OlderCatalogExample() {
  // A function-local static is built once, on first call, so the returned reference stays valid
  // for the rest of the run.
  static const Files files = {
      {"plyty", "<nazwa>Muzyka</nazwa><pozj><komup>Ola</komup>\r\n<nazwa>Gry</nazwa>\r\n"},
      {"kat", "<nazwa>Rock</nazwa>\r\n"},
      {"cd0", "<nazwa>setup.exe</nazwa><rozm></rozm>\r\n<nazwa>a.txt</nazwa><rozm>1 KB</rozm>\r\n"},
      {"cd0.jpg", "jpeg of disc 0"},
      {"op0", "opis"},
      {"cd1", "<nazwa>b.avi</nazwa><rozm>700 MB</rozm>\r\n"},
      {"k0", "0\r\n"},
  };
  return files;
}

std::string ZlibStream(std::string_view bytes, int level) {
  // compressBound gives the worst-case packed size; compress2 lowers `size` to the bytes it
  // actually wrote, and the resize below trims the rest.
  uLongf size = compressBound(bytes.size());
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), level) != Z_OK) {
    throw std::runtime_error("zlib could not compress");
  }
  packed.resize(size);
  return packed;
}

std::string SizedIndex(const Files& members) {
  std::string index;
  for (const auto& [name, bytes] : members) {
    index += "<n>" + name + "</n><r>" + std::to_string(bytes.size()) + "</r>\r\n";
  }
  return index;
}

std::string Bytes(const Files& members) {
  std::string bytes;
  for (const auto& member : members) bytes += member.second;
  return bytes;
}

std::string SingleFileContent(const std::string& index, const std::string& bytes,
                              std::optional<std::string> length) {
  // Example: a 120-byte index gives "120" followed by 30 NULs; a given length longer than 33
  // characters is cut to its first 33.
  std::string field = length.value_or(std::to_string(index.size()));
  field.resize(33, '\0');
  return std::string("Spinfolio catalog 2.0\x01\x02\x03 not read here.", 40) + field + index +
         bytes;
}

std::string SingleFile(const Files& members) {
  return ZlibStream(SingleFileContent(SizedIndex(members), Bytes(members)));
}

std::string TwoFileIndex(const Files& members, bool prefixed) {
  std::string index;
  for (const auto& [name, bytes] : members) {
    // Example: a 5-byte member "cd0" gives "plyty\cd0\r\n5\r\n" when prefixed, and "cd0\r\n5\r\n"
    // otherwise.
    index += (prefixed ? "plyty\\" : "") + name + "\r\n" + std::to_string(bytes.size()) + "\r\n";
  }
  return ZlibStream(index);
}

std::string TwoFileData(const Files& members) { return ZlibStream(Bytes(members)); }

}  // namespace spinfolio::archive::test
