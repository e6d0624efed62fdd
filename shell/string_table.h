#pragma once

#include <QString>

#include "common/language.h"

namespace spinfolio {

/// The numbered texts of the program: Polish under 101 to 349, English under the same number +
/// 100. An unknown number gives an empty text.
QString Text(int id);

/// The text numbered polishId in the language of the index: 0 English (polishId + 100), 1 Polish.
QString LocalText(int polishId, int languageIndex);
QString LocalText(int polishId, Language language);

// Message captions.
inline constexpr int kCaptionError = 300;
inline constexpr int kCaptionInformation = 301;
inline constexpr int kCaptionQuestion = 313;

// The archive file options.
inline constexpr int kArchiveFileCaption = 340;
inline constexpr int kArchiveFileHint = 341;
inline constexpr int kNewArchive = 342;
inline constexpr int kOpenArchive = 343;
inline constexpr int kSaveArchiveAs = 344;
inline constexpr int kPhotosInside = 345;
inline constexpr int kPhotosInsideHint = 346;
inline constexpr int kAssociateArchives = 347;
inline constexpr int kArchiveSaveFilter = 348;  // "description|patterns" pairs
inline constexpr int kArchiveOpenFilter = 349;

}  // namespace spinfolio
