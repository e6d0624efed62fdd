#pragma once

// The pictures the generator draws, group by group.

#include <QImage>
#include <QList>
#include <QString>

namespace spinfolio::generator {

// One finished picture and the name it is stored under.
struct NamedPicture {
  QString name;
  QImage image;
};

// The pictures of each group, drawn at scale pixels to a unit of the drawing grid (1 or 2); a
// picture's device pixel ratio is its scale.
QList<NamedPicture> TitlePictures(int scale);
QList<NamedPicture> ButtonPictures(int scale);
QList<NamedPicture> IconStripPictures(int scale);
QList<NamedPicture> DrivePictures(int scale);

}  // namespace spinfolio::generator
