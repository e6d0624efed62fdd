#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace spinfolio::archive::test {

// Catalogs of the two older layouts, built as the older program wrote them.

/// A catalog's members in order: name and bytes.
using Files = std::vector<std::pair<std::string, std::string>>;

/// An older catalog of two discs, the first lent, one category and a photo, in the older tags.
const Files& OlderCatalogExample();

/// Bytes compressed as one zlib stream.
std::string ZlibStream(std::string_view bytes, int level = 6);

/// The index of a single-file catalog: a line "<n>name</n><r>size</r>" per member.
std::string SizedIndex(const Files& members);
/// The members' bytes one after the other.
std::string Bytes(const Files& members);

/// "spinfolio.sfz" uncompressed: 40 bytes not used, the 33-byte length field (the index's length
/// unless given), the index, the members' bytes.
std::string SingleFileContent(const std::string& index, const std::string& bytes,
                              std::optional<std::string> length = std::nullopt);
/// "spinfolio.sfz" holding the members.
std::string SingleFile(const Files& members);

/// "data1.z": a name line and a size line per member, every name behind "plyty\" when asked.
std::string TwoFileIndex(const Files& members, bool prefixed);
/// "data2.z": the members' bytes.
std::string TwoFileData(const Files& members);

}  // namespace spinfolio::archive::test
