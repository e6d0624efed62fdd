// desktop_files: writes the system-wide desktop entry and MIME package of the installed program,
// with the same builders and texts as the per-user association of the options page, so the two
// stay alike and share their names.
//
//   desktop_files OUTPUT_FOLDER
//
// writes OUTPUT_FOLDER/spinfolio.desktop and OUTPUT_FOLDER/spinfolio.xml.

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/text_file.h"
#include "options/archive_association.h"
#include "platform/association_files.h"

namespace {

// The installed program is found on the PATH, so the entry names it without a folder.
constexpr char kInstalledProgram[] = "spinfolio";

bool Write(const std::filesystem::path& file, const std::string& bytes) {
  if (const std::error_code error = spinfolio::WriteBytes(file.string(), bytes)) {
    std::fprintf(stderr, "desktop_files: cannot write %s: %s\n", file.c_str(),
                 error.message().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: desktop_files OUTPUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder(argv[1]);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "desktop_files: cannot make %s: %s\n", folder.c_str(),
                 error.message().c_str());
    return 1;
  }
  const spinfolio::AssociationTexts texts = spinfolio::ArchiveAssociationTexts();
  const bool written =
      Write(folder / spinfolio::kDesktopFileName,
            spinfolio::DesktopEntry(kInstalledProgram, texts)) &&
      Write(folder / spinfolio::kMimePackageFileName, spinfolio::MimePackage(texts));
  return written ? 0 : 1;
}
