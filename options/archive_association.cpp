/*
 * Gathers what the user's archive file association needs: the program's path, its type and purpose
 * texts in English and Polish, and PNG icons at each program icon size. It then hands these to
 * AssociateArchives. A failure comes back as a FileFailure, which AssociationFailureMessage turns
 * into an error box.
 */
#include "options/archive_association.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPixmap>

#include "platform/code_page.h"
#include "platform/file_association.h"
#include "resources/picture_names.h"
#include "resources/pictures.h"
#include "shell/string_table.h"

namespace spinfolio {
namespace {

// The program's icon as drawn for size × size, as PNG bytes; nullopt when it cannot be encoded
// (no picture).
std::optional<std::string> ProgramIconPng(int size) {
  const QPixmap icon = ProgramIconPicture(size);
  QByteArray png;
  QBuffer buffer(&png);
  // A null picture, a buffer that cannot open, or a failed encoding all give nullopt.
  if (icon.isNull() || !buffer.open(QIODevice::WriteOnly) || !icon.save(&buffer, "PNG")) {
    return std::nullopt;
  }
  return png.toStdString();
}

std::string Utf8Text(TextId id, Language language) { return LocalText(id, language).toStdString(); }

}  // namespace

AssociationTexts ArchiveAssociationTexts() {
  return {.typeEnglish = Utf8Text(TextId::ArchiveTypeName, Language::English),
          .typePolish = Utf8Text(TextId::ArchiveTypeName, Language::Polish),
          .purposeEnglish = Utf8Text(TextId::ProgramPurpose, Language::English),
          .purposePolish = Utf8Text(TextId::ProgramPurpose, Language::Polish)};
}

std::optional<FileFailure> AssociateArchivesWithProgram() {
  const std::optional<AssociationPlaces> places = UserAssociationPlaces();
  if (!places) {
    // Without the user's association places, the failure names the folder they live under,
    // reported as missing.
    return FileFailure{"~/.local/share",
                       std::make_error_code(std::errc::no_such_file_or_directory)};
  }
  ArchiveAssociation association{
      .programPath = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString(),
      .texts = ArchiveAssociationTexts(),
      .icons = {}};
  // Every size must encode. The first that cannot stops the work before AssociateArchives is
  // called and is reported as an I/O error on that icon's path.
  for (const int size : picture_names::kProgramIconSizes) {
    auto png = ProgramIconPng(size);
    if (!png)
      return FileFailure{IconPath(*places, size), std::make_error_code(std::errc::io_error)};
    association.icons.push_back({size, std::move(*png)});
  }
  return AssociateArchives(*places, association);
}

MessageRequest AssociationFailureMessage(const FileFailure& failure, Language language) {
  // The system's reason is decoded from the local 8-bit encoding.
  return {LocalText(TextId::AssociationFailure, language)
              .arg(NativeText(failure.file), QString::fromLocal8Bit(failure.reason.message())),
          LocalText(TextId::CaptionError, language), MessageIcon::Error, MessageButtons::Ok};
}

}  // namespace spinfolio
