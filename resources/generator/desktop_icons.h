#pragma once

// The program's icon as the generator writes it: the sizes built into the program, and the
// freedesktop icon tree that is installed for the desktop.

#include <QList>
#include <QString>
#include <optional>

#include "resources/generator/picture_groups.h"

namespace spinfolio::generator {

// The sizes of the program's icon built into the program (picture_names::kProgramIconSizes).
QList<NamedPicture> ProgramIconPictures();

// Writes FOLDER/hicolor/NxN/apps/spinfolio.png for every size the desktop asks for and
// FOLDER/hicolor/scalable/apps/spinfolio.svg; the reason when a file cannot be written.
std::optional<QString> WriteDesktopIcons(const QString& folder);

}  // namespace spinfolio::generator
