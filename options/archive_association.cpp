#include "options/archive_association.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPixmap>

#include "platform/code_page.h"
#include "platform/file_association.h"
#include "resources/picture_names.h"
#include "resources/pictures.h"
#include "shell/string_table.h"

namespace spinfolio {
namespace {

// The window's icon is drawn at 16 × 16; the larger sizes repeat its pixels, so it stays as
// sharp as drawn where the desktop wants a bigger one.
constexpr int kIconScales[] = {1, 2, 3};

// The icon at size × size as PNG bytes; nullopt when it cannot be encoded (no picture).
std::optional<std::string> ProgramIconPng(const QImage& icon, int size) {
  QByteArray png;
  QBuffer buffer(&png);
  if (icon.isNull() || !buffer.open(QIODevice::WriteOnly) ||
      !icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
           .save(&buffer, "PNG")) {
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
    return FileFailure{"~/.local/share",
                       std::make_error_code(std::errc::no_such_file_or_directory)};
  }
  ArchiveAssociation association{
      .programPath = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString(),
      .texts = ArchiveAssociationTexts(),
      .icons = {}};
  const QImage icon = IconStripIcon(0).toImage();
  for (const int scale : kIconScales) {
    const int size = picture_names::kIconSize * scale;
    auto png = ProgramIconPng(icon, size);
    if (!png)
      return FileFailure{IconPath(*places, size), std::make_error_code(std::errc::io_error)};
    association.icons.push_back({size, std::move(*png)});
  }
  return AssociateArchives(*places, association);
}

MessageRequest AssociationFailureMessage(const FileFailure& failure, Language language) {
  return {LocalText(TextId::AssociationFailure, language)
              .arg(NativeText(failure.file), QString::fromLocal8Bit(failure.reason.message())),
          LocalText(TextId::CaptionError, language), MessageIcon::Error, MessageButtons::Ok};
}

}  // namespace spinfolio
