#include "platform/file_association.h"

#include <fcntl.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <array>
#include <filesystem>

#include "common/file_descriptor.h"
#include "common/text_file.h"
#include "platform/folders.h"

namespace spinfolio {
namespace {

// The desktop's tools get this long each; a tool that hangs is ended.
constexpr int kToolTimeoutMs = 10000;

std::optional<FileFailure> Failed(const std::string& file, std::error_code reason) {
  if (!reason) return std::nullopt;
  return FileFailure{file, reason};
}

// Makes the file's folder and writes the file beside it, renamed over the old one, so a link at
// the path is replaced rather than written through.
std::optional<FileFailure> WriteInPlace(const std::string& file, std::string_view bytes) {
  if (auto failure = Failed(file, MakeFolders(std::filesystem::path(file).parent_path()))) {
    return failure;
  }
  return Failed(file, WriteBytes(file, bytes));
}

// The bytes of a file, an empty text when there is none (a dangling link counts as none);
// any other failure is the system's reason.
std::error_code ReadExisting(const std::string& file, std::string& bytes) {
  bytes.clear();
  const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.valid()) return errno == ENOENT ? std::error_code{} : LastSystemError();
  std::array<char, 16384> buffer;
  for (;;) {
    const ssize_t got = ReadFully(fd.get(), buffer.data(), buffer.size());
    if (got < 0) return LastSystemError();
    if (got == 0) return {};
    bytes.append(buffer.data(), static_cast<std::size_t>(got));
  }
}

std::optional<FileFailure> MakeDefaultApplication(const std::string& mimeapps) {
  std::string bytes;
  if (auto failure = Failed(mimeapps, ReadExisting(mimeapps, bytes))) return failure;
  return WriteInPlace(mimeapps, WithDefaultApplication(bytes));
}

// Runs a tool when it is installed; its absence, failure or hanging changes nothing for the
// user: the files are in place and the desktop reads them at its next refresh.
void RunToolIfPresent(const QString& name, const std::string& folder) {
  const QString program = QStandardPaths::findExecutable(name);
  if (program.isEmpty()) return;
  QProcess tool;
  tool.setProcessChannelMode(QProcess::MergedChannels);
  tool.start(program, {QString::fromLocal8Bit(folder)});
  if (!tool.waitForStarted(kToolTimeoutMs)) return;
  if (!tool.waitForFinished(kToolTimeoutMs)) {
    tool.kill();
    tool.waitForFinished(kToolTimeoutMs);
  }
}

}  // namespace

std::optional<AssociationPlaces> UserAssociationPlaces() {
  auto data = UserDataFolder();
  auto config = UserConfigFolder();
  if (!data || !config) return std::nullopt;
  return AssociationPlaces{std::move(*data), std::move(*config)};
}

std::string MimePackagePath(const AssociationPlaces& places) {
  return places.dataHome + "mime/packages/" + std::string(kMimePackageFileName);
}

std::string DesktopEntryPath(const AssociationPlaces& places) {
  return places.dataHome + "applications/" + std::string(kDesktopFileName);
}

std::string IconPath(const AssociationPlaces& places, int size) {
  const std::string side = std::to_string(size);
  return places.dataHome + "icons/hicolor/" + side + "x" + side + "/apps/" +
         std::string(kIconName) + ".png";
}

std::string MimeappsListPath(const AssociationPlaces& places) {
  return places.configHome + "mimeapps.list";
}

std::optional<FileFailure> AssociateArchives(const AssociationPlaces& places,
                                             const ArchiveAssociation& association) {
  if (auto failure = WriteInPlace(MimePackagePath(places), MimePackage(association.texts))) {
    return failure;
  }
  if (auto failure = WriteInPlace(DesktopEntryPath(places),
                                  DesktopEntry(association.programPath, association.texts))) {
    return failure;
  }
  for (const IconFile& icon : association.icons) {
    if (auto failure = WriteInPlace(IconPath(places, icon.size), icon.png)) return failure;
  }
  if (auto failure = MakeDefaultApplication(MimeappsListPath(places))) return failure;

  RunToolIfPresent(QStringLiteral("update-mime-database"), places.dataHome + "mime");
  RunToolIfPresent(QStringLiteral("update-desktop-database"), places.dataHome + "applications");
  return std::nullopt;
}

}  // namespace spinfolio
