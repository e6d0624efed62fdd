#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "acquire/scan_progress.h"
#include "catalog/settings.h"
#include "common/packed_lines.h"
#include "common/text_file.h"

namespace spinfolio {

class CodePage;

/// Whether a bare file name passes the read filter: its extension (after the last ".", without
/// the dot) lower-cased by the code page, compared exactly with the items as stored.
bool PassesReadFilter(std::string_view fileName, const ReadFilter& filter,
                      const CodePage& codePage);

/// The size text of a content entry, "<r>" + number + " " + unit + "</r>": the unit chosen on
/// the unrounded size (B, KB, MB, GB), the number with exactly two decimals and the separator
/// given, e.g. "<r>1024.00 KB</r>" for 1048575 bytes.
std::string SizeText(std::uint64_t size, std::string_view decimalSeparator);

/// What a tree walk needs besides the folder.
struct DiscScan {
  ReadFilter filter;
  std::string decimalSeparator = ".";
  /// Called now and then during the walk (at most about every 30 ms) to let the window repaint.
  std::function<void()> processEvents;
  /// When set, the walk counts into it what it reads, and stops at its next entry once it is
  /// cancelled; the entries of a cancelled walk are incomplete.
  ScanProgress* progress = nullptr;
  /// When set, called on the walking thread before every entry, from two threads at once when
  /// the walk is split; lets a test slow a walk down or hold it.
  std::function<void()> beforeEntry;
};

/// Makes the part of text from `from` on a name that a content line can hold: every control
/// character (bytes 0x00-0x1F and 0x7F) becomes "?", and so does each "<n>", "</n>", "<r>" and
/// "</r>" as a whole. True when anything was replaced.
bool SanitizeName(std::string& text, std::size_t from = 0);

/// What a walk met that the list does not show as it is on the disc.
struct ScanReport {
  /// Files and folders whose names stand in the list with "?" in place of what a content line
  /// cannot hold, each counted once.
  std::size_t renamedNames = 0;
  /// Folders that could not be opened or listed in full, in the order met, as paths in the
  /// catalog's form ("Docs\Old"); the folder read itself is "\".
  std::vector<std::string> unreadableFolders;
};

/// Appends a content entry for every accepted file below the folder (a native path), depth
/// first, pre-order, in the file system's own order: "<n>" + path relative to the folder with
/// "\" separators + "</n>" + size text. Names are in the code page and sanitized. Nothing is
/// skipped; links to files give their target's size, dangling links 0, links to folders are
/// listed as files and never followed. Any depth is walked with a bounded number of open
/// descriptors. The folders directly in the folder read are walked on two threads when the
/// machine has two cores; processEvents is only ever called on the calling thread, and nothing
/// else is shared, so the walk itself may run on any thread.
ScanReport ReadDiscTree(const std::string& folder, const DiscScan& scan, const CodePage& codePage,
                        PackedLines& entries);

/// The same walk, its entries appended as separate strings.
ScanReport ReadDiscTree(const std::string& folder, const DiscScan& scan, const CodePage& codePage,
                        Lines& entries);

/// The folder to read for a drive root: an existing folder is itself; a device path is its
/// current mount point in the mounts table. nullopt when there is no volume.
std::optional<std::string> VolumeFolder(const std::string& driveRoot,
                                        const std::string& mountsTable = "/proc/self/mounts");

}  // namespace spinfolio
